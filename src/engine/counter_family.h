#pragma once

// The contract between the engine's counting frame and a family of draw
// counters.
//
// The frame owns everything the families share: it prepares the
// availability table (Engine::Discards) for the dealt hand, moves the
// held cards in and out of it from one hold to the next, clears the row to
// be counted, calls the family for it, closes column 10 against the hold's
// total number of draws, fills the hold-all row, prices the holds and picks
// the best one. A family only counts: given the table as it stands for one
// hold, it writes the number of draws ending in each hand column of that
// hold's row.
//
// What the table holds while a family counts a row:
//   Discards[r][s], r 1..13, s 1..4  1 for a dealt natural card the hold throws
//                                     away, 0 for every other card (held cards
//                                     and cards not dealt);
//   Discards[r][0]                    thrown-away natural cards of rank r;
//   Discards[0][s], s 1..4            thrown-away natural cards of suit s;
//   Discards[1][5], Discards[0][5]    1 while a dealt joker is thrown away
//                                     (the joker is in no rank total);
//   Discards[0][0]                    thrown-away dealt natural cards,
//                                     52 - held - stock.
// So the stock is every natural card whose cell is 0 and that is not held.
// Engine::D and E give rank and suit of every dealt position (a joker has
// suit 5); prehand[1..held] repeats the held positions of the row.
//
// One-joker models count each hold twice when no joker was dealt: once
// without the joker (joker = false) and once for the draws that bring it
// (joker = true). With a joker dealt, a hold that throws it away is counted
// without it from a stock of 48 naturals, and a hold that keeps it is
// counted with it (joker = true, the joker not among `positions`).

#include <array>

namespace Module_Count {
struct Engine;
}

namespace engine {

struct HoldContext {
    int row = 0;                     // strategy index 0..30: the row to fill
    int held = 0;                    // held natural cards, 0..4
    std::array<int, 4> positions{};  // their dealt positions 1..5, ascending
    int draw = 0;                    // natural cards drawn from the stock
    int stock = 0;                   // natural cards not dealt: 47, or 48 with a dealt joker
    // false: the draws without the joker; the family fills C_Count[row].
    // true:  final hands of the held naturals, the joker and `draw` natural
    //        cards from the stock; the family fills C_Count_J[row] by joker
    //        hand column.
    bool joker = false;
};

class CounterFamily {
public:
    virtual ~CounterFamily() = default;

    // Adds to C_Count[ctx.row][c] (C_Count_J[ctx.row][c] when ctx.joker) of
    // the engine the number of the hold's draws that end in hand column c,
    // for every column this family counts, reading the engine's Discards, D,
    // E and installed model. The frame has cleared the row beforehand and
    // sets column 10 afterwards: whatever the family leaves there is
    // overwritten. Never yields, never shows a message. One family object
    // serves one engine: it may keep what it works out for the engine's
    // current hand.
    virtual void countRow(Module_Count::Engine& e, const HoldContext& ctx) = 0;
};

// The counter families of the engine rule models, by family.
enum class Family { Base, Kicker, OneJoker, QualifiedQuads, NinesAndSixes };

}  // namespace engine
