#pragma once

// Moving held cards in and out of the availability table (Discards) between
// holds. Prepare_DB / Prepare_J2 (engine/engine.h) enter a new dealt hand
// with every card thrown away.

namespace engine {

// Brings the table to the hold whose held positions are `mask` (bit p - 1
// for position p), moving only the cards that differ from the previous hold.
void holdPositions(unsigned mask);

}  // namespace engine
