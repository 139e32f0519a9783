#pragma once

// What a hand pays: the pay-table row of a hand-rank code, its pay per
// credit, the wager's win, and the wild-card rules of the game's record.

namespace play::detail {

// The pay-table row of a hand-rank code (the game's InvRH), and its pay per
// credit; a code outside the table reads the row without a win.
int rowOf(int code);
double payOf(int code);
// The wager times the pay of the row of the current HRank, in credits.
int priceHand();

// Where a win is priced: the table's draw, the bonus draw, the automatic game.
enum class WinAt { Draw, BonusDraw, AutomaticGame };

// `win` with the wild-card rule of the game in force (its record's WildWin,
// and the automatic game's stand-in multiplier) applied to the hand just
// evaluated. `standIn` is set when the stand-in multiplier was applied.
int wildCardWin(int win, WinAt at, bool* standIn = nullptr);

}  // namespace play::detail
