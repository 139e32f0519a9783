#pragma once

// The availability table (Engine::Discards): which dealt cards the hold
// being counted throws away, with their totals per rank and per suit.
// Prepare_DB / Prepare_J2 enter a new dealt hand with every card thrown
// away; holdPositions moves held cards in and out between holds.

#include "engine/engine_state.h"

#include <bit>

namespace Module_Count {

// The dealt hand of the engine (D, E) entered with every card thrown away.
void Prepare_J2(Engine& e);
// The same for the joker-free models: a hand without the joker leaves the
// joker's cell and total at 0.
void Prepare_DB(Engine& e);

}  // namespace Module_Count

namespace engine::detail {

// Marks the dealt card of position p thrown away, or held (taken out). A
// dealt joker (suit 5) sits in its own cell and suit total, never in a rank
// total.
inline void markThrownCard(Module_Count::Engine& e, int p)
{
    const int r = e.D[p], s = e.E[p];
    e.Discards[r][s] = 1;
    if (s != 5)
        ++e.Discards[r][0];
    ++e.Discards[0][s];
}

inline void markHeldCard(Module_Count::Engine& e, int p)
{
    const int r = e.D[p], s = e.E[p];
    e.Discards[r][s] = 0;
    if (s != 5)
        --e.Discards[r][0];
    --e.Discards[0][s];
}

// Brings the table to the hold whose held positions are `mask`, moving only
// the cards that differ from the previous hold.
inline void holdPositions(Module_Count::Engine& e, unsigned mask)
{
    unsigned change = mask ^ e.heldMask;
    while (change != 0) {
        const int bit = std::countr_zero(change);
        change &= change - 1;
        if (mask & (1u << bit))
            markHeldCard(e, bit + 1);
        else
            markThrownCard(e, bit + 1);
    }
    e.heldMask = mask;
}

}  // namespace engine::detail
