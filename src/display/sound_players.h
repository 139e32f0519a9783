#pragma once

// The players of the game sounds: the real sound port of the program.
//
// Each call of play() is one player: with sound off (Module1::settings().SoundPlay) it
// does nothing; otherwise it sets the sound's volume and starts it, or,
// while it still plays, restarts it or lets it play on, as the catalogue
// says (display/sound_catalogue.h).
//
// A sound file is opened on the first call that names it, once per run. A
// file that is missing or not a playable WAV, and every file when the
// machine has no audio output, becomes a silent clip: it plays nothing and
// is never playing, so waits on it end at once. Each bad file is reported
// once on the warnings stream.
//
// A sound counts as playing only until its own length plus kEndMarginMs
// after it was started: some audio layers keep reporting a sound that has
// ended as playing, and the payout waits on the big-win sounds ending.

#include "display/resource_layout.h"
#include "display/sound_clip.h"
#include "play/ports/sound_port.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

namespace display {

class SoundPlayers final : public play::ports::SoundPort {
public:
    // Makes the real clip of a playable file of the given length; empty when
    // there is no audio output.
    using ClipMaker = std::function<std::unique_ptr<SoundClip>(const std::filesystem::path&, std::int64_t lengthMs)>;
    // Milliseconds on a monotonic clock.
    using Milliseconds = std::function<std::int64_t()>;

    static constexpr std::int64_t kEndMarginMs = 250;

    SoundPlayers(std::filesystem::path resources, ClipMaker maker, Milliseconds clock, std::ostream& warnings);
    ~SoundPlayers() override;

    void play(play::ports::Sound sound) override;
    void playLooping(play::ports::Sound sound) override;
    bool isPlaying(play::ports::Sound sound) override;
    void stop(play::ports::Sound sound) override;
    void loadPayMusic(const std::filesystem::path& file) override;

    // Whether the sound's file has been opened and gave a real clip.
    bool audible(play::ports::Sound sound);

private:
    struct Slot {
        bool loaded = false;
        std::unique_ptr<SoundClip> clip;
        std::int64_t lengthMs = 0;
        std::int64_t startedMs = 0;
        bool started = false;
        bool looping = false;
    };

    Slot* slotOf(play::ports::Sound sound);
    void load(Slot& slot, const std::filesystem::path& file);
    void start(Slot& slot, bool looping);

    std::filesystem::path resources_;
    ClipMaker maker_;
    Milliseconds clock_;
    std::ostream& warnings_;
    // The files of resources::kSounds, then the pay music.
    std::array<Slot, resources::kSounds.size() + 1> slots_;
};

}  // namespace display
