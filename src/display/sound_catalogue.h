#pragma once

// Every game sound by event: the file it plays from the resources folder,
// its volume (0..100) and what a call does while the sound still plays.
// Two events share one file ("puwa"): they share one sound object, so the
// volume set by the last call holds for the sound in progress.

#include "play/sound_port.h"

#include <array>
#include <optional>
#include <string_view>

namespace display {

enum class WhilePlaying {
    Restart,  // stop and start again from the beginning
    PlayOn,   // only the volume changes; the sound goes on
};

struct SoundEntry {
    play::Sound sound;
    std::string_view file;  // name in the resources folder, letter case exact
    int volume;
    WhilePlaying whilePlaying;
};

// The seventeen game sounds; the pay music is not among them (it lies beside
// the program and is played looping by the payout count-up).
extern const std::array<SoundEntry, 17> kSoundCatalogue;

// The entry of a game sound; none for the pay music.
std::optional<SoundEntry> soundEntry(play::Sound sound);

// The sound files, each once, in catalogue order: sixteen.
inline constexpr std::size_t kSoundFileCount = 16;
std::array<std::string_view, kSoundFileCount> soundFiles();

// Position of a file in soundFiles(); kSoundFileCount when unknown.
std::size_t soundFileIndex(std::string_view file);

// The optional music of the payout count-up, beside the program.
inline constexpr std::string_view kPayMusicFile = "paymusic.wav";

}  // namespace display
