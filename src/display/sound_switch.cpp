/*
 * Keeps the sound flag, its menu mark and the registered listeners in step. The listeners live in
 * a static map keyed by increasing ids.
 */
#include "display/sound_switch.h"

#include "play/option_marks.h"
#include "play/settings.h"

#include <map>

namespace display {

namespace {

struct Listeners {
    int next = 1;
    std::map<int, std::function<void(bool)>> byId;
};

Listeners& listeners()
{
    static Listeners l;
    return l;
}

}  // namespace

bool soundOn() { return Module1::settings().SoundPlay; }

void setSoundOn(bool on)
{
    Module1::settings().SoundPlay = on;
    play::showOptionMark(play::MenuItem::Option_sound);
    // A listener may remove itself while being told.
    const auto copy = listeners().byId;
    // Each id is checked again before its call, so a listener removed by an earlier one is
    // skipped.
    for (const auto& [id, listener] : copy)
        if (listeners().byId.count(id))
            listener(on);
}

bool flipSound()
{
    setSoundOn(!soundOn());
    return soundOn();
}

int addSoundListener(std::function<void(bool)> listener)
{
    Listeners& l = listeners();
    // Ids start at 1 and are never reused.
    const int id = l.next++;
    l.byId.emplace(id, std::move(listener));
    return id;
}

void removeSoundListener(int id) { listeners().byId.erase(id); }

}  // namespace display
