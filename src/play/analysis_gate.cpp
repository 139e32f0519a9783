// Which hands the table's engine analyses: one test for the deal, the tutor,
// Auto Play's hold, the card palette and the automatic game.

#include "play/analysis_gate.h"

#include "engine/rule_models.h"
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
    return game && Module_Count::isEngineModel(game->engineModel);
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
