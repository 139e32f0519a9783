// The availability table Discards: which dealt cards the hold being counted
// throws away, with their totals per rank and per suit.

#include "engine/availability.h"

#include "engine/engine.h"

#include <bit>

namespace Module_Count {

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
        markThrownCard(i);
    }
    engine::g_heldMask = 0;
}

// The joker-free preparation is the same: a hand without the joker leaves
// the joker's cell and total at 0.
void Prepare_DB() { Prepare_J2(); }

}  // namespace Module_Count

