/*
 * Makes a new counter object for a family: the four closed-form families share one class told
 * which family it counts, and the one-joker family has its own.
 */
#include "engine/counters/default_families.h"

#include "engine/counters/closed_form_family.h"
#include "engine/joker/one_joker_family.h"

namespace engine::counters {

std::unique_ptr<CounterFamily> makeCounterFamily(Family family)
{
    switch (family) {
    case Family::Base:
    case Family::Kicker:
    case Family::QualifiedQuads:
    case Family::NinesAndSixes: return std::make_unique<ClosedFormFamily>(family);
    case Family::OneJoker: return std::make_unique<joker::OneJokerFamily>();
    }
    // Reached only for a value outside the listed families.
    return nullptr;
}

}  // namespace engine::counters
