#pragma once

// The simulators on the live game: the table they play, and everything a
// run holds for its whole length. This file and simulator_link.cpp are the
// only places of the simulators that touch the game's module state.

#include "play/event_pacing.h"
#include "tools/session_runs.h"

#include <memory>

namespace tools {

// The game in force, played by the play controller's automatic game.
class LiveTable final : public SessionTable {
public:
    bool playGame() override;
    int credits() override;
    int wager() override;
    // The return of the game in force as the automatic game plays it
    // (automaticGameReturn()); 0 for a game the engine does not analyse.
    double returnFigure() override;
};

// A run reads the clock on every eighth yield of its games (at their pace a
// reading costs more than once per game is worth), and lets the events run
// at the latest after 65536 yields.
inline constexpr play::EventPacing kSimulatorPacing{8, 65536};

// Whether a simulator may start now: no step runs, no cards wait in the
// hold phase or the double-up pick, and the game is one the engine analyses.
bool canStartSimulator();

// One run of a simulator, for its whole length: the busy flag (a pending
// win collected, an undealt wager returned), Very Fast on with no game shown
// on the table, the engine's decision table, and an event pump that lets
// events run about every 16 ms instead of on every game. At its end Very Fast is off, whatever it
// was, and the game counter and the credits are redrawn.
class SimulatorSession {
public:
    explicit SimulatorSession(play::EventPacing pacing = kSimulatorPacing);
    ~SimulatorSession();
    SimulatorSession(const SimulatorSession&) = delete;
    SimulatorSession& operator=(const SimulatorSession&) = delete;

    // False when the run may not start (canStartSimulator() was false);
    // nothing was changed then.
    explicit operator bool() const;

    // Ctrl as last seen when the events ran (cheap: for every game).
    bool stopKeyHeld() const;
    // Ctrl now (for every sample).
    bool stopKeyHeldNow();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// A run's observer on the live game: the events run when the session's
// pump lets them, Ctrl is the key that breaks, and a break is announced
// with "Breaked by user.". The window adds the drawing of each sample.
class LiveRunObserver : public RunObserver {
public:
    explicit LiveRunObserver(SimulatorSession& session) : session_(session) {}
    void afterGame() override;
    StopRequest stopRequest() override;
    StopRequest stopRequestAfterSample() override;
    void runBroken() override;
    // The window is closing: the run ends after the current game.
    void requestClose() { closing_ = true; }

private:
    SimulatorSession& session_;
    bool closing_ = false;
};

}  // namespace tools
