#pragma once

// The part of the analysis engine's module that the game rules touch: the
// hand being evaluated, the decoded ranks and suits of the hand classified
// last, the qualified ranks, and the engine's model number and pays, which
// every rule setter writes. The engine owns the rest of its state
// (engine/engine_state.h).

#include <array>

namespace Module_Count {

// Card codes of the hand to evaluate or analyse, positions 1..5.
inline std::array<int, 14> D_Cards{};
// Rank (1 ace .. 13 king; a wild card 53..56 has 1..4) and suit (1..4, 5 for
// a wild card) of each position of the hand classified last.
inline std::array<int, 6> D{};
inline std::array<int, 6> E{};
// Qualified ranks X, Y, Z at 1..3 (0 until a qualified-quads game stores them).
inline std::array<int, 5> qualifiedquads{};

// Number of the installed engine rule model (not a game kind).
inline int C_gamekind = 0;
// Pay per credit and joker multiplier of each engine pay category.
inline std::array<double, 71> C_RHO{};
inline std::array<double, 71> C_RHOM{};

// Installs the engine rule model whose number stands in C_gamekind; a number
// without a model changes nothing. Implemented by the engine.
void Set_Rule();

}  // namespace Module_Count
