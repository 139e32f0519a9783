#pragma once

// The one place where the tutor reads the program's module state: the
// engine's results for the hand on the table, the hold flags, the moment of
// the game, the drawing style, the pay table and its counts. Everything
// else in the tutor works on the explicit values these return.

#include "tutor/hand_analysis.h"
#include "tutor/hand_detail.h"
#include "tutor/statistics_figures.h"
#include "tutor/strategy_index.h"
#include "tutor/tutor_box.h"

#include <string>
#include <vector>

namespace tutor {

// The current game is one the tutor analyses (fewer than two wild cards, no
// bonus-draw feature, an engine rule model).
bool currentGameTutored();

// The engine's results, marked analysed only when they belong to the hand
// on the table of a game the tutor analyses; reading them changes nothing.
// Inside the automatic game's hand a decision from the decision table has
// brought its best hold, which the automatic hold reads, and brings the
// returns and chances at the hand's end (play/table_engine.h).
HandAnalysis currentAnalysis();

// The hold flags of the five cards.
HoldFlags currentHolds();
void setCurrentHolds(const HoldFlags& held);

BoxMoment currentMoment();
BoxLook currentLook();

// The tutor's colour of the best-play mark.
rules::Rgb bestPlayMarkColour();

// The current game's own pay table with its counts of final hands, and the
// game kind, for the frequency statistics.
int currentGameKind();
std::vector<FrequencyRow> currentFrequencyRows();
// The wild cards of the current deck decide whether the decision accuracy
// figures are live (fewer than two).
bool decisionFiguresLive();

// The hand detail: the rows of the analysed hand (the holds in the order of
// their returns that the analysis left), empty when the hand was not
// analysed, and the dealt hand as text. Before the first deal there is no
// hand: the 32 holds with zero figures and no text.
struct HandDetail {
    std::vector<DetailRow> rows;
    std::string handText;
};
HandDetail currentHandDetail();

}  // namespace tutor
