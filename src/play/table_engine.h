#pragma once

// The table's analysis engine: the one engine object the play controller
// and the tutor use for the hand at the table. The game rules only record
// the model and pays the game asks for (Module_Count::shared()); the table's
// engine takes them before every analysis, so a game switch or an edited
// pay table reaches it without a call of its own.

#include "engine/analysis_cache.h"
#include "engine/engine_state.h"

namespace play {

// The table's engine. Read its results (C_Analysed, C_EV, Order,
// maxEVstrategy, C_Hands, Predrawhand, ...) after a deal; the tutor tests
// currentHandAnalysed() (play/analysis_gate.h) first.
Module_Count::Engine& tableEngine();

// Analyses the current hand (Module_Count::shared().D_Cards) with the
// table's engine under the model and pays the game in force asks for.
void analyseOnTable();

// The decision table of the table's engine (engine/analysis_cache.h). The
// simulators open it (engine::CachedAnalysisScope) for their runs.
engine::AnalysisCache& tableDecisions();

// The deal's analysis: as analyseOnTable(), from the decision table while
// it is open. The engine takes the game's model and pays first, so the
// table is checked against the pays in force at every deal. A decision
// from the table brings the best hold at once, and its returns and chance
// with tableDecisions().settle(), which the automatic game calls at the end
// of its hand (and the hard-hand deal at once); the rest of the analysis
// comes with tableDecisions().complete().
void analyseDealtOnTable();

// Starts fetching the decision of the dealt hand (shared().D_Cards) while
// it is evaluated; changes nothing else.
void prepareDealtOnTable();

// The hand's texts and hold pictures (Dealthand, C_Hands) in the table's
// engine, for a hand it does not analyse.
void describeOnTable();

}  // namespace play
