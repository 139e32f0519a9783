#pragma once

// The playing time of a WAV file, read from its header. A sound is only
// ever "playing" for its own length plus a margin (see sound_players.h), so
// a wait on a sound ending is always bounded, also where the audio layer
// keeps reporting a finished sound as playing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class RegularFile;
}

namespace display {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool floatSamples = false;    // IEEE float rather than integer PCM
    std::int64_t dataOffset = 0;  // where the samples start in the file
    std::int64_t dataBytes = 0;   // sample bytes present in the file
    std::int64_t lengthMs = 0;    // playing time, rounded up
};

// Reads a RIFF/WAVE file with PCM or float samples. None, with the reason in
// `error` when given, for a file that is missing, not WAV, has no format or
// data chunk, or whose format cannot be played, and for something other
// than a file at its name (a named pipe is never waited on). A data chunk
// that claims more bytes than the file holds counts only the bytes present.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& file, std::string* error = nullptr);
// The same for a file already opened.
std::optional<WavInfo> readWavInfo(const platform::RegularFile& file, std::string* error = nullptr);

}  // namespace display
