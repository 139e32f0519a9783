#pragma once

// Every game sound by event: the sound file it plays (by the accessor name
// of display/resource_layout.h), its volume (0..100) and what a call does
// while the sound still plays. Two events share one file ("puwa"): they
// share one sound object, so the volume set by the last call holds for the
// sound in progress.

#include "play/ports/sound_port.h"

#include <array>
#include <optional>
#include <string_view>

namespace display {

enum class WhilePlaying {
    Restart,  // stop and start again from the beginning
    PlayOn,   // only the volume changes; the sound goes on
};

struct SoundEntry {
    play::ports::Sound sound;
    std::string_view accessor;  // the sound file's name in resources::kSounds
    int volume;
    WhilePlaying whilePlaying;
};

// The seventeen game sounds; the pay music is not among them (it lies beside
// the program and is played looping by the payout count-up).
extern const std::array<SoundEntry, 17> kSoundCatalogue;

// The entry of a game sound; none for the pay music.
std::optional<SoundEntry> soundEntry(play::ports::Sound sound);

// Where the entry's file is in resources::kSounds; kSounds.size() for an
// accessor that is not there.
std::size_t soundFileIndex(const SoundEntry& entry);
// The entry's file name in the resources folder; empty when unknown.
std::string_view soundFile(const SoundEntry& entry);

// The optional music of the payout count-up, beside the program.
inline constexpr std::string_view kPayMusicFile = "paymusic.wav";

}  // namespace display
