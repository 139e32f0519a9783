#pragma once

// The table's state that the play controller owns: the game status, the
// money on the table, the counters of the session and what one hand leaves
// for the next. One object holds it for the whole run; its members start at
// the values of a fresh start, so `Module1::table() = {}` puts it back.

#include "play/game_status.h"

#include <array>

namespace Module1 {

struct Table {
    // --- the hand in play ---------------------------------------------------
    GameStatusCode GameStatus = game_status::Ready;

    // The three meters, in credits. Credits may go below zero: a bet is taken
    // without a test of the balance. Every sum and product of credits goes
    // through play/money.h, which saturates at the 32-bit range.
    int N_Credits = 0;
    int N_Wager = 0;
    int N_Win = 0;

    // The wager a plain deal bets again.
    int LastWager = 1;

    // Games started since the statistics were last cleared, and those of a
    // free game (nothing counts them; the bonus-deal statistics read them).
    int N_GamePlayed = 0;
    int N_GamePlayed_FG = 0;

    // Hand-rank code of the last finished hand; the next game reads it to
    // take the last highlight off the pay table and to pace the automatic
    // game.
    int lastgameHRank = 0;

    // The dealt hand already paid (its pay-table row is highlighted).
    bool F_pathand = false;
    // A bonus draw of this hand has taken place: a second one takes its
    // cards from the other end of the three extra cards.
    bool F_Retrigger = false;
    // Cards held at the draw.
    int N_Holdcard = 0;
    // The cards a bonus draw replaced: 1, 2 by a first bonus draw, 3 by a
    // retrigger. Only for the small pips shown above the new cards.
    std::array<int, 4> BonusDraw_Card{};

    // True while a step of the game runs. Every entry point of the play
    // controller refuses to start while it is set (play/step_guard.h); the
    // fast modes and the simulators hold it for their whole run.
    bool F_Game_Busy = false;

    // --- session statistics -------------------------------------------------
    // Final hands counted by pay-table row, by the wild cards in them: none
    // (S0), one (S1), two or more (S2). The FFREQ arrays are the same for a
    // free game, which nothing plays; they stay 0.
    std::array<double, 41> S0_FREQ{};
    std::array<double, 41> S1_FREQ{};
    std::array<double, 41> S2_FREQ{};
    std::array<double, 41> S0_FFREQ{};
    std::array<double, 41> S1_FFREQ{};
    std::array<double, 41> S2_FFREQ{};

    // --- automatic play and the palettes (set by the main window) ------------
    bool OK_AutoPlay = false;  // Auto Play is on
    bool VeryFast = false;     // Auto Very Fast Play (and the simulators) running
    bool AutoFast = false;     // Auto Fast Play running
    bool F_ShowControlPalette = false;
    bool F_ShowCounter = false;
    bool F_ShowStatics = false;  // the bonus-deal statistics window is open (the session
                                 // statistics window keeps a flag of its own)
};

// The program's one table.
// (The object itself; reach it through table(), which inlines to it.)
extern Table theTable;
inline Table& table() { return theTable; }

}  // namespace Module1
