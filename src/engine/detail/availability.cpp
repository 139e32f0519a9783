// The availability table Discards: which dealt cards the hold being counted
// throws away, with their totals per rank and per suit.

#include "engine/detail/availability.h"

namespace Module_Count {

void Prepare_J2(Engine& e)
{
    auto& discards = e.Discards;
    for (int s = 0; s <= 5; ++s)
        discards[0][s] = 0;
    for (int r = 1; r <= 13; ++r)
        discards[r][0] = 0;
    // Only the previous hand's cells can be set: clearing them empties the table.
    for (int i = 1; i <= 5; ++i)
        discards[e.prehand_D[i]][e.prehand_E[i]] = 0;
    discards[0][0] = 0;
    for (int i = 1; i <= 5; ++i) {
        e.prehand_D[i] = e.D[i];
        e.prehand_E[i] = e.E[i];
        engine::detail::markThrownCard(e, i);
    }
    e.heldMask = 0;
}

void Prepare_DB(Engine& e) { Prepare_J2(e); }

}  // namespace Module_Count
