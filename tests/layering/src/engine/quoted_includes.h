#pragma once

// Quoted includes: the own layer and a lower one are fine, a higher one is
// a fault.

#include "engine/engine.h"
#include "play/machine.h"
#include "rules/game_kind.h"
