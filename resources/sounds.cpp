// The sixteen sounds of the table. Each recipe writes a short score for the
// synthesiser: card and coin noises from filtered noise and metallic
// partials, blips from gliding tones, and the wins as major-key jingles that
// grow with the win, from a quick arpeggio to a brass fanfare with drums.

#include "sounds.h"

#include "display/resource_layout.h"
#include "synth.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string_view>

namespace gen {

using namespace synth;

namespace {

// Voices of the recipes below (timbres shared by several live in synth).
const Voice& blip()
{
    static const Voice v{{{1, 1.0, 6}, {2, 0.25, 14}, {3, 0.08, 20}}, 0.004, 0.04, 0, 0};
    return v;
}

const Voice& coin()
{
    static const Voice v{
        {{1, 1.0, 26}, {1.52, 0.7, 32}, {2.34, 0.5, 40}, {3.11, 0.3, 52}, {4.2, 0.15, 60}}, 0.0008, 0.02, 0, 0};
    return v;
}

const Voice& warble()
{
    static const Voice v{{{1, 1.0, 0}, {3, 0.3, 0}, {5, 0.15, 0}, {7, 0.07, 0}}, 0.004, 0.02, 14, 0.02};
    return v;
}

const Voice& timpani()
{
    static const Voice v{{{1, 1.0, 5}, {1.5, 0.4, 8}, {1.99, 0.25, 10}}, 0.003, 0.08, 0, 0};
    return v;
}

double hz(double midi) { return midiToHz(midi); }

Buffer coinClink(std::uint32_t seed)
{
    Buffer b = note(coin(), 2350, 0.13);
    mixAt(b, noiseHit(0.012, 3000, 12000, 200, seed), 0, 0.5);
    return b;
}

Buffer snareRoll(double length, double spacing, double from, double to, std::uint32_t seed)
{
    Buffer b;
    const int hits = static_cast<int>(length / spacing);
    for (int i = 0; i < hits; ++i) {
        const double gain = from + (to - from) * i / std::max(1, hits - 1);
        mixAt(b, noiseHit(0.09, 900, 7000, 45, seed + static_cast<std::uint32_t>(i)), i * spacing, gain);
    }
    return b;
}

Buffer cymbal(double length, std::uint32_t seed) { return noiseHit(length, 5000, 16000, 3.0, seed); }

// A chord of one voice: the notes together, each at the gain.
void chordAt(Buffer& into, const Voice& v, std::initializer_list<double> notes, double at, double length, double gain)
{
    for (double n : notes)
        mixAt(into, note(v, hz(n), length), at, gain);
}

// --- the sounds ---------------------------------------------------------

Buffer patax()
{
    // A card snapped down on felt: a dry burst with a little body.
    Buffer b = silence(0.09);
    mixAt(b, noiseHit(0.08, 1400, 7000, 70, 11), 0, 1.0);
    mixAt(b, note(blip(), 180, 0.05, 110), 0, 0.6);
    return b;
}

Buffer kotox()
{
    // One credit into the wager: a coin and its small bounce.
    Buffer b = silence(0.15);
    mixAt(b, coinClink(21), 0, 1.0);
    Buffer bounce = note(coin(), 2480, 0.07);
    mixAt(b, bounce, 0.045, 0.35);
    b.resize(static_cast<size_t>(0.15 * kRate));
    return b;
}

Buffer puwa()
{
    // A soft rising blip: each step of a payout, a card held.
    return note(blip(), 700, 0.11, 1400);
}

Buffer poi()
{
    // The same blip falling: a hold let go.
    return note(blip(), 1150, 0.10, 520);
}

Buffer pipipi()
{
    // A paying hand on the deal: three quick rising beeps.
    Buffer b;
    const double notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) {
        const double len = i == 2 ? 0.16 : 0.08;
        mixAt(b, note(square(), hz(notes[i]), len), i * 0.11, 0.35);
        mixAt(b, note(chime(), hz(notes[i] + 12), len + 0.05), i * 0.11, 0.45);
    }
    return b;
}

Buffer syarapon()
{
    // A big hand on the deal: a sparkling run up the bells, then a ring.
    Buffer b;
    const double run[] = {72, 76, 79, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i)
        mixAt(b, note(chime(), hz(run[i]), 0.3), i * 0.032, 0.45);
    chordAt(b, bell(), {84, 91, 96}, 0.25, 0.68, 0.55);
    return b;
}

Buffer bubibubi()
{
    // The tutor's alarm: a low two-tone buzz, twice.
    Buffer b;
    const double tones[] = {233.08, 164.81, 233.08, 164.81};
    for (int i = 0; i < 4; ++i) {
        mixAt(b, note(square(), tones[i], 0.1), i * 0.12, 0.5);
        mixAt(b, note(square(), tones[i] * 1.012, 0.1), i * 0.12, 0.4);
    }
    mixAt(b, silence(0.04), seconds(b), 0);
    return b;
}

Buffer itemget()
{
    // Credits in: coins dropping, and a bright rising run.
    Buffer b;
    for (int i = 0; i < 3; ++i)
        mixAt(b, coinClink(31 + static_cast<std::uint32_t>(i)), i * 0.05, 0.45 - 0.1 * i);
    const double run[] = {79, 84, 88, 91, 96};
    for (int i = 0; i < 5; ++i)
        mixAt(b, note(chime(), hz(run[i]), i == 4 ? 0.55 : 0.3), 0.06 + i * 0.055, 0.5);
    mixAt(b, note(chime(), hz(103), 0.3), 0.42, 0.18);
    return b;
}

Buffer attain()
{
    // A small win: the major arpeggio, up to a ringing octave.
    Buffer b;
    const double arp[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double len = i == 3 ? 0.5 : 0.22;
        mixAt(b, note(bell(), hz(arp[i]), len), i * 0.075, 0.55);
        mixAt(b, note(square(), hz(arp[i]), std::min(len, 0.09)), i * 0.075, 0.12);
    }
    mixAt(b, note(chime(), hz(88), 0.45), 0.225, 0.3);
    return b;
}

Buffer join()
{
    // A medium win: a longer jingle over a held chord.
    Buffer b;
    const double lead[] = {79, 84, 88, 91};
    for (int i = 0; i < 4; ++i) {
        mixAt(b, note(bell(), hz(lead[i]), 0.25), i * 0.08, 0.5);
        mixAt(b, note(square(), hz(lead[i]), 0.07), i * 0.08, 0.12);
    }
    mixAt(b, note(bell(), hz(88), 0.2), 0.40, 0.5);
    mixAt(b, note(bell(), hz(91), 0.2), 0.50, 0.5);
    mixAt(b, note(bell(), hz(96), 0.7), 0.60, 0.6);
    chordAt(b, organ(), {60, 64, 67, 72}, 0.6, 0.7, 0.14);
    mixAt(b, note(organ(), hz(48), 0.7), 0.6, 0.25);
    addRoom(b, 0.09, 0.22, 2);
    return b;
}

Buffer trimph()
{
    // A large win: a brass call, a snare and a bright major chord.
    Buffer b;
    mixAt(b, snareRoll(0.3, 0.033, 0.4, 0.9, 41), 0, 1.0);
    struct N {
        double at, midi, len;
    };
    const N melody[] = {{0.0, 67, 0.09},  {0.1, 67, 0.09}, {0.2, 67, 0.09},  {0.3, 72, 0.3},
                        {0.62, 67, 0.15}, {0.8, 72, 0.15}, {0.95, 76, 0.15}, {1.1, 79, 1.05}};
    for (const N& n : melody)
        mixAt(b, note(brass(), hz(n.midi), n.len), n.at, 0.55);
    chordAt(b, brass(), {60, 64, 67}, 1.1, 1.05, 0.22);
    mixAt(b, note(timpani(), hz(36), 0.6), 0.3, 0.5);
    mixAt(b, note(timpani(), hz(36), 0.8), 1.1, 0.6);
    mixAt(b, cymbal(1.0, 42), 1.1, 0.22);
    const double sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        mixAt(b, note(chime(), hz(sparkle[i]), 0.4), 1.1 + i * 0.05, 0.2);
    addRoom(b, 0.11, 0.2, 2);
    return b;
}

Buffer rescue()
{
    // A bonus draw: a warbling power-up sweep and a run of bells.
    Buffer b;
    mixAt(b, note(warble(), 220, 0.45, 880), 0, 0.35);
    const double run[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i)
        mixAt(b, note(bell(), hz(run[i]), i == 3 ? 0.45 : 0.2), 0.45 + i * 0.06, 0.55);
    return b;
}

Buffer surprize()
{
    // A push: a questioning rise and an unresolved ding.
    Buffer b;
    mixAt(b, note(warble(), 392, 0.22, 784), 0, 0.3);
    chordAt(b, chime(), {81, 86}, 0.22, 0.38, 0.45);
    return b;
}

Buffer newsintro()
{
    // A win over the double limit: a drum roll swelling into a brass call.
    Buffer b;
    mixAt(b, snareRoll(1.0, 0.035, 0.25, 1.3, 51), 0, 1.0);
    mixAt(b, note(timpani(), hz(31), 0.5), 1.0, 0.55);
    struct N {
        double at, midi, len;
    };
    const N melody[] = {{1.0, 72, 0.14}, {1.15, 67, 0.14}, {1.3, 72, 0.14}, {1.45, 76, 0.14}, {1.6, 79, 1.0}};
    for (const N& n : melody)
        mixAt(b, note(brass(), hz(n.midi), n.len), n.at, 0.55);
    chordAt(b, brass(), {60, 64, 67}, 1.6, 1.0, 0.2);
    mixAt(b, note(timpani(), hz(36), 0.8), 1.6, 0.6);
    mixAt(b, cymbal(1.1, 52), 1.6, 0.25);
    addRoom(b, 0.12, 0.2, 2);
    return b;
}

Buffer fanfare()
{
    // The biggest wins: a three-phrase fanfare climbing to a held C major.
    Buffer b;
    struct N {
        double at, midi, len;
    };
    const N melody[] = {{0.00, 67, 0.11}, {0.13, 67, 0.11}, {0.26, 67, 0.11}, {0.39, 72, 0.45},
                        {0.90, 67, 0.11}, {1.03, 72, 0.11}, {1.16, 76, 0.11}, {1.29, 79, 0.45},
                        {1.80, 76, 0.2},  {2.02, 79, 0.2},  {2.24, 84, 1.4}};
    for (const N& n : melody)
        mixAt(b, note(brass(), hz(n.midi), n.len), n.at, 0.5);
    chordAt(b, brass(), {60, 64, 67}, 0.39, 0.45, 0.18);
    chordAt(b, brass(), {64, 67, 72}, 1.29, 0.45, 0.18);
    chordAt(b, brass(), {60, 64, 67, 72}, 2.24, 1.4, 0.16);
    mixAt(b, note(organ(), hz(36), 1.4), 2.24, 0.3);
    mixAt(b, note(timpani(), hz(31), 0.6), 0.39, 0.55);
    mixAt(b, note(timpani(), hz(36), 0.6), 1.29, 0.55);
    mixAt(b, snareRoll(0.44, 0.03, 0.3, 1.1, 61), 1.8, 1.0);
    mixAt(b, note(timpani(), hz(31), 1.2), 2.24, 0.7);
    mixAt(b, cymbal(1.6, 62), 2.24, 0.28);
    const double sparkle[] = {84, 88, 91, 96, 100, 103};
    for (int i = 0; i < 6; ++i)
        mixAt(b, note(chime(), hz(sparkle[i]), 0.6), 2.24 + i * 0.06, 0.18);
    addRoom(b, 0.13, 0.22, 3);
    return b;
}

Buffer switchSound()
{
    // A multiplier drawn: a relay's click, a rising zap and a high ding.
    Buffer b;
    mixAt(b, noiseHit(0.012, 2500, 12000, 250, 71), 0, 0.6);
    mixAt(b, note(square(), 400, 0.12, 2000), 0.005, 0.3);
    mixAt(b, note(chime(), hz(100), 0.18), 0.12, 0.6);
    return b;
}

}  // namespace

bool writeSounds(const std::string& folder)
{
    // Each recipe with the peak it is scaled to: the small interface noises
    // sit well below the win jingles, which may use nearly full scale.
    struct Recipe {
        std::function<Buffer()> make;
        double peak;
    };
    const std::map<std::string_view, Recipe> recipes{
        {"syarapon", {syarapon, 0.85}}, {"puwa", {puwa, 0.55}},
        {"pipipi", {pipipi, 0.7}},      {"bubibubi", {bubibubi, 0.6}},
        {"poi", {poi, 0.55}},           {"itemget", {itemget, 0.85}},
        {"patax", {patax, 0.7}},        {"kotox", {kotox, 0.7}},
        {"trimph", {trimph, 0.89}},     {"attain", {attain, 0.85}},
        {"rescue", {rescue, 0.85}},     {"join", {join, 0.89}},
        {"surprize", {surprize, 0.8}},  {"newsintro", {newsintro, 0.89}},
        {"fanfare", {fanfare, 0.89}},   {"switch", {switchSound, 0.75}},
    };
    bool ok = true;
    for (const auto& sound : display::resources::kSounds) {
        const auto recipe = recipes.find(sound.accessor);
        if (recipe == recipes.end()) {
            std::fprintf(stderr, "resource generator: no recipe for sound %s\n", sound.accessor.data());
            ok = false;
            continue;
        }
        Buffer b = recipe->second.make();
        finish(b, recipe->second.peak);
        const double ms = seconds(b) * 1000;
        if (ms < sound.minMilliseconds || ms > sound.maxMilliseconds) {
            std::fprintf(stderr, "resource generator: %s lasts %.0f ms, planned %d..%d\n", sound.accessor.data(), ms,
                         sound.minMilliseconds, sound.maxMilliseconds);
            ok = false;
        }
        const std::string path = folder + "/" + std::string(sound.file);
        if (!writeWav(b, path.c_str())) {
            std::fprintf(stderr, "resource generator: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace gen
