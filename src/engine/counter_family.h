#pragma once

// The contract between the engine's counting frame and a family of draw
// counters.
//
// The frame owns everything the families share: it prepares the
// availability table (Module_Count::Discards) for the dealt hand, moves the
// held cards in and out of it from one hold to the next, calls the family
// for each hold's row of Module_Count::C_Count, closes column 10 against
// the hold's total number of draws, prices the holds and picks the best one.
// A family only counts: given the table as it stands for one hold, it
// writes the number of draws ending in each hand column of that hold's row.

#include <array>

namespace engine {

struct HoldContext {
    int row = 0;                      // strategy index 0..30
    int held = 0;                     // number of held cards, 0..4
    std::array<int, 4> positions{};   // held positions 1..5, ascending
    int draw = 0;                     // cards drawn: 5 - held
    int stock = 0;                    // cards the draw comes from (47, or 48 with a thrown joker)
    bool joker = false;               // counting the draws that bring the joker
};

class CounterFamily {
public:
    virtual ~CounterFamily() = default;

    // Writes C_Count[ctx.row][c] for every hand column c this family counts,
    // from Module_Count::Discards (cards thrown away), Module_Count::D and
    // Module_Count::E (ranks and suits of the dealt positions) and the
    // installed model's flags. Column 10 is left to the frame. Never yields,
    // never shows a message.
    virtual void countRow(const HoldContext& ctx) = 0;
};

// The counter families of the engine rule models, by family.
enum class Family { Base, Kicker, OneJoker, QualifiedQuads, NinesAndSixes };

// The family that counts the draws of a family's models in normal use, or
// nullptr while that family has no counters; tests can install another one
// (for instance the brute-force family) with setCounterFamily.
CounterFamily* counterFamily(Family family);
void setCounterFamily(Family family, CounterFamily* counters);  // nullptr: the default again

// The closed-form families of the program; defined with the counters.
CounterFamily* defaultCounterFamily(Family family);

}  // namespace engine
