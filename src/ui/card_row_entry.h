#pragma once

// The card row typed into the card palette: thirteen fields, the dealt hand
// (0..4), the replacement cards the draw takes in order (5..9) and the
// bonus-draw cards (10..12). A row is taken only whole: every field a whole
// number, a card of the current game's deck, and no card twice. Anything
// else gets one message naming the first bad field, and nothing changes.

#include <array>
#include <string>
#include <vector>

namespace ui {

inline constexpr int kCardRowFields = 13;
using CardRowTexts = std::array<std::string, kCardRowFields>;
using CardRow = std::array<int, kCardRowFields>;

// The card codes of the current game's deck, ascending: 1..52, without the
// deuces where they are wild, and the wild cards 53.. of the game.
std::vector<int> currentDeck();

// "dealt card 1" .. "bonus-draw card 3".
std::string cardRowFieldName(int field);

struct CardRowCheck {
    bool ok = false;
    CardRow codes{};
    int badField = -1;    // the field the message is about
    std::string message;  // empty when ok
};

CardRowCheck checkCardRow(const CardRowTexts& texts);

// Thirteen distinct cards of the current deck, drawn with the program's
// random source.
CardRow randomCardRow();

enum class CardRowApply {
    Applied,
    Busy,  // a game step is running: nothing done
};

// Puts a checked row on the table: shows the five dealt cards, loads the
// whole row for the draw and the bonus draw, evaluates the hand, has the
// engine analyse it in a game the engine analyses (and then redraws the
// tutor box), and redraws the pay table with the wager's column. Runs only
// while no game step runs, and holds the step guard meanwhile.
CardRowApply applyCardRow(const CardRow& codes);

}  // namespace ui
