#pragma once

// State of the card-select toggles and of the double-or-nothing game. One
// object holds it for the whole run; `Module_DoubleDown::doubleDown() = {}`
// puts the start-up values back.

#include <array>

namespace Module_DoubleDown {

struct DoubleDown {
    // One flag per card position 0..4: held in status 1 and 2, the pick in
    // status 4. Index 5 is never used.
    std::array<bool, 6> Btn_Select{};

    // --- the special-odds table of the installed double-or-nothing rule set ------
    // Row 1..10: hand-name index and whole-number odds; row 10 is the row
    // without a special hand (odds 0). DD_InvRH gives the row of every
    // hand-rank code 0..70; each rule set writes every code.
    std::array<int, 71> DD_RH{};
    std::array<int, 71> DD_RHO{};
    std::array<int, 71> DD_InvRH{};

    // --- the rounds of one hand ---------------------------------------------------
    // 0 while no round belongs to the hand; +1 when a round starts, +1 more when
    // it is won or pushed within the double maximum (2k - 1 during round k).
    int DD_TryLuck = 0;
    int OriginalWin = 0;        // the win before the hand's first round
    int DD_Wager = 0;           // the stake of the current round
    int NextLuckWin = 0;        // what a plain win of the next try pays
    int DD_DealerCard = 0;      // the dealer's card code
    int DD_HRank = 0;           // the player's five cards under the rule set
    int DD_PlayerSelected = 0;  // position of the last pick
};

// The program's one double-or-nothing state.
// (The object itself; reach it through doubleDown(), which inlines to it.)
extern DoubleDown theDoubleDown;
inline DoubleDown& doubleDown() { return theDoubleDown; }

}  // namespace Module_DoubleDown
