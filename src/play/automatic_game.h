#pragma once

namespace Module1 {

// One whole hand at one credit, holding the engine's best hold, paid at
// once; shown as AutoFast / VeryFast ask. Runs inside a
// play::AutomaticSession, or on its own while no step runs. A pending win or
// an undealt wager is settled first; with cards in the hold phase or a
// double-up pick open (status 2 or 4) it refuses and returns false.
bool Play_1Game();

}  // namespace Module1
