#pragma once

// What a hand and a double-up round should pay, worked out apart from the
// table: the cards are classified under a fresh copy of the game's own
// rules (whatever rule state the table has in force), the win follows the
// game's record, and a double-up round is priced from the special-odds
// tables, so that a driver can keep a ledger of its own.

#include <array>
#include <string>

namespace play_test {

using Five = std::array<int, 5>;

// A hand classified under the game's own rules and factory pay table.
struct GameValue {
    int code = 0;
    int wildCards = 0;
    int row = 0;  // the pay-table row; the last row when the code has none
    double pay = 0.0;
};
GameValue valueUnderGame(int kind, const Five& cards);

// The double-or-nothing game, from its own tables rather than from the
// code under test: the rule set of the game's deck (the wild cards of the
// deck decide it; the game's own six classification flags and qualified
// ranks stay), five cards classified under it by the tests' reference
// classifier, the odds of its special-odds table, and the cards the
// dealer's deck holds.
int doubleUpCode(int kind, const Five& cards);
int doubleUpOdds(int kind, const Five& cards);
bool dealerDeckHolds(int kind, int card);

// A credit amount from a product: 64-bit, the fraction dropped, saturated
// to the 32-bit range.
int creditsOf(long long value);
int creditsOf(double value);

// The factor of multiplier label 0..8 (x1 .. x50); 0 for another label.
int factorOfLabel(int label);

// Where a hand was played.
enum class PlayedBy { Table, AutomaticGame };

// One played hand: the hand the draw made (held cards and replacements),
// the hand at the end (after any bonus draw) and the labels shown.
struct PlayedHand {
    int kind = 1;
    int wager = 0;
    PlayedBy by = PlayedBy::Table;
    Five drawn{};
    Five final{};
    std::array<int, 3> bonusCards{};  // the three extra cards of a bonus draw
    std::array<int, 5> labels{};      // highest multiplier label shown per card; -1 none
    bool veryFast = false;            // automatic game: Very Fast
    int duringVeryFast = 0;           // automatic game: the rows shown in Very Fast, less one
};

// The win of a played hand; `fault` gets what is wrong with the hand itself
// (cards that no draw can give, multipliers that were not drawn).
int expectedWin(const PlayedHand& hand, std::string& fault);

// The win of a double-up round with `stake` on the table.
int expectedRoundWin(int kind, int stake, int dealerCard, int pickedCard, const Five& five);

}  // namespace play_test
