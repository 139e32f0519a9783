// The availability table Discards: which dealt cards the hold being counted
// throws away, with their totals per rank and per suit.

#include "engine/availability.h"

#include "engine/engine.h"

#include <bit>

namespace Module_Count {

namespace {

unsigned g_heldMask = 0;  // positions whose cards are taken out (held)

// A dealt joker (suit 5) sits in its own cell and suit total, never in a
// rank total.
void markThrown(int p)
{
    const int r = D[p], s = E[p];
    Discards[r][s] = 1;
    if (s != 5) ++Discards[r][0];
    ++Discards[0][s];
}

void markHeld(int p)
{
    const int r = D[p], s = E[p];
    Discards[r][s] = 0;
    if (s != 5) --Discards[r][0];
    --Discards[0][s];
}

}  // namespace

void Prepare_J2()
{
    for (int s = 0; s <= 5; ++s) Discards[0][s] = 0;
    for (int r = 1; r <= 13; ++r) Discards[r][0] = 0;
    // Only the previous hand's cells can be set: clearing them empties the table.
    for (int i = 1; i <= 5; ++i) Discards[prehand_D[i]][prehand_E[i]] = 0;
    Discards[0][0] = 0;
    for (int i = 1; i <= 5; ++i) {
        prehand_D[i] = D[i];
        prehand_E[i] = E[i];
        markThrown(i);
    }
    g_heldMask = 0;
}

// The joker-free preparation is the same: a hand without the joker leaves
// the joker's cell and total at 0.
void Prepare_DB() { Prepare_J2(); }

}  // namespace Module_Count

namespace engine {

void holdPositions(unsigned mask)
{
    unsigned change = mask ^ Module_Count::g_heldMask;
    while (change != 0) {
        const int bit = std::countr_zero(change);
        change &= change - 1;
        if (mask & (1u << bit)) Module_Count::markHeld(bit + 1);
        else Module_Count::markThrown(bit + 1);
    }
    Module_Count::g_heldMask = mask;
}

}  // namespace engine
