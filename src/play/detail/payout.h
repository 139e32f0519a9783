#pragma once

// Paying a pending win into the credits (play/payout.cpp).

namespace play::detail {

// Counts the pending win up into the credits on the meters.
void countUp();
// Pays the pending win into the credits: at once at payout speed 0, else
// counted up, after the over-the-limit word for a win above N_DoubleMax.
void payWinIntoCredits();

}  // namespace play::detail
