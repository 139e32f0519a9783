#pragma once

// State of the play controller that no other layer reads. One object for the
// whole run; `play::detail::controller() = {}` puts it back.

namespace play::detail {

struct Controller {
    // The dealt hand in play was analysed by the table's engine.
    bool handAnalysed = false;
    // An automatic game is running: hold toggles wait until it has ended.
    bool automaticGameRunning = false;
    // Automatic sessions open (the run of a fast mode or a simulator), and
    // those of them that show no game on the table.
    int automaticSessions = 0;
    int quietSessions = 0;
    // Bonus draws made in the hand being played.
    int bonusDraws = 0;
    // The last automatic game of the run under way was not shown: the
    // cards on the table belong to another hand (or are backs).
    bool lastGameUnshown = false;
};

// (The object itself; reach it through controller(), which inlines to it.)
extern Controller theController;
inline Controller& controller() { return theController; }

}  // namespace play::detail
