#pragma once

// The return of the game in force as the simulators play it: every deal
// held the engine's best way, and every win paid as the automatic game pays
// it at one credit. The bankruptcy analysis chooses its stopping rule by it.

#include <optional>

namespace tools {

// The return per credit bet over every deal of the game in force with its
// pays in force; empty for a game the engine does not analyse. Worked out
// over every deal the first time a game and pays are asked for (about a
// second), then remembered.
std::optional<double> automaticGameReturn();

}  // namespace tools
