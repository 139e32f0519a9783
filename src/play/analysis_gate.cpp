// Which hands the table's engine analyses: one test for the deal, the tutor,
// Auto Play's hold, the card palette and the automatic game.

#include "play/analysis_gate.h"

#include "engine/counter_family.h"
#include "play/detail/controller_state.h"
#include "play/table_engine.h"
#include "rules/evaluator.h"
#include "rules/game_record.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

namespace play {

bool isTutorEligible()
{
    const Module1::Rules& r = Module1::rules();
    if (r.N_Jokers >= 2 || r.F_BonusDraw || r.F_KickerBonusDraw)
        return false;
    const rules::GameRecord* game = rules::currentGame();
    // A model whose counter family is not there yet analyses nothing, so
    // automatic play, which holds the engine's best hold, is not offered.
    return game && engine::hasCounters(tableEngine(), game->engineModel);
}

bool currentHandAnalysed() { return detail::controller().handAnalysed; }

void analyseCurrentHand()
{
    Module1::Description_Or_Report();
    detail::controller().handAnalysed = false;
    if (isTutorEligible()) {
        analyseOnTable();
        detail::controller().handAnalysed = tableEngine().C_Analysed;
    } else {
        describeOnTable();
    }
}

}  // namespace play
