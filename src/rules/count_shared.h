#pragma once

// The values of the analysis engine's module that the game core keeps: the
// current hand, which the evaluator reads and decodes, and what the installed
// game asks of the engine (its rule model, qualified ranks and pays). The
// rules never run the engine: the play layer hands these values to the
// table's engine before each analysis (play/table_engine.h), and every other
// engine object takes them from whoever runs it.
//
// One object holds them for the whole run; `Module_Count::shared() = {}`
// puts the start-up values back.

#include <array>

namespace Module_Count {

struct Shared {
    // Card codes of the hand to evaluate, positions 1..5.
    std::array<int, 14> D_Cards{};
    // Rank (1 ace .. 13 king; a wild card 53..56 has 1..4) and suit (1..4, 5
    // for a wild card) of each position of the hand classified last.
    std::array<int, 6> D{};
    std::array<int, 6> E{};
    // Qualified ranks X, Y, Z at 1..3 (0 until a qualified-quads game stores them).
    std::array<int, 5> qualifiedquads{};

    // The engine rule model the game asks for (rules/engine_model.h; not a
    // game kind), and the pay per credit and joker multiplier of each of the
    // model's pay categories.
    int C_gamekind = 0;
    std::array<double, 71> C_RHO{};
    std::array<double, 71> C_RHOM{};
};

// The program's one copy.
// (The object itself; reach it through shared(), which inlines to it.)
extern Shared theShared;
inline Shared& shared() { return theShared; }

}  // namespace Module_Count
