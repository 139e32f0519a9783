#pragma once

// The sounds of the table. The play controller calls play() only while
// sound is on (Module1::settings().SoundPlay); the port decides how each sound starts:
// DealACard and Puwa are not restarted while they still play, the others
// restart. A sound that cannot play (no device, no file, sound off) is
// silent and never "playing", so waits on it end at once. The default port
// is silent.

#include <filesystem>

namespace play::ports {

enum class Sound {
    DealACard,  // a card turned, a lost double-up
    Puwa,       // the payout
    Kotox,      // a bet
    Syarapon,   // a dealt hand paying 8 or more per credit
    Pipipi,     // a dealt hand paying less
    Bubibubi,   // an inferior hold
    Attain,     // wins by size, smallest first
    Join,
    Trimph,
    Newsintro,
    Fanfare,
    Surprize,  // a double-up push
    Puwa2,     // a card held or picked
    Poi,       // a hold released
    Rescue,    // a bonus draw
    Switch,    // a multiplier drawn
    Itemget,   // credits inserted or set
    PayMusic,  // music during the payout count-up, from "paymusic.wav"
};

class SoundPort {
public:
    virtual ~SoundPort() = default;
    virtual void play(Sound sound) {}
    // From the start, looping (only the pay music).
    virtual void playLooping(Sound sound) {}
    virtual bool isPlaying(Sound sound) { return false; }
    virtual void stop(Sound sound) {}
    // Opens the pay-music file found beside the program.
    virtual void loadPayMusic(const std::filesystem::path& file) {}
};

}  // namespace play::ports
