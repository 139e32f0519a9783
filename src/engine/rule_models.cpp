// Installing the engine rule models from their records.

#include "engine/rule_models.h"

namespace Module_Count {

namespace {

// Overwrites categories 1..count, and with them every multiplier, which is reset to 1.0. Entries
// above count are left as they were. So are the joker columns and C_N_HandswithReturn_J for models
// without a joker, and qualifiedquads for models without qualified ranks.
void install(Engine& e, const engine::ModelRecord& model)
{
    e.C_RuleName = model.label;
    static_cast<ModelFlags&>(e) = model.flags;
    const engine::ModelCategories& categories = model.categories;
    for (int k = 1; k <= categories.count; ++k) {
        e.C_RH[k] = categories.of[k].code;
        e.C_RHO[k] = categories.of[k].pay;
        e.C_RHOM[k] = 1.0;
        e.Inv_C[k] = categories.of[k].column;
    }
    e.C_N_HandswithReturn = categories.count;
    if (model.oneJoker()) {
        for (int k = 1; k <= model.jokerColumns.count; ++k)
            e.Inv_C_J[k] = model.jokerColumns.of[k];
        // "Joker Alone", the category before "nothing", closes the joker rows.
        e.C_N_HandswithReturn_J = e.C_N_HandswithReturn - 1;
    }
    if (model.qualified[0] != 0)
        for (int i = 0; i < 3; ++i)
            e.qualifiedquads[i + 1] = model.qualified[i];
    e.C_InstalledModel = model.number;
}

// Serves only the named setters below, each passing a number that has a record in the catalogue.
void installNumber(Engine& e, rules::EngineModel number) { install(e, *engine::findModel(number)); }

}  // namespace

// Model numbers are read from C_gamekind, so it must be set before the call.
void Set_Rule(Engine& e)
{
    // A number without a model leaves the installed one.
    if (const engine::ModelRecord* model = engine::findModel(e.C_gamekind))
        install(e, *model);
}

void Set_Rules_JB(Engine& e) { installNumber(e, rules::engine_model::JacksOrBetter); }
void Set_Rules_KB(Engine& e) { installNumber(e, rules::engine_model::KingsOrBetter); }
void Set_Rules_DB(Engine& e) { installNumber(e, rules::engine_model::DoubleBonus); }
void Set_Rules_DDB(Engine& e) { installNumber(e, rules::engine_model::DoubleDoubleBonus); }
void Set_Rules_DDJ(Engine& e) { installNumber(e, rules::engine_model::DoubleDoubleJackpot); }
void Set_Rules_TBK(Engine& e) { installNumber(e, rules::engine_model::TripleDoubleBonus); }
void Set_Rules_RXJ(Engine& e) { installNumber(e, rules::engine_model::RankedJacks); }
void Set_Rules_RXK(Engine& e) { installNumber(e, rules::engine_model::RankedKings); }
void Set_Rules_JW(Engine& e) { installNumber(e, rules::engine_model::JokerWild); }
void Set_Rules_JWX(Engine& e) { installNumber(e, rules::engine_model::JokerWildDeluxe); }
void Set_Rules_A8(Engine& e) { installNumber(e, rules::engine_model::AcesAndEights); }
void Set_Rules_96(Engine& e) { installNumber(e, rules::engine_model::NinesAndSixes); }

bool isEngineModel(int model) { return engine::findModel(model) != nullptr; }

bool isOneJokerModel(int model)
{
    const engine::ModelRecord* record = engine::findModel(model);
    return record && record->oneJoker();
}

// The order matters: Set_Rule overwrites C_RHO and C_RHOM, and qualifiedquads for qualified-quads
// models. The game's ranks, pays and multipliers are therefore copied after it, or they would be
// lost.
void installModel(Engine& e, const Shared& game)
{
    e.C_gamekind = game.C_gamekind;
    Set_Rule(e);
    e.qualifiedquads = game.qualifiedquads;
    e.C_RHO = game.C_RHO;
    e.C_RHOM = game.C_RHOM;
}

}  // namespace Module_Count

namespace engine {

// C_InstalledModel is set only by install, so this reflects the last successful install.
const ModelRecord* installedModel(const Module_Count::Engine& e) { return findModel(e.C_InstalledModel); }

}  // namespace engine
