#pragma once

// The engine's entry points: making an engine ready and the analysis of one
// dealt hand.

#include "engine/engine_state.h"

#include <string_view>

namespace Module_Count {

// An engine's start-up: the availability table empty and the running sums
// of the best holds' chances at 0. The constant tables need no start-up.
void COUNT_INITIALIZE(Engine& e);

// Analyses the hand in D_Cards(1..5) under the installed model: checks it
// (five distinct codes of the model's deck), classifies it, counts and
// prices the 32 holds, orders them and chooses the best and second hold,
// and describes the best hold. A hand that cannot be analysed leaves
// C_Analysed false, the reason in C_AnalysisFault and no results of an
// earlier hand; the texts (Dealthand, C_Hands) always describe the hand
// asked about.
void COUNT_HANDANALYSIS(Engine& e);

// COUNT_HANDANALYSIS without what only a reader of the whole analysis
// needs: the counts, returns and chances of the 32 holds, the best and
// second hold with Hold_EVstrategy, the running sums and the dealt hand's
// codes, as COUNT_HANDANALYSIS leaves them; the texts (Dealthand, C_Hands,
// Predrawhand) and Order are left as they were. For the decision table,
// which works out a class once and completes the analysis of a hand only
// when someone reads it. `counters`, when given, counts the draws in place
// of the engine's family of the model. It must count as that family does in
// every column a category of the model reads: of each row of C_Count the
// columns Inv_C[k] of its categories, and in the one-joker models of each
// row of C_Count_J the columns Inv_C_J[k]; column 0 holds no draws, and the
// frame closes column 10 against the hold's draws. Only the other columns
// may differ: the engine's own families also count some final hands in a
// column that no category of the model reads (every four of a kind in
// column 3 beside the column of its rank and kicker in the bonus-quads
// models; in the one-joker models the pairs of jacks or better made without
// the joker in column 9), where engine::counters::SubsetFamily leaves 0. The
// results are the same: the returns, the chances, the one-joker merge
// (C_Count_T, C_Count_Multi), the best holds and the running sums read only
// the categories' columns, and so must any other reader of the counts.
void analyseHolds(Engine& e, engine::CounterFamily* counters = nullptr);

// A short English explanation of an analysis fault, for messages.
std::string_view faultText(AnalysisFault fault);

}  // namespace Module_Count
