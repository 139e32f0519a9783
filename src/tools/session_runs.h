#pragma once

// The two simulators' runs, apart from any window: the short-session
// analysis (the return of sessions of a fixed number of games) and the
// bankruptcy analysis (how many games a bankroll lasts). Each plays the
// table's automatic game through SessionTable and reports through
// RunObserver, so that it runs the same on the live game and on a fake.

#include "tools/histogram.h"
#include "tools/simulator_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// What a run needs of the game.
class SessionTable {
public:
    virtual ~SessionTable() = default;
    // One whole automatic game at one credit. False when the game refuses
    // to play; the run then ends.
    virtual bool playGame() = 0;
    virtual int credits() = 0;
    // The wager of the game just played.
    virtual int wager() = 0;
    // The game's theoretical return per credit, read before every sample of
    // the bankruptcy analysis: below 1 a sample lasts until the bankroll is
    // lost, otherwise until the credits first exceed their value at its start.
    virtual double returnFigure() { return 0.0; }
};

// Why a run should stop now.
enum class StopRequest {
    None,
    Key,    // Ctrl held: the run breaks with a message
    Close,  // the window is closing: the run ends quietly
};

// What a run needs of its window and of the event loop.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // After every game: lets the event loop run now and then.
    virtual void afterGame() = 0;
    // Polled after every game of a bankruptcy sample: the current sample
    // ends. Polled after every game of a short session too, where only a
    // close ends the run there and then.
    virtual StopRequest stopRequest() = 0;
    // Polled after every sample: the run ends.
    virtual StopRequest stopRequestAfterSample() { return stopRequest(); }
    // A sample has been counted: the chart and the progress are redrawn.
    virtual void sampleTaken(const Histogram& histogram) = 0;
    // The run breaks at the player's request ("Breaked by user.").
    virtual void runBroken() = 0;
};

struct RunResult {
    std::int64_t games = 0;
    // Credits paid back per credit bet over the whole run; none without games.
    std::optional<double> grandReturn;
    bool broken = false;   // stopped by the key or by closing
    bool refused = false;  // the game refused to play
    // Bankruptcy samples stopped unfinished at the bound of games a sample
    // may play; each is counted with the games it played.
    std::int64_t samplesStopped = 0;
};

inline constexpr std::string_view kBreakMessage = "Breaked by user.";

// The minimum and the maximum of a run as shown (statisticText()). A
// sample stopped at the bound would have lasted longer than it shows: a
// figure that is the length of such a sample is marked ">" (the maximum
// when any was stopped, the minimum too when all were).
struct ExtremeTexts {
    std::string minimum;
    std::string maximum;
};
ExtremeTexts extremeTexts(const Histogram& histogram, const RunResult& result);

// What the player is told after a bankruptcy run whose result counts
// `stopped` samples stopped at the bound of `settings` (none: nothing).
std::string stoppedSamplesMessage(std::int64_t stopped, const BankruptcySettings& settings);

// Sessions of settings.sessionPeriod games; each sample is the session's
// return per credit bet (1.0: it paid back what it bet). The key is looked
// at once per session, after the session is counted; a close ends the run
// after any game, leaving the unfinished session uncounted.
RunResult runShortSessions(const ShortSessionSettings& settings, SessionTable& table, RunObserver& observer,
                           Histogram& histogram);

// Samples that play until settings.bankroll credits are lost (or, when the
// game returns 1 or more, until the credits first exceed their value at
// the sample's start), or until they have played
// settings.mostGamesPerSample games; each sample is its games in bankrolls.
// The key ends the current sample after any game, and the run after the
// sample.
RunResult runBankruptcy(const BankruptcySettings& settings, SessionTable& table, RunObserver& observer,
                        Histogram& histogram);

}  // namespace tools
