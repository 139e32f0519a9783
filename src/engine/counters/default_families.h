#pragma once

// The counter families of the program, made for each engine.

#include "engine/counter_family.h"

#include <memory>

namespace engine::counters {

// A new counter family of the program for one engine, or nullptr while that
// family has no counters. Each engine owns the families it makes; tests can
// have an engine count with another family (Engine::setCounterFamily).
std::unique_ptr<CounterFamily> makeCounterFamily(Family family);

}  // namespace engine::counters
