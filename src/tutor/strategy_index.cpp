/*
 * Converts between hold flags and the engine's strategy numbering through the engine's lookup
 * tables, by way of a five-bit position mask.
 */
#include "tutor/strategy_index.h"

#include "engine/hold_index.h"

namespace tutor {

int strategyIndexOf(const HoldFlags& held)
{
    unsigned mask = 0;
    for (int p = 0; p < 5; ++p)
        if (held[p])
            mask |= 1u << p;
    return engine::kStrategyOfMask[mask];
}

bool holdsPosition(int strategy, int position)
{
    if (strategy < 0 || strategy > 31 || position < 0 || position > 4)
        return false;
    return (engine::kHolds[strategy].mask >> position) & 1u;
}

HoldFlags heldPositions(int strategy)
{
    HoldFlags held{};
    for (int p = 0; p < 5; ++p)
        held[p] = holdsPosition(strategy, p);
    return held;
}

}  // namespace tutor
