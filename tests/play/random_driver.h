#pragma once

// A seeded random driver of the play controller. It plays long random
// sequences of every entry point (the table controls, the Return key, Auto
// Play's tick, the card toggles, the automatic game and its sessions, the
// game switch, the preferences and credit commands), and while a step runs
// it calls back into the controller at random from the ports and the event
// pump, as the windows, the menus and the timers of the program can. After
// every action it checks:
//   - the credits against a ledger of its own: bets, and the pays of the
//     hands and double-up rounds actually played, priced under the game's
//     own rules;
//   - a valid status, with a wager or a win that fits it and a hand in play
//     under the game's own rules;
//   - that no step ran inside another.
// It stops at the first fault and reports it with the actions that led to it.

#include "reentrant_ports.h"

#include "support/fake_platform.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace play_test {

class RandomDriver final : private CallbackListener {
public:
    explicit RandomDriver(std::uint64_t seed);
    ~RandomDriver() override;
    RandomDriver(const RandomDriver&) = delete;
    RandomDriver& operator=(const RandomDriver&) = delete;

    // Plays `actions` actions from a fresh table in game `kind`. The first
    // fault found, with the last actions before it; empty when none.
    std::string play(int kind, int actions);

    // Counts of what the sequences did, to see that they reach everywhere.
    struct Tally {
        long actions = 0;
        long callbacks = 0;      // actions started from a port or the event pump
        long hands = 0;          // hands drawn at the table
        long automatic = 0;      // automatic games
        long rounds = 0;         // double-up rounds settled
        long sessions = 0;       // automatic sessions opened
        long refusedInside = 0;  // calls refused because a step ran

        Tally& operator+=(const Tally& o)
        {
            actions += o.actions;
            callbacks += o.callbacks;
            hands += o.hands;
            automatic += o.automatic;
            rounds += o.rounds;
            sessions += o.sessions;
            refusedInside += o.refusedInside;
            return *this;
        }
    };
    const Tally& tally() const { return tally_; }

    enum class Action {
        BetOne,
        RepeatBet,
        Deal,
        Collect,
        Ride,
        ReturnKey,
        AutoPlayTick,
        PlayGame,
        Toggle,
        AutomaticGame,
        Session,
        GameSwitch,
        PayoutGame,
        Preferences,
        Limits,
        Credits,
        CountersAtTop,
        Keys,
        ClearStatistics,
        Count
    };

private:
    struct State;

    void callback() override;

    void act(Action a);
    void actInside(Action a);
    bool invoke(Action a, int arg);
    bool step(bool (*entry)());
    void runSession();
    void account(Action a, int arg, bool ran, const State& before, const State& after);
    void check(const State& s, const std::string& where);
    void checkHandRules(const std::string& where);
    int playedWin(bool automatic, const State& before, const State& after);

    Action pickAction(int status);
    Action pickInside();
    int pickToggle();
    void setPreferences();
    void setLimits();
    void setCredits();
    void countersAtTop();

    bool chance(double p);
    int below(int n);
    void fail(const std::string& what);
    void note(const std::string& line);

    std::mt19937_64 random_;
    testing_support::FakePlatform platform_;
    ReentrantPorts ports_;

    long long ledger_ = 0;  // credits plus what the table holds, as it should be
    double handsCounted_ = 0;
    int callDepth_ = 0;  // steps of the controller running
    int nested_ = 0;     // callbacks acting now
    int quiet_ = 0;      // calls that are not steps: callbacks do not act
    bool spaceHeld_ = false;
    bool sessionIdle_ = false;  // a session's loop between its games
    bool sessionOpen_ = false;
    double reentry_ = 0.05;         // chance that a callback acts
    long callbacksThisAction_ = 0;  // a count-up runs this long before space is pressed
    std::string failure_;
    std::deque<std::string> trace_;
    Tally tally_;
};

}  // namespace play_test
