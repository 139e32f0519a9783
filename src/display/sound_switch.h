#pragma once

// The sound switch (Module1::settings().SoundPlay) with its check mark on the Option
// menu's Sound item. Whatever turns sound on or off goes through
// setSoundOn(), so that the flag, the check mark and every window that
// shows the switch (the Sound Test window) agree.

#include <functional>

namespace display {

bool soundOn();
// Sets the flag and the check mark, then tells the listeners.
void setSoundOn(bool on);
// Turns sound over; returns the new state.
bool flipSound();

// Listeners of the switch; the id removes one again.
int addSoundListener(std::function<void(bool on)> listener);
void removeSoundListener(int id);

}  // namespace display
