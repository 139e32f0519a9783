#include "engine/counter_family.h"
#include "engine/counters/closed_form_family.h"
#include "engine/joker/one_joker_family.h"

namespace engine {

CounterFamily* defaultCounterFamily(Family family)
{
    static counters::ClosedFormFamily base(Family::Base);
    static counters::ClosedFormFamily kicker(Family::Kicker);
    static counters::ClosedFormFamily qualified(Family::QualifiedQuads);
    static counters::ClosedFormFamily ninesAndSixes(Family::NinesAndSixes);
    static joker::OneJokerFamily oneJoker;
    switch (family) {
    case Family::Base: return &base;
    case Family::Kicker: return &kicker;
    case Family::QualifiedQuads: return &qualified;
    case Family::NinesAndSixes: return &ninesAndSixes;
    case Family::OneJoker: return &oneJoker;
    }
    return nullptr;
}

}  // namespace engine
