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

namespace play::commands {

enum class FastMode { AutoFast, VeryFast };

// How often a run lets events run: at most once per tick of the platform
// clock, and at the latest after `mostCallsBetween` of the games' own yields
// (a game yields at least once), so that a clock that only moves with the
// events still moves.
struct FastPacing {
    long mostCallsBetween = 4096;
};

// Runs the mode until Ctrl is held (or the main window is asked to close).
// Refused (false, nothing changed) while a step runs, with cards in the hold
// phase or a double-up pick open, or in a game the engine does not analyse.
bool runFastPlay(FastMode mode, FastPacing pacing = {});

bool Option_AutoFast_Action();
bool Option_VeryFast_Action();

// The games the last run played.
long lastRunGames();

}  // namespace play::commands
