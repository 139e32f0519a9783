#pragma once

// The order of the 32 holds and the choice of the best and second hold.

#include "engine/engine_state.h"

namespace Module_Count {

// Order(0..31): the holds by falling return, equal returns with the higher
// strategy index first; also right when a return is not a number.
void Sort_EV(Engine& e);

}  // namespace Module_Count

namespace engine::detail {

// Orders the holds (Sort_EV) and takes the best and the runner-up from the
// order; adds the best hold's chances to F_Count (and F_Count_J). Without
// `order`, the two are found by a scan with the same rule and Order is left
// as it was.
void chooseBestHold(Module_Count::Engine& e, bool oneJoker, bool order = true);

// Adds the chances of the best hold (maxEVstrategy) to F_Count (and
// F_Count_J), from its row of C_Count (C_Count_T and C_Count_Multi).
void addBestChances(Module_Count::Engine& e, bool oneJoker);

}  // namespace engine::detail
