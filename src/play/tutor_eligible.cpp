/*
 * True only when N_Jokers is below two, neither bonus draw flag is set, and the game record for
 * gamekind (0 read as 1) names an engine model.
 */
#include "engine/engine.h"
#include "play/game_controls.h"
#include "rules/game_catalogue.h"
#include "rules/module1.h"

namespace play {

bool isTutorEligible()
{
    using namespace Module1;
    if (N_Jokers >= 2 || F_BonusDraw || F_KickerBonusDraw)
        return false;
    const rules::GameRecord* game = rules::findGame(gamekind == 0 ? 1 : gamekind);
    return game && Module_Count::isEngineModel(game->engineModel);
}

}  // namespace play
