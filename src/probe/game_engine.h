#pragma once

// The probe's engine for a game kind: the game's rules installed as the
// program installs them, factory pays included, and the engine rule model
// and pays the game asks for installed into an engine.

#include "engine/engine_state.h"

namespace probe {

// False, with the engine untouched, for a kind whose rules install no
// engine rule model.
bool setUpGameEngine(int kind, Module_Count::Engine& e);

}  // namespace probe
