#pragma once

// Paying a pending win into the credits (play/payout.cpp).

namespace play::detail {

// Counts the pending win up into the credits on the meters.
void countUp();
// Pays the pending win into the credits: at once at payout speed 0, else
// counted up, after the over-the-limit word for a win above N_DoubleMax.
void payWinIntoCredits();
// The payout of the pending win (status 3): the win into the credits, the
// best-win records, the game's own rules back, status 0. For the steps of
// the state machine that end a hand, which hold the busy flag.
void payout();

}  // namespace play::detail
