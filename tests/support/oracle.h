#pragma once

// A brute-force oracle of the hold analysis. It enumerates every draw of
// every hold of a dealt hand and classifies each final hand with a
// classifier of its own, written from what the hand-rank codes mean under the
// installed model's flags. It shares no code with the engine's classifiers,
// counters or pricing; it only reads the model installed in an engine
// (C_gamekind, the flags, qualifiedquads, C_N_HandswithReturn, C_RH, C_RHO,
// C_RHOM).
//
// Every final five-card hand F of the deck belongs to exactly one hold of a
// dealt hand H (the cards F keeps of H) and one of its draws (the rest of F),
// so the oracle walks the deck's five-card hands once per dealt hand, with a
// table of their hand-rank codes built once per model.

#include "engine/engine_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace oracle {

struct HoldOutcome {
    // [k], k = 1..n: draws whose final hand falls in engine pay category k
    // (n = the engine's C_N_HandswithReturn; category n takes every hand
    // whose code no other category holds).
    std::array<long long, 71> perCategory{};
    // The part of perCategory[k] whose final hand holds the joker.
    std::array<long long, 71> perCategoryJoker{};
    long long draws = 0;  // total draws of the hold
    double ev = 0.0;      // expected return per credit with C_RHO / C_RHOM
    double hit = 0.0;     // probability of a category with C_RHO > 0
};

// Classifies five card codes (1..52, 53 = joker) under the engine rule model
// installed in `e`: the engine hand-rank code.
int classify(const Module_Count::Engine& e, const std::array<int, 5>& cards);

// Every draw of every hold of the dealt hand under the installed model;
// index = strategy index (0 nothing, 1..5 one card, 6..15 two cards in
// lexicographic order of positions, ..., 31 all five). The one-joker models
// (14 and 15) draw from the 53-card deck.
std::array<HoldOutcome, 32> analyse(const Module_Count::Engine& e, const std::array<int, 5>& dealt);

// Every final hand of the installed model's deck, sorted by the positions of
// the dealt hand it keeps (bit p - 1 for position p) and by hand-rank code;
// `withJoker` counts the part whose final hand holds the joker.
struct FinalHands {
    std::array<std::array<long long, 66>, 32> all{};
    std::array<std::array<long long, 66>, 32> withJoker{};
};
FinalHands finalHands(const Module_Count::Engine& e, const std::array<int, 5>& dealt);

// Positions held (bit p - 1 for position p) by each strategy index.
unsigned heldMask(int strategyIndex);

}  // namespace oracle
