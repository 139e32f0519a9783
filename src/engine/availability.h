#pragma once

// Moving held cards in and out of the availability table (Discards) between
// holds. Prepare_DB / Prepare_J2 (engine/engine.h) enter a new dealt hand
// with every card thrown away.

#include "engine/engine_state.h"

#include <bit>

namespace Module_Count {

// Marks the dealt card of position p thrown away, or held (taken out). A
// dealt joker (suit 5) sits in its own cell and suit total, never in a rank
// total.
inline void markThrownCard(int p)
{
    const int r = D[p], s = E[p];
    Discards[r][s] = 1;
    if (s != 5) ++Discards[r][0];
    ++Discards[0][s];
}

inline void markHeldCard(int p)
{
    const int r = D[p], s = E[p];
    Discards[r][s] = 0;
    if (s != 5) --Discards[r][0];
    --Discards[0][s];
}

}  // namespace Module_Count

namespace engine {

// Positions whose cards the table shows held (bit p - 1 for position p).
inline unsigned g_heldMask = 0;

// Brings the table to the hold whose held positions are `mask`, moving only
// the cards that differ from the previous hold.
inline void holdPositions(unsigned mask)
{
    unsigned change = mask ^ g_heldMask;
    while (change != 0) {
        const int bit = std::countr_zero(change);
        change &= change - 1;
        if (mask & (1u << bit)) Module_Count::markHeldCard(bit + 1);
        else Module_Count::markThrownCard(bit + 1);
    }
    g_heldMask = mask;
}

}  // namespace engine
