#pragma once

// The play controller's own module state: the game status, the money on the
// table, the counters of the session and what one hand leaves for the next.
// Every value lives for the whole run; numbers start at 0, flags false.

#include <array>

namespace Module1 {

// --- the hand in play -------------------------------------------------------
// 0 ready, 1 wager placed, 2 dealt (hold phase), 3 win pending,
// 4 double-or-nothing pick.
inline int GameStatus = 0;

// The three meters, in credits. Credits may go below zero: a bet is taken
// without a test of the balance. Every sum and product of credits goes
// through play/money.h, which saturates at the 32-bit range.
inline int N_Credits = 0;
inline int N_Wager = 0;
inline int N_Win = 0;

// The wager a plain deal bets again (1 after start-up).
inline int LastWager = 0;

// Games started since the statistics were last cleared, and those of a free
// game (nothing counts them; the bonus-deal statistics read them).
inline int N_GamePlayed = 0;
inline int N_GamePlayed_FG = 0;

// Hand-rank code of the last finished hand; the next game reads it to take
// the last highlight off the pay table and to pace the automatic game.
inline int lastgameHRank = 0;

// The dealt hand already paid (its pay-table row is highlighted).
inline bool F_pathand = false;
// A bonus draw of this hand has taken place: a second one takes its cards
// from the other end of the three extra cards.
inline bool F_Retrigger = false;
// Cards held at the draw.
inline int N_Holdcard = 0;
// The cards a bonus draw replaced: 1, 2 by a first bonus draw, 3 by a
// retrigger. Only for the small pips shown above the new cards.
inline std::array<int, 4> BonusDraw_Card{};

// --- session statistics -----------------------------------------------------
// Final hands counted by pay-table row, by the wild cards in them: none
// (S0), one (S1), two or more (S2). The FFREQ arrays are the same for a free
// game, which nothing plays; they stay 0.
inline std::array<double, 41> S0_FREQ{};
inline std::array<double, 41> S1_FREQ{};
inline std::array<double, 41> S2_FREQ{};
inline std::array<double, 41> S0_FFREQ{};
inline std::array<double, 41> S1_FFREQ{};
inline std::array<double, 41> S2_FFREQ{};

// --- automatic play and the palettes (set by the main window) ----------------
inline bool OK_AutoPlay = false;  // Auto Play is on
inline bool VeryFast = false;     // Auto Very Fast Play (and the simulators) running
inline bool AutoFast = false;     // Auto Fast Play running
inline bool F_ShowControlPalette = false;
inline bool F_ShowCounter = false;
inline bool F_ShowStatics = false;  // the bonus-deal statistics window is open (the session
                                    // statistics window keeps a flag of its own)

}  // namespace Module1

namespace Module_Count {

// True while a step of the game runs. Every entry point of the play
// controller refuses to start while it is set (play/step_guard.h); the fast
// modes and the simulators hold it for their whole run.
inline bool F_Game_Busy = false;

}  // namespace Module_Count
