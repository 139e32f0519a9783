/*
 * Synthesises the program's sounds as buffers of double samples at kRate. It covers fixed voice
 * tables, additive notes with glide and vibrato, band-limited noise hits, mixing, echoes, a
 * finishing pass and a 16-bit WAV writer. note() and noiseHit() build raw sounds, mixAt() and
 * addRoom() combine them, and finish() must come before writeWav(), because writeWav() only clamps
 * to [-1, 1].
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen::synth {

const Voice& bell()
{
    // Decays grow with the ratio, so upper partials die first: a partial falls as exp(-decay·t),
    // so ratio 1 keeps about 8% after one second and ratio 6.8 about 1e-7.
    static const Voice v{
        {{1, 1.0, 2.5}, {2, 0.5, 4}, {3, 0.25, 6}, {4.2, 0.2, 9}, {5.4, 0.12, 12}, {6.8, 0.06, 16}}, 0.002, 0.03, 0, 0};
    return v;
}

const Voice& chime()
{
    static const Voice v{{{1, 1.0, 3}, {2.76, 0.35, 8}, {5.4, 0.15, 14}, {8.93, 0.06, 20}}, 0.0015, 0.03, 0, 0};
    return v;
}

const Voice& brass()
{
    static const Voice v{{{1, 1.0, 0.4},
                          {2, 0.62, 0.5},
                          {3, 0.48, 0.6},
                          {4, 0.36, 0.8},
                          {5, 0.26, 1.0},
                          {6, 0.18, 1.2},
                          {7, 0.12, 1.4},
                          {8, 0.08, 1.6},
                          {9, 0.05, 1.8}},
                         0.028,
                         0.07,
                         5.5,
                         0.004};
    return v;
}

const Voice& square()
{
    // Odd harmonics at 1/k level and no decay, the first terms of the Fourier series of a square
    // wave.
    static const Voice v{{{1, 1.0, 0},
                          {3, 1 / 3.0, 0},
                          {5, 1 / 5.0, 0},
                          {7, 1 / 7.0, 0},
                          {9, 1 / 9.0, 0},
                          {11, 1 / 11.0, 0},
                          {13, 1 / 13.0, 0}},
                         0.003,
                         0.012,
                         0,
                         0};
    return v;
}

const Voice& organ()
{
    static const Voice v{{{1, 1.0, 0.3}, {2, 0.6, 0.3}, {3, 0.4, 0.4}, {4, 0.3, 0.5}, {6, 0.15, 0.6}, {8, 0.1, 0.8}},
                         0.006,
                         0.04,
                         6,
                         0.003};
    return v;
}

// Equal temperament around A4: note 69 gives 440 Hz, 81 gives 880 Hz, 57 gives 220 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Buffer silence(double seconds) { return Buffer(static_cast<size_t>(std::lround(seconds * kRate)), 0.0); }

double seconds(const Buffer& b) { return static_cast<double>(b.size()) / kRate; }

Buffer note(const Voice& voice, double hz, double length, double glideToHz)
{
    Buffer out = silence(length);
    const size_t n = out.size();
    if (n == 0)
        return out;
    // Any glideToHz of zero or below means a steady pitch.
    const double endHz = glideToHz > 0 ? glideToHz : hz;
    double total = 0;
    // Dividing by the sum of all levels keeps the summed start amplitude at most 1. Partials
    // skipped below still count here, so dropping them makes the note quieter.
    for (const Partial& p : voice.partials)
        total += p.level;
    for (const Partial& p : voice.partials) {
        // Partials that would fold back above the Nyquist limit are left out.
        if (p.ratio * std::max(hz, endHz) * (1 + voice.vibratoDepth) > 0.45 * kRate)
            continue;
        double phase = 0;
        double level = p.level / total;
        // The per-sample factor makes the level after t seconds p.level/total·exp(-decay·t). A
        // decay of 0 gives a factor of 1.
        const double fall = std::exp(-p.decay / kRate);
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The glide is linear in Hz and reaches just under endHz on the last sample.
            double f = hz + (endHz - hz) * (t / length);
            if (voice.vibratoDepth > 0)
                f *= 1 + voice.vibratoDepth * std::sin(2 * M_PI * voice.vibratoRate * t);
            // Accumulating phase rather than computing sin(2π·f·t) keeps the wave continuous while
            // f changes.
            out[i] += level * std::sin(phase);
            level *= fall;
            phase += 2 * M_PI * p.ratio * f / kRate;
        }
    }
    shape(out, voice.attack, voice.release);
    return out;
}

namespace {

// One-pole filters.
struct LowPass {
    double a;
    double y = 0;
    // The coefficient grows with the cutoff. A cutoff near 0 gives almost no change per sample,
    // and a high cutoff lets the input through almost at once.
    explicit LowPass(double hz) : a(1 - std::exp(-2 * M_PI * hz / kRate)) {}
    double operator()(double x) { return y += a * (x - y); }
};

struct HighPass {
    LowPass low;
    explicit HighPass(double hz) : low(hz) {}
    // The input minus its low-passed copy keeps only what lies above the cutoff.
    double operator()(double x) { return x - low(x); }
};

}  // namespace

Buffer noiseHit(double length, double lowHz, double highHz, double decay, std::uint32_t seed)
{
    Buffer out = silence(length);
    // A zero state would stay zero under xorshift, so seed 0 is replaced by 1. The same seed
    // always gives the same noise.
    std::uint32_t s = seed ? seed : 1;
    LowPass lp1(highHz), lp2(highHz);
    HighPass hp1(lowHz), hp2(lowHz);
    for (size_t i = 0; i < out.size(); ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the full 32-bit range to [-1, 1].
        const double white = static_cast<double>(s) / 4294967295.0 * 2 - 1;
        const double t = static_cast<double>(i) / kRate;
        // Two stages on each side give steeper band edges than one.
        out[i] = hp2(hp1(lp2(lp1(white)))) * std::exp(-decay * t);
    }
    shape(out, 0.001, 0.005);
    return out;
}

void mixAt(Buffer& into, const Buffer& sound, double at, double gain)
{
    const size_t start = static_cast<size_t>(std::lround(at * kRate));
    // The target grows with zeros, so a sound mixed past the end lengthens it.
    if (into.size() < start + sound.size())
        into.resize(start + sound.size(), 0.0);
    for (size_t i = 0; i < sound.size(); ++i)
        into[start + i] += gain * sound[i];
}

void shape(Buffer& b, double attack, double release)
{
    const size_t n = b.size();
    // Lengths are truncated and clamped to the buffer. A zero length skips its loop, which also
    // avoids dividing by zero.
    const size_t a = std::min(n, static_cast<size_t>(attack * kRate));
    const size_t r = std::min(n, static_cast<size_t>(release * kRate));
    for (size_t i = 0; i < a; ++i)
        b[i] *= static_cast<double>(i) / static_cast<double>(a);
    for (size_t i = 0; i < r; ++i)
        b[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(r);
}

void addRoom(Buffer& b, double delay, double feedback, int repeats)
{
    // The echoes repeat a copy of the dry sound, not earlier echoes. For example, feedback 0.3
    // with 3 repeats adds the copy at delay, 2·delay and 3·delay with gains 0.3, 0.09 and 0.027.
    const Buffer dry = b;
    double gain = feedback;
    for (int k = 1; k <= repeats; ++k, gain *= feedback)
        mixAt(b, dry, delay * k, gain);
}

void finish(Buffer& b, double peak)
{
    // A DC blocker at about 20 Hz, then whatever mean is left.
    const double r = 1 - 2 * M_PI * 20.0 / kRate;
    double prevX = 0, prevY = 0;
    for (double& x : b) {
        const double y = x - prevX + r * prevY;
        prevX = x;
        prevY = y;
        x = y;
    }
    double mean = 0;
    for (double x : b)
        mean += x;
    if (!b.empty())
        mean /= static_cast<double>(b.size());
    for (double& x : b)
        x -= mean;
    double top = 0;
    for (double x : b)
        top = std::max(top, std::abs(x));
    // An all-zero buffer is left unchanged, which avoids dividing by zero.
    if (top == 0)
        return;
    // A tail quieter than -60 dB is only a longer wait for whoever waits
    // for the sound to end.
    size_t end = b.size();
    // Trims the tail below top/1000 and then keeps 10 ms of it.
    while (end > 0 && std::abs(b[end - 1]) < top * 0.001)
        --end;
    b.resize(std::min(b.size(), end + static_cast<size_t>(0.01 * kRate)));
    // top was measured before the trim and fade, so the scaled peak never exceeds peak.
    shape(b, 0.003, 0.015);
    for (double& x : b)
        x *= peak / top;
}

namespace {

void put16(std::FILE* f, std::uint16_t v)
{
    // WAV fields are little-endian, low byte first.
    const unsigned char bytes[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>(v >> 8)};
    std::fwrite(bytes, 1, 2, f);
}

void put32(std::FILE* f, std::uint32_t v)
{
    put16(f, static_cast<std::uint16_t>(v & 0xffff));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool writeWav(const Buffer& b, const char* path)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
    // the data.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVE", 1, 4, f);
    std::fwrite("fmt ", 1, 4, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    // Byte rate and block align both use 2 bytes per mono 16-bit sample.
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (double x : b) {
        const double clamped = std::clamp(x, -1.0, 1.0);
        // Scaling by 32767 maps -1 to -32767. The cast through int16_t hands put16 the
        // two's-complement bits.
        put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))));
    }
    // The individual fwrite results go unchecked, so the stream's error flag reports any failed
    // write. A failing fclose also yields false.
    const bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace gen::synth
