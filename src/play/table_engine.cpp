#include "play/table_engine.h"

#include "engine/hand_analysis.h"
#include "engine/hold_pictures.h"
#include "engine/rule_models.h"
#include "rules/count_shared.h"

#include <cstddef>
#include <cstring>

namespace play {

namespace {

// The pays and their multipliers lie side by side in the shared state and
// in the engine: one comparison covers both.
constexpr std::size_t kPaysBytes = sizeof(Module_Count::Shared::C_RHO) + sizeof(Module_Count::Shared::C_RHOM);
static_assert(offsetof(Module_Count::Shared, C_RHOM)
              == offsetof(Module_Count::Shared, C_RHO) + sizeof(Module_Count::Shared::C_RHO));

// The hand and the model the game in force asks for, handed to the engine.
// A model already installed keeps its tables; its pays are taken afresh.
void takeHandAndModel(Module_Count::Engine& e)
{
    const Module_Count::Shared& game = Module_Count::shared();
    if (e.C_gamekind == game.C_gamekind && e.C_InstalledModel == game.C_gamekind) {
        e.qualifiedquads = game.qualifiedquads;
        // Unchanged from deal to deal but after an edit; a comparison costs
        // less than the copy.
        if (std::memcmp(e.C_RHO.data(), game.C_RHO.data(), kPaysBytes) != 0) {
            e.C_RHO = game.C_RHO;
            e.C_RHOM = game.C_RHOM;
        }
    } else {
        Module_Count::installModel(e, game);
    }
    e.D_Cards = game.D_Cards;
}

// The table's engine and its decision table, for the whole run of the
// program. Made before main() runs: the accessors are asked several times
// in every game, and an object made on first use would be tested for every
// time. Their constructors read no other object made before main().
Module_Count::Engine theEngine;
engine::AnalysisCache theDecisions;

}  // namespace

Module_Count::Engine& tableEngine() { return theEngine; }

engine::AnalysisCache& tableDecisions() { return theDecisions; }

void analyseOnTable()
{
    Module_Count::Engine& e = tableEngine();
    // A decision from the table is made whole first, so that it cannot
    // overwrite this analysis later.
    tableDecisions().complete();
    takeHandAndModel(e);
    Module_Count::COUNT_HANDANALYSIS(e);
}

void analyseDealtOnTable()
{
    Module_Count::Engine& e = tableEngine();
    takeHandAndModel(e);
    tableDecisions().analyse(e);
}

void prepareDealtOnTable() { tableDecisions().prepare(Module_Count::shared().D_Cards); }

void describeOnTable()
{
    Module_Count::Engine& e = tableEngine();
    tableDecisions().complete();
    e.D_Cards = Module_Count::shared().D_Cards;
    Module_Count::Textize_5Cards(e);
    Module_Count::Generate_Index(e);
}

}  // namespace play
