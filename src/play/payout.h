#pragma once

namespace Module1 {

// Pays the pending win (status 3) into the credits, keeps the best-win
// records, restores the game's rules and ends in status 0. Run by the
// collect step and by the steps that produce a win above N_DoubleMax.
void Payout_Game();

}  // namespace Module1
