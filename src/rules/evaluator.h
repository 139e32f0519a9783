#pragma once

// The hand evaluator: classifies five cards into a hand-rank code
// (rules/hand_rank.h) under the rule flags in force.

#include <array>

namespace Module1 {

enum class HandCheck {
    Valid,           // the hand was classified
    CodeOutOfRange,  // a code outside 1..56
    RepeatedCode,    // the same card twice
};

// What the evaluator finds in five cards, by position 0..4.
struct Evaluation {
    HandCheck check = HandCheck::Valid;
    int rank = 0;                 // the hand-rank code
    int wildCards = 0;            // the codes 53..56 among the five
    std::array<int, 5> paired{};  // 1 where a card belongs to a group of equal ranks
    std::array<int, 5> ranks{};   // 1 ace .. 13 king (a wild card 1..4)
    std::array<int, 5> suits{};   // 1..4, 5 for a wild card
};

// Classifies the five card codes under the rule flags and qualified ranks in
// force, and writes nothing. Wild cards are the codes 53..56, whatever the
// game. A hand that is not five distinct card codes 1..56 is not
// classified: the check says why, the code and the wild cards are 0, every
// card is marked paired (a bonus draw keeps every card), and the ranks and
// suits hold the codes decoded as usual.
Evaluation evaluate(const std::array<int, 5>& cards);

// The evaluator of the hand in Module_Count::shared().D_Cards(1..5): its
// evaluation written to HRank, HN_Jokers and G(1..5) in Module1::rules()
// and to D and E (1..5) in Module_Count::shared(). Shows no message, so it
// can run inside loops.
HandCheck Description();

// The message "Error in Hand Description" for a hand the evaluator refused;
// true when the hand was classified.
bool reportIfRefused(HandCheck check);

// Description() for the callers that answer a bad hand with that message
// (the card palette, the play controller); true when the hand was
// classified.
bool Description_Or_Report();

}  // namespace Module1
