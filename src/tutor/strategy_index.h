#pragma once

// The player's hold as a strategy index, and the card positions a strategy
// index holds. The numbering is the engine's (engine/hold_index.h): 0 holds
// nothing, 1..5 one card, 6..15 two, 16..25 three, 26..30 four, 31 all five,
// each size in lexicographic order of the held positions.

#include <array>

namespace tutor {

// Hold flags of card positions 0..4, left to right; true = held.
using HoldFlags = std::array<bool, 5>;

// The strategy index 0..31 of the held positions.
int strategyIndexOf(const HoldFlags& held);

// Whether strategy index `strategy` (0..31) holds card position `position`
// (0..4). An index or position out of range holds nothing.
bool holdsPosition(int strategy, int position);

// The positions `strategy` holds, as hold flags (all false out of range).
HoldFlags heldPositions(int strategy);

}  // namespace tutor
