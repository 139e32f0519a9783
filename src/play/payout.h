#pragma once

namespace Module1 {

// Collects the pending win: pays it into the credits, keeps the best-win
// records, restores the game's rules and ends in status 0. Like every entry
// point it runs only while no step runs, and only with a win pending
// (status 3); otherwise it does nothing.
void Payout_Game();

}  // namespace Module1
