// Which hands the engine analyses: one test for the deal, the tutor, Auto
// Play's hold, the card palette and the automatic game.

#include "engine/counter_family.h"
#include "engine/engine.h"
#include "play/game_controls.h"
#include "play/internal.h"
#include "rules/evaluator.h"
#include "rules/game_catalogue.h"
#include "rules/module1.h"

namespace play {

bool isTutorEligible()
{
    using namespace Module1;
    if (N_Jokers >= 2 || F_BonusDraw || F_KickerBonusDraw)
        return false;
    const rules::GameRecord* game = rules::findGame(gamekind == 0 ? 1 : gamekind);
    // A model whose counter family is not there yet analyses nothing, so
    // automatic play, which holds the engine's best hold, is not offered.
    return game && engine::hasCounters(game->engineModel);
}

void analyseCurrentHand()
{
    Module1::Description_Or_Report();
    detail::handAnalysed = false;
    if (isTutorEligible()) {
        Module_Count::COUNT_HANDANALYSIS();
        detail::handAnalysed = Module_Count::C_Analysed;
    } else {
        Module_Count::Textize_5Cards();
        Module_Count::Generate_Index();
    }
}

}  // namespace play
