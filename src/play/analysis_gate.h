#pragma once

// Which hands the table's engine analyses: one test for the deal, the tutor,
// Auto Play's hold, the card palette and the automatic game.

namespace play {

// The one test of a game the engine analyses: fewer than two wild cards, no
// bonus-draw feature, and an engine rule model. The deal, the tutor, Auto
// Play's hold and the automatic game all use it.
bool isTutorEligible();

// Whether the dealt hand in play was analysed by the table's engine (a game
// the engine analyses, and a hand it could analyse). The tutor shows
// returns, grades and marks only for such a hand.
bool currentHandAnalysed();

// Evaluates the five cards in Module_Count::shared().D_Cards again and, in a
// game the engine analyses, has the table's engine analyse them; for the
// card palette, which changes the hand in play. currentHandAnalysed() then
// tells whether the engine's results are this hand's.
void analyseCurrentHand();

}  // namespace play
