#pragma once

// A small synthesiser for the program's sounds: additive voices with their
// own envelopes, filtered noise for percussion, and the finishing that
// every sound gets (no DC, no clicks, no clipping).

#include "display/resource_layout.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace gen::synth {

inline constexpr int kRate = display::resources::kSampleRate;

using Buffer = std::vector<double>;

// One partial of a voice: frequency ratio to the note, level, and how fast
// it dies away (1/s; 0 keeps it up for the note's length).
struct Partial {
    double ratio;
    double level;
    double decay;
};

struct Voice {
    std::vector<Partial> partials;
    double attack;        // s
    double release;       // s, the fade at the note's end
    double vibratoRate;   // Hz
    double vibratoDepth;  // fraction of the frequency
};

// Timbres.
const Voice& bell();
const Voice& chime();
const Voice& brass();
const Voice& square();
const Voice& organ();

double midiToHz(double note);

Buffer silence(double seconds);
double seconds(const Buffer& b);

// A note of a voice, optionally gliding to another frequency over its length.
Buffer note(const Voice& voice, double hz, double length, double glideToHz = 0);

// White noise through a band-pass, with an exponential decay.
Buffer noiseHit(double length, double lowHz, double highHz, double decay, std::uint32_t seed);

// Adds a sound into another at a time, growing it when needed.
void mixAt(Buffer& into, const Buffer& sound, double at, double gain);

// Multiplies by an envelope rising linearly over attack and falling
// linearly over release at the end.
void shape(Buffer& b, double attack, double release);

// A few fading echoes, for the room a cabinet stands in.
void addRoom(Buffer& b, double delay, double feedback, int repeats);

// Removes DC, ramps the ends to silence and scales to the peak level (of
// full scale). Always the last step.
void finish(Buffer& b, double peak);

// 16-bit mono PCM WAV.
bool writeWav(const Buffer& b, const char* path);

}  // namespace gen::synth
