#pragma once

// One step at a time. The table's inputs arrive from the event loop, which
// keeps running inside every timed wait of a step; without a guard a click
// could start a second step on the state the first one is changing. Every
// entry point of the controller therefore starts only while no step runs
// (Module_Count::F_Game_Busy clear), sets the flag for its whole run and
// clears it at its end. The commands of other layers that change the game,
// the credits or the rules take a StepGuard the same way.

#include <memory>

namespace play {

class StepGuard {
public:
    StepGuard();
    ~StepGuard();
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

    // False when a step was already running: the caller must do nothing.
    explicit operator bool() const { return owns_; }

private:
    bool owns_;
};

// Whether the command that switches the game may run now: no step runs, and
// no cards are in the hold phase (status 2) or the double-up pick (status 4).
bool canChangeGame();

// Whether Auto Fast, Very Fast or a simulator may start now: as
// canChangeGame(), and the game is one the engine analyses (their hold is
// the engine's best hold).
bool canStartAutomaticPlay();

// Before a game switch: collects a pending win and returns a wager that has
// not been dealt, so that the switch loses no credits. False (and nothing
// done) when canChangeGame() is false.
bool Prepare_GameChange();

// When the program quits: the hand is settled so that nothing won or
// wagered is lost. As before a game switch, a pending win is collected and
// an undealt wager returned; a double-or-nothing round that waits for its
// pick is called off and the win at stake collected, as Collect would have
// paid it just before the round began. Nothing is done while a step runs.
void settleHandForQuit();

// The run of Auto Fast, Very Fast or a simulator. Constructed when the run
// starts: when canStartAutomaticPlay() holds, it takes the busy flag for the
// whole run, collects a pending win, returns an undealt wager and, when a
// double-up belongs to the hand, loads the game afresh (rules and factory
// pays) and puts the pay table back. Inactive otherwise. Between the games
// of the run the caller polls the keys and calls Module1::Play_1Game(); the
// session admits it only once the hand it found is settled, so a call from
// an event handler during that settling is refused like any other.
// The simulators' runs show no game on the table (ShowGames::Never): at
// their pace a win shown with its reveals would stop the run for seconds
// many times a minute.
//
// The session's games take the engine's decisions from its decision table
// (play::tableDecisions()): the best hold of a deal seen before in another
// suit costs a look into the table instead of the whole analysis. The rest
// of the analysis of the last hand, which the tutor's windows and the table
// read, is worked out before the event loop runs events and when the
// session ends.
enum class ShowGames { AsTheModeSays, Never };

class AutomaticSession {
public:
    explicit AutomaticSession(ShowGames show = ShowGames::AsTheModeSays);
    ~AutomaticSession();
    AutomaticSession(const AutomaticSession&) = delete;
    AutomaticSession& operator=(const AutomaticSession&) = delete;

    explicit operator bool() const { return active_; }

private:
    struct Decisions;
    bool active_ = false;
    bool quiet_ = false;
    std::unique_ptr<Decisions> decisions_;
};

// The end of a run of Auto Fast, Very Fast or a simulator, once its session
// has ended and the fast modes are off. Few of the run's games were shown
// (Very Fast shows the rare big win, a simulator none), so the table would
// keep the pay table, meters and texts of some game long before the end, or
// of the hand played before the run: it shows the state the run left. The
// run's last hand, when the run did not show it, is put on the table as a
// shown game leaves it: its cards face up, "HELD" over the cards held, the
// tutor's box and marks for it. The pay table is drawn afresh with the
// column of the last game's wager and, when that hand pays, its row lit;
// then the game counter, the meters (the win "WON" when there is one), the
// message strip and the instruction line.
void showTableAfterRun();

}  // namespace play
