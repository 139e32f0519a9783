#include "engine/counter_family.h"

namespace engine {

// No closed-form counters yet.
CounterFamily* defaultCounterFamily(Family)
{
    return nullptr;
}

}  // namespace engine
