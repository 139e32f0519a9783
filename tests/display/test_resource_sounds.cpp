// The generated sounds: valid 16-bit mono PCM WAV, each as long as its event
// wants, loud enough to hear, never clipped, no DC, and silent at both ends.

#include "display/resource_layout.h"
#include "resource_files.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace res = display::resources;
using resource_test::resourcePath;

namespace {

// Checks every generated sound file by parsing it as a RIFF/WAVE file chunk by chunk. The format
// fields are taken from the fmt chunk, and the data chunk is read as signed 16-bit little-endian
// samples. readWav fills a Wav with these, or returns nothing and sets a reason string. The test
// then checks the fields against 16-bit mono PCM at the project's sample rate. The sample count,
// peak, mean and first and last half millisecond are checked against each sound's planned length
// range and loudness limits. A second test requires distinct file names.
struct Wav {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Assembles four bytes, lowest first: bytes 2c 00 00 00 give 44. The top byte is widened to 32
// bits before the 24-bit shift, so a high bit cannot pass through a signed int.
std::uint32_t le32(const QByteArray& b, qsizetype at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8
           | static_cast<std::uint8_t>(b[at + 2]) << 16
           | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t le16(const QByteArray& b, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Reads a RIFF/WAVE file chunk by chunk, as a player would.
std::optional<Wav> readWav(const QString& path, std::string& why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = "cannot open";
        return std::nullopt;
    }
    const QByteArray b = file.readAll();
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        why = "not RIFF/WAVE";
        return std::nullopt;
    }
    // The RIFF size field counts everything after its own first eight bytes, so a 44-byte file
    // must say 36.
    if (le32(b, 4) + 8 != static_cast<std::uint32_t>(b.size())) {
        why = "RIFF size does not match the file";
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false, haveData = false;
    qsizetype at = 12;
    // A trailing fragment shorter than a chunk header ends the scan instead of being read.
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = le32(b, at + 4);
        const qsizetype body = at + 8;
        // The sum is taken in 64 bits so a huge declared size cannot wrap around and pass the
        // bound.
        if (static_cast<std::uint64_t>(body) + size > static_cast<std::uint64_t>(b.size())) {
            why = "chunk runs past the end";
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            wav.format = le16(b, body);
            wav.channels = le16(b, body + 2);
            wav.rate = static_cast<int>(le32(b, body + 4));
            wav.bits = le16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Reads whole two-byte samples only; an odd last byte is dropped.
            for (qsizetype i = 0; i + 1 < static_cast<qsizetype>(size); i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(le16(b, body + i)));
            haveData = true;
        }
        // Chunks are padded to an even length, so a 3-byte body moves the next header 4 bytes on.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        why = "fmt or data chunk missing";
        return std::nullopt;
    }
    return wav;
}

}  // namespace

TEST(ResourceSounds, EverySoundIsCleanPcmOfItsPlannedLength)
{
    for (const res::SoundFile& sound : res::kSounds) {
        SCOPED_TRACE(std::string(sound.file));
        std::string why;
        const std::optional<Wav> wav = readWav(resourcePath(sound.file), why);
        ASSERT_TRUE(wav) << why;
        EXPECT_EQ(wav->format, 1);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->rate, res::kSampleRate);
        EXPECT_EQ(wav->bits, 16);
        const auto& s = wav->samples;
        ASSERT_GT(s.size(), 100u);

        // Length is the sample count over the rate. For instance, 11025 samples at 22050 Hz give
        // 500 ms.
        const double ms = 1000.0 * static_cast<double>(s.size()) / wav->rate;
        EXPECT_GE(ms, sound.minMilliseconds);
        EXPECT_LE(ms, sound.maxMilliseconds);

        int peak = 0;
        double sum = 0;
        for (std::int16_t x : s) {
            peak = std::max(peak, std::abs(static_cast<int>(x)));
            sum += x;
        }
        // The peak must sit between 30 % and 92 % of full scale. The mean must stay within 1 % of
        // full scale, so the wave centres on zero.
        EXPECT_LT(peak, 0.92 * 32767) << "clips or nearly";
        EXPECT_GT(peak, 0.3 * 32767) << "too quiet to hear";
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.01 * 32767) << "DC offset";

        // Both ends ramp to silence, so neither starts or stops with a click:
        // the very first and last samples are (nearly) zero and the first and
        // last half millisecond stay quiet.
        const size_t edge = static_cast<size_t>(wav->rate / 2000);
        EXPECT_LT(std::abs(static_cast<int>(s.front())), 100);
        EXPECT_LT(std::abs(static_cast<int>(s.back())), 100);
        for (size_t i = 0; i < edge; ++i) {
            EXPECT_LT(std::abs(static_cast<int>(s[i])), 0.2 * 32767) << "sample " << i;
            EXPECT_LT(std::abs(static_cast<int>(s[s.size() - 1 - i])), 0.2 * 32767) << "sample -" << i;
        }
    }
}

TEST(ResourceSounds, FileNamesAreDistinct)
{
    for (size_t i = 0; i < res::kSounds.size(); ++i)
        for (size_t j = i + 1; j < res::kSounds.size(); ++j)
            EXPECT_NE(res::kSounds[i].file, res::kSounds[j].file);
}
