#include "engine/counters/default_families.h"

#include "engine/counters/closed_form_family.h"

namespace engine {

std::unique_ptr<CounterFamily> makeCounterFamily(Family family)
{
    switch (family) {
    case Family::Base:
    case Family::Kicker:
    case Family::QualifiedQuads:
    case Family::NinesAndSixes: return std::make_unique<counters::ClosedFormFamily>(family);
    case Family::OneJoker: return nullptr;
    }
    return nullptr;
}

}  // namespace engine
