#pragma once

// The one place where the one-joker counters meet the engine's state: the
// ranks and suits of the dealt positions, the joker count table they fill
// and the installed model's flag. Everything else they work out from these.

#include "engine/engine_state.h"

#include <array>

namespace engine::joker {

struct EngineAccess {
    const std::array<int, 6>& rank;                    // D: rank 1..13 of dealt positions 1..5
    const std::array<int, 6>& suit;                    // E: suit 1..4, 5 for the joker
    std::array<std::array<int, 31>, 33>& jokerCounts;  // C_Count_J
    bool fourOfAKindByGroup;                           // F_BonusQuads
};

// The state of the engine being counted for, as it stands now.
inline EngineAccess engineAccess(Module_Count::Engine& e) { return {e.D, e.E, e.C_Count_J, e.F_BonusQuads}; }

}  // namespace engine::joker
