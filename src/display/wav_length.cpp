/*
 * Reads a WAV file's RIFF header to find its sample format, where its samples lie and its playing
 * time. The path overload opens the file and hands it to the one that takes an open file. That one
 * checks the 12-byte RIFF header, then walks the chunks until the data chunk, which needs a format
 * chunk before it. Each failure returns nullopt and, when an error string is given, a phrase about
 * the file.
 */
#include "display/wav_length.h"

#include "platform/regular_file.h"

#include <array>

namespace display {

namespace {

std::uint32_t le32(const unsigned char* p)
{
    // Little-endian: p[0] is the lowest byte.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// The reason is written only when the caller passed somewhere to put it.
std::optional<WavInfo> fail(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

}  // namespace

std::optional<WavInfo> readWavInfo(const std::filesystem::path& file, std::string* error)
{
    const platform::RegularFile opened(file);
    return readWavInfo(opened, error);
}

std::optional<WavInfo> readWavInfo(const platform::RegularFile& file, std::string* error)
{
    if (file.state() == platform::RegularFile::State::NotAFile) {
        // Something other than a regular file gets the platform's own wording, naming what is
        // there instead.
        if (error)
            *error = platform::notAFile(file.instead());
        return std::nullopt;
    }
    if (!file.isOpen())
        return fail(error, "cannot be read");
    const std::uint64_t fileSize = file.size();
    // Whether `size` bytes at `at` could be read whole.
    const auto read = [&file](std::uint64_t at, unsigned char* into, std::size_t size) {
        // A short read counts as failure.
        return file.readAt(at, reinterpret_cast<char*>(into), size) == static_cast<long long>(size);
    };

    std::array<unsigned char, 12> riff{};
    if (!read(0, riff.data(), riff.size()))
        return fail(error, "is too short for a WAV file");
    if (std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF"
        || std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE")
        return fail(error, "is not a WAV file");

    WavInfo info;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
    bool haveFormat = false;
    std::uint64_t pos = 12;
    // Chunks follow one another, each padded to an even length.
    while (pos + 8 <= fileSize) {
        std::array<unsigned char, 8> head{};
        if (!read(pos, head.data(), head.size()))
            break;
        const std::string_view id(reinterpret_cast<const char*>(head.data()), 4);
        const std::uint64_t size = le32(head.data() + 4);
        const std::uint64_t body = pos + 8;
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !read(body, fmt.data(), fmt.size()))
                return fail(error, "has a damaged format chunk");
            const int format = le16(fmt.data());
            // Format tags: 1 is integer PCM, 3 is IEEE float, 0xFFFE is extensible.
            if (format != 1 && format != 3 && format != 0xFFFE)
                return fail(error, "is compressed, which cannot be played");
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(le32(fmt.data() + 4));
            byteRate = le32(fmt.data() + 8);
            blockAlign = le16(fmt.data() + 12);
            info.bitsPerSample = le16(fmt.data() + 14);
            info.floatSamples = format == 3;
            if (format == 0xFFFE) {
                // The extensible format names its sample kind in the first
                // two bytes of its subformat.
                std::array<unsigned char, 10> ext{};
                // ext starts at byte 16 of the chunk body, so its bytes 8-9 are body bytes 24-25.
                // A size of at least 26 means they exist. Otherwise an extensible file counts as
                // integer samples.
                if (size >= 26 && read(body + fmt.size(), ext.data(), ext.size()))
                    info.floatSamples = le16(ext.data() + 8) == 3;
            }
            // Zero byteRate or blockAlign would divide by zero in the length and block trimming
            // below.
            if (info.channels <= 0 || info.sampleRate <= 0 || byteRate == 0 || blockAlign <= 0
                || info.bitsPerSample <= 0)
                return fail(error, "has an impossible format");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return fail(error, "has its samples before their format");
            const std::uint64_t present = fileSize - body;
            std::uint64_t bytes = size < present ? size : present;
            // Trimmed to whole blocks: 1003 bytes with blockAlign 4 give 1000.
            bytes -= bytes % static_cast<std::uint64_t>(blockAlign);
            info.dataOffset = static_cast<std::int64_t>(body);
            info.dataBytes = static_cast<std::int64_t>(bytes);
            // Rounded up. For example, 1000 bytes at a byteRate of 176400 give (1000000 + 176399)
            // / 176400 = 6 ms.
            info.lengthMs = static_cast<std::int64_t>((bytes * 1000 + byteRate - 1) / byteRate);
            return info;
        }
        // An odd size takes one pad byte: a 9-byte chunk at 12 leads to the next at 12 + 8 + 9 + 1
        // = 30.
        pos = body + size + (size & 1);
    }
    return fail(error, haveFormat ? "has no samples" : "has no format chunk");
}

}  // namespace display
