#include "play/table_engine.h"

#include "engine/hand_analysis.h"
#include "engine/hold_pictures.h"
#include "engine/rule_models.h"
#include "rules/count_shared.h"

namespace play {

namespace {

// The hand and the model the game in force asks for, handed to the engine.
// A model already installed keeps its tables; its pays are taken afresh.
void takeHandAndModel(Module_Count::Engine& e)
{
    const Module_Count::Shared& game = Module_Count::shared();
    if (e.C_gamekind == game.C_gamekind && e.C_InstalledModel == game.C_gamekind) {
        e.qualifiedquads = game.qualifiedquads;
        e.C_RHO = game.C_RHO;
        e.C_RHOM = game.C_RHOM;
    } else {
        Module_Count::installModel(e, game);
    }
    e.D_Cards = game.D_Cards;
}

}  // namespace

Module_Count::Engine& tableEngine()
{
    static Module_Count::Engine engine;
    return engine;
}

void analyseOnTable()
{
    Module_Count::Engine& e = tableEngine();
    takeHandAndModel(e);
    Module_Count::COUNT_HANDANALYSIS(e);
}

void describeOnTable()
{
    Module_Count::Engine& e = tableEngine();
    e.D_Cards = Module_Count::shared().D_Cards;
    Module_Count::Textize_5Cards(e);
    Module_Count::Generate_Index(e);
}

}  // namespace play
