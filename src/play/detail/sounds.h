#pragma once

// The table's sounds as the steps use them.

#include "play/ports/sound_port.h"

namespace play::detail {

// Plays a sound while sound is on.
void playSound(ports::Sound sound);
bool soundPlaying(ports::Sound sound);
void stopSound(ports::Sound sound);
// Waits while the fanfare or the news intro plays.
void waitForBigWinSound();

}  // namespace play::detail
