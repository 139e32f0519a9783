#pragma once

// The hand evaluator: classifies the five cards in
// Module_Count::shared().D_Cards(1..5) into a hand-rank code
// (rules/hand_rank.h) under the rule flags in force.

namespace Module1 {

enum class HandCheck {
    Valid,           // the hand was classified
    CodeOutOfRange,  // a code outside 1..56
    RepeatedCode,    // the same card twice
};

// Classifies the hand and leaves HRank, HN_Jokers, G(1..5) in
// Module1::rules() and D / E (1..5) in Module_Count::shared(). Wild cards are the codes 53..56, whatever the
// game. A hand that is not five distinct card codes 1..56 is not classified:
// the result says why, HRank and HN_Jokers are 0, every G is 1 (a bonus draw
// keeps every card), and D and E hold the codes decoded as usual. Shows no
// message, so it can run inside loops.
HandCheck Description();

// Description() for the callers that answer a bad hand with the message
// "Error in Hand Description" (the card palette, the play controller); true
// when the hand was classified.
bool Description_Or_Report();

}  // namespace Module1
