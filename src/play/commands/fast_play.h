#pragma once

// Auto Fast Play and Auto Very Fast Play: the program plays the current game
// by itself, whole games at one credit with the engine's best hold, until
// Ctrl is held. Alt held pauses with "Paused by user.". Auto Fast shows
// every game on the table; Very Fast shows only the game counter and the
// instruction line every hundredth game and the wins the settings admit.
//
// A run holds the step guard from its start to its end, pauses included, so
// that no key, click, tick or command acts inside it; a pending win is
// collected and an undealt wager returned before the first game. The run
// lets the window's events run about every 16 ms (each tick of the
// platform clock), not after every game or on every pass of a wait, and
// looks at Ctrl and Alt at those moments; a press of either seen while a
// game runs its reveals is kept and acts after that game.

#include "play/event_pacing.h"

#include <optional>

namespace play::commands {

enum class FastMode { AutoFast, VeryFast };

// A run looks at the clock on every yield of its games, and lets the events
// run at the latest after 4096 yields.
inline constexpr EventPacing kFastPlayPacing{1, 4096};

// Runs the mode until Ctrl is held (or the main window is asked to close)
// and gives the number of games it played. Refused (nothing, and nothing
// changed) while a step runs, with cards in the hold phase or a double-up
// pick open, or in a game the engine does not analyse.
std::optional<long> runFastPlay(FastMode mode, EventPacing pacing = kFastPlayPacing);

bool Option_AutoFast_Action();
bool Option_VeryFast_Action();

}  // namespace play::commands
