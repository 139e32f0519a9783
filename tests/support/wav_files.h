/*
 * Builds silent RIFF/WAVE files, little-endian, for tests of the sound layer. WavShape holds the
 * format, length and two deliberate oddities, and its setters return the shape so they chain.
 * writeWav derives the frame and byte counts from the shape and writes the fmt chunk. It adds an
 * optional LIST chunk, then a data chunk whose stated size may claim more bytes than are written.
 */
#pragma once

// Small WAV files written for tests of the sound layer.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// The low byte comes first; for example, 16 is written as 10 00 00 00.
inline void put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline void put16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

struct WavShape {
    // By default: 100 ms of mono 16-bit PCM at 22050 Hz.
    int ms = 100;
    int rate = 22050;
    int channels = 1;
    int bits = 16;
    int format = 1;                 // 1 PCM
    std::int64_t claimedExtra = 0;  // bytes the data chunk claims beyond those written
    std::string chunkBeforeData;    // an extra chunk's body, written before the data

    // clang-format off
    WavShape& length(int v) { ms = v; return *this; }
    WavShape& sampleRate(int v) { rate = v; return *this; }
    WavShape& stereo() { channels = 2; return *this; }
    WavShape& sampleBits(int v) { bits = v; return *this; }
    WavShape& formatCode(int v) { format = v; return *this; }
    WavShape& claiming(std::int64_t v) { claimedExtra = v; return *this; }
    WavShape& chunkFirst(std::string v) { chunkBeforeData = std::move(v); return *this; }
    // clang-format on
};

// Writes a silent WAV of the given shape; returns the path.
inline std::filesystem::path writeWav(const std::filesystem::path& file, const WavShape& shape = {})
{
    // This is the bytes per frame; stereo 16-bit gives 2 * 16 / 8 = 4.
    const int block = shape.channels * shape.bits / 8;
    // The product is taken in 64 bits before dividing. Defaults: 22050 * 100 / 1000 = 2205 frames,
    // so 4410 data bytes.
    const std::uint32_t frames = static_cast<std::uint32_t>(std::int64_t(shape.rate) * shape.ms / 1000);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(block);
    std::string body = "WAVE";
    body += "fmt ";
    put32(body, 16);
    put16(body, static_cast<std::uint16_t>(shape.format));
    put16(body, static_cast<std::uint16_t>(shape.channels));
    put32(body, static_cast<std::uint32_t>(shape.rate));
    put32(body, static_cast<std::uint32_t>(shape.rate * block));
    put16(body, static_cast<std::uint16_t>(block));
    put16(body, static_cast<std::uint16_t>(shape.bits));
    if (!shape.chunkBeforeData.empty()) {
        body += "LIST";
        put32(body, static_cast<std::uint32_t>(shape.chunkBeforeData.size()));
        body += shape.chunkBeforeData;
        // RIFF pads an odd-sized chunk with one byte that its size field does not count.
        if (shape.chunkBeforeData.size() % 2)
            body.push_back('\0');
    }
    body += "data";
    // The stated size adds claimedExtra; for example, 4410 written with claiming(100) states 4510.
    put32(body, dataBytes + static_cast<std::uint32_t>(shape.claimedExtra));
    body.append(dataBytes, '\0');
    std::string out = "RIFF";
    // The RIFF size counts everything after this field: "WAVE" and all chunks.
    put32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    std::ofstream(file, std::ios::binary) << out;
    return file;
}

}  // namespace testing_support
