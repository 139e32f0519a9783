/*
 * Builds every family's own counters when an Engine is made, and resolves which counters a family
 * uses: one a caller installed, the engine's own, or none.
 */
#include "engine/engine_state.h"

#include "engine/counters/default_families.h"

namespace Module_Count {

Engine::Engine()
{
    for (int f = 0; f < kFamilies; ++f)
        own_[f] = engine::counters::makeCounterFamily(static_cast<engine::Family>(f));
}

Engine::~Engine() = default;
Engine::Engine(Engine&&) noexcept = default;
Engine& Engine::operator=(Engine&&) noexcept = default;

engine::CounterFamily* Engine::familyCounters(engine::Family family) const
{
    const int f = static_cast<int>(family);
    // The noCounters() marker turns the family off; a null override falls back to the engine's own
    // counters.
    if (installed_[f] == engine::noCounters())
        return nullptr;
    return installed_[f] ? installed_[f] : own_[f].get();
}

engine::CounterFamily* Engine::counterFamily(engine::Family family) { return familyCounters(family); }

const engine::CounterFamily* Engine::counterFamily(engine::Family family) const { return familyCounters(family); }

void Engine::setCounterFamily(engine::Family family, engine::CounterFamily* counters)
{
    installed_[static_cast<int>(family)] = counters;
}

}  // namespace Module_Count
