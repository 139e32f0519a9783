#pragma once

// State of the play controller that no other layer reads. One object for the
// whole run; `play::detail::controller() = {}` puts it back.

namespace play::detail {

struct Controller {
    // The dealt hand in play was analysed by the table's engine.
    bool handAnalysed = false;
    // An automatic game is running: hold toggles wait until it has ended.
    bool automaticGameRunning = false;
    // Automatic sessions open (the run of a fast mode or a simulator).
    int automaticSessions = 0;
    // Bonus draws made in the hand being played.
    int bonusDraws = 0;
};

// (The object itself; reach it through controller(), which inlines to it.)
extern Controller theController;
inline Controller& controller() { return theController; }

}  // namespace play::detail
