/*
 * Installs a game kind's rules as the program does, then puts the rule model and pays those rules
 * ask for into the given engine, and reports whether that model took.
 */
#include "probe/game_engine.h"

#include "engine/rule_models.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

namespace probe {

bool setUpGameEngine(int kind, Module_Count::Engine& e)
{
    const rules::GameRecord* game = rules::findGame(kind);
    if (game == nullptr || !Module_Count::isEngineModel(game->engineModel))
        return false;
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    Module_Count::installModel(e, Module_Count::shared());
    // Succeeds only when the model now installed is the one named in the game's record.
    return e.C_InstalledModel == game->engineModel;
}

}  // namespace probe
