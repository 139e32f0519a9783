#pragma once

// One loaded sound: the object that every player of that sound shares. The
// audio layer's implementation lives in qt_sound_clip.h; SilentClip stands
// in wherever nothing can be heard.

#include <cstdint>

namespace display {

class SoundClip {
public:
    virtual ~SoundClip() = default;
    // 0..100; holds until set again, also for a sound in progress.
    virtual void setVolume(int volume) = 0;
    // From the start, once or looping until stopped.
    virtual void play() = 0;
    virtual void playLooping() = 0;
    virtual void stop() = 0;
    // What the audio layer reports; SoundPlayers bounds it by the length.
    virtual bool isPlaying() const = 0;
};

// Plays nothing and is never playing.
class SilentClip final : public SoundClip {
public:
    void setVolume(int) override {}
    void play() override {}
    void playLooping() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
};

}  // namespace display
