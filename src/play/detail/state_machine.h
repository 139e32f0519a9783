#pragma once

// The steps of the state machine that other parts of the controller run
// (all with the busy flag held).

namespace play::detail {

void runStep();    // the frame and the step of the current status
void wagerStep();  // status 0; nothing when the credits cannot pay the bet
// What the wager step bets: the last wager, held to 1..the maximum bet.
int lastWagerBet();
// Collects a pending win, returns an undealt wager.
void settlePendingHand();
// A new hand after a double-or-nothing game that belonged to the last one
// (Ride, Max, the automatic game): the game's own rules and the pay table
// back in place of the double-up's.
void leaveDoubleGame();

}  // namespace play::detail
