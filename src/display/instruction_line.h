#pragma once

// The instruction line under the cards: a hint for the game status, some of
// them picked at random on every call.

#include "display/table_state.h"

#include <functional>
#include <string>

namespace display {

// The text for the status in `state`; `draw` gives uniform doubles in
// [0, 1) and is asked only where a hint is chosen at random.
std::string instructionText(const InstructionState& state, const std::function<double()>& draw);

}  // namespace display
