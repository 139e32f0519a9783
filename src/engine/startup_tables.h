#pragma once

// The engine's tables that never change: binomials, draws per hold,
// straight flushes still possible in a suit, and the names of the hand-rank
// codes. Each is a constant shared by every engine, worked out once at
// compile time.

#include "engine/engine_state.h"

#include <array>
#include <string_view>

namespace Module_Count {

// C(n, k) formed with 64-bit intermediates (13! does not fit 32 bits); 1 for
// k <= 0, 0 for k > n >= 0.
constexpr int Combin(int n, int k)
{
    long long numerator = 1;
    long long denominator = 1;
    for (int i = 1; i <= k; ++i) {
        denominator *= k + 1 - i;
        numerator *= n + 1 - i;
    }
    return static_cast<int>(numerator / denominator);
}

// C(n, k) for 1 <= k <= n <= 13 and 0 elsewhere, k = 0 included.
extern const std::array<std::array<int, 14>, 14> CombinB;
// Draws of each hold from the stock of 47 (48 with a joker): C(47, 5 - held).
extern const std::array<int, 33> C_Variation;
extern const std::array<double, 33> C_Variation_J;
// [r][0]: straight flushes below the royal that one suit still holds with
// rank r of it out of the deck; K_SF_J: the four-card sets the joker
// completes to one.
extern const std::array<std::array<int, 14>, 14> K_SF;
extern const std::array<std::array<int, 14>, 14> K_SF_J;
// Long English name of each hand-rank code (empty for codes without one).
extern const std::array<std::string_view, 71> C_HS;

// Runs of five ranks among ace (low) .. king that suit 1 of the table still
// holds whole (cells of value 1 are out).
int Countup_SF_hold0(const DiscardTable& discards);
// Four ranks of suit 1 that the joker completes to a straight flush below
// the royal.
int Countup_SF_hold0_J(const DiscardTable& discards);

// The availability table and the previous hand's cells empty.
void Initialize_Discards(Engine& e);
// The running sums of the best holds' chances back to 0.
void Initialize_Count_J(Engine& e);

}  // namespace Module_Count
