#pragma once

// A round of double-or-nothing (play/double/double_round.cpp): the dealer's
// card from a deck without the lowest cards, against the card the player
// picks from five of a second deck, by rank; five cards that make a special
// hand add a bonus. The round stakes and rewrites the pending win, so only
// the state machine runs it: Ctrl_Deal starts it, the pick settles it.

namespace Module_DoubleDown {

// Starts a round from a pending win (status 3 -> 4): the dealer's card face
// up, five face-down cards for the player's pick. Run by Ctrl_Deal.
void DD_Main();
// Settles the round after the pick is revealed. Run by the reveal step.
void DD_Description();
// Calls off a round that waits for its pick (status 4 -> 3): nothing was
// staked yet, so the win is pending again as it was before the round
// began. Run when the program quits, which settles the hand.
void DD_CallOff();

}  // namespace Module_DoubleDown

namespace play::detail {

// Status 4, run by the state machine: once a card has been picked, the
// other four and the pick face up, and the round settled.
void doubleRevealStep();

}  // namespace play::detail
