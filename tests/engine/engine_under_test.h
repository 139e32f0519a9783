#pragma once

// The engine the engine tests work on, with every part of the engine they
// reach into.

#include "engine/detail/availability.h"
#include "engine/detail/classifiers.h"
#include "engine/detail/counting_frame.h"
#include "engine/detail/hold_order.h"
#include "engine/detail/pricing.h"
#include "engine/engine.h"
#include "engine/return_cycle.h"

namespace engine_test {

// One per test program; an EngineTest starts every test with a fresh one.
inline Module_Count::Engine& eng()
{
    static Module_Count::Engine engine;
    return engine;
}

}  // namespace engine_test
