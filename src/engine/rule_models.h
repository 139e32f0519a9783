#pragma once

// Installing an engine rule model (engine/model_catalogue.h) into an engine,
// with the pays a game asks for.

#include "engine/engine_state.h"
#include "engine/model_catalogue.h"
#include "rules/count_shared.h"

namespace Module_Count {

// Installs the model whose number stands in C_gamekind: label, flags,
// categories with their factory pays (C_RHOM 1.0), columns, joker columns
// and qualified ranks, and C_InstalledModel. A number without a model
// changes nothing.
void Set_Rule(Engine& e);

// The model setters, one per model (what Set_Rule runs).
void Set_Rules_JB(Engine& e);   // model 1
void Set_Rules_KB(Engine& e);   // model 2
void Set_Rules_DB(Engine& e);   // model 3
void Set_Rules_DDB(Engine& e);  // model 4
void Set_Rules_DDJ(Engine& e);  // model 5
void Set_Rules_TBK(Engine& e);  // model 6
void Set_Rules_RXJ(Engine& e);  // model 12
void Set_Rules_RXK(Engine& e);  // model 13
void Set_Rules_JW(Engine& e);   // model 14
void Set_Rules_JWX(Engine& e);  // model 15
void Set_Rules_A8(Engine& e);   // model 51
void Set_Rules_96(Engine& e);   // model 52

// True for the twelve model numbers Set_Rule knows.
bool isEngineModel(int model);
bool isOneJokerModel(int model);

// What a game asks of the engine, as the game's rules stored it: installs
// its model (Set_Rule), then its qualified ranks, pays and multipliers over
// the model's own, as the game's rule setter leaves them.
void installModel(Engine& e, const Shared& game);

}  // namespace Module_Count

namespace engine {

// The record of the model installed in the engine, or null before any.
const ModelRecord* installedModel(const Module_Count::Engine& e);

}  // namespace engine
