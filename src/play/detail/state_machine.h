#pragma once

// The steps of the state machine that other parts of the controller run
// (all with the busy flag held).

namespace play::detail {

void runStep();    // the frame and the step of the current status
void wagerStep();  // status 0
// Collects a pending win, returns an undealt wager.
void settlePendingHand();

}  // namespace play::detail
