#pragma once

// A seeded random driver of the play controller and the main window's
// commands. It plays long random sequences of every entry point: the table
// controls, each from every input that reaches it (the control itself, a
// click, the control palette, a key), the Return key, Auto Play's tick and
// its timer, the card toggles, the automatic game and its sessions, Auto
// Fast and Very Fast, the game switch and every menu command; and while a
// step runs it calls back into the table at random from the ports and the
// event pump, as the windows, the menus and the timers of the program can.
// After every action it checks, against a model of its own written from
// the rules of the table rather than read from the code under test:
//   - the credits against a ledger: bets, and the pays of the hands and
//     double-up rounds actually played, a hand priced under the game's own
//     rules, a round by the double-up's special-odds tables;
//   - the game status, the wager, the last wager, the game counter and the
//     win the action must leave;
//   - the double-up's bookkeeping: its round counter, the win it started
//     from, the stake, the plain win of the next round, the class of the
//     player's five cards and the dealer's deck;
//   - the menus: which items are enabled for the facts of the moment, and
//     that a command they refuse changes nothing;
//   - the options the menu commands switch, as the program's state holds
//     them, and the check marks a command shows for them (only those);
//   - that no step ran inside another, and the busy flag.
// It stops at the first fault and reports it with the actions that led to it.

#include "reentrant_ports.h"

#include "support/fake_platform.h"

#include "play/commands/command_ports.h"
#include "play/commands/window_seams.h"
#include "play/menu_item.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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
        long fastRuns = 0;       // Auto Fast and Very Fast runs with a game
        long fastGames = 0;      // the games of those runs
        long commands = 0;       // menu commands run
        long refusedInside = 0;  // calls refused because a step ran

        Tally& operator+=(const Tally& o)
        {
            actions += o.actions;
            callbacks += o.callbacks;
            hands += o.hands;
            automatic += o.automatic;
            rounds += o.rounds;
            sessions += o.sessions;
            fastRuns += o.fastRuns;
            fastGames += o.fastGames;
            commands += o.commands;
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
        AutoPlayTimer,
        FastPlay,
        MenuCommand,
        Count
    };

    // The input an action comes from: the table's routine itself, a click
    // on the main window, a button of a palette, a key.
    enum class Route { Control, Click, Palette, Key };

private:
    struct State;
    struct Pick {
        explicit Pick(Action a) : action(a) {}
        Action action;
        Route route = Route::Control;
        int arg = 0;                         // the card of a toggle, the game of a switch
        std::optional<play::MenuItem> item;  // the menu item of a command
        bool keyDown = true;                 // a command key: still down when its event is handled
    };

    // Windows that the commands open; which the program has is drawn for
    // each sequence.
    class Seams final : public play::commands::WindowSeams {
    public:
        play::commands::Opener Window_Detail() override { return opener(0); }
        play::commands::Opener Window_Freq() override { return opener(1); }
        play::commands::Opener Dialog_Records() override { return opener(2); }
        play::commands::Opener Dialog_Preferences() override { return opener(3); }
        play::commands::Opener Dialog_SelectBack() override { return opener(4); }
        play::commands::Opener Window_Paytable() override { return opener(5); }
        play::commands::Opener Dialog_SetCredits() override { return opener(6); }
        play::commands::Opener Window_Short() override { return opener(7); }
        play::commands::Opener Window_Bankrupt() override { return opener(8); }
        play::commands::Opener Window_Statics() override { return opener(9); }
        play::commands::Opener Window_Promotion() override { return opener(10); }
        play::commands::Opener Window_SoundTest() override { return opener(11); }
        play::commands::Opener window_About() override { return opener(12); }
        play::commands::Opener Cardpalette() override { return opener(13); }

        std::array<bool, 14> present{};
        std::array<long, 14> opened{};

    private:
        play::commands::Opener opener(int w)
        {
            if (!present[static_cast<std::size_t>(w)])
                return {};
            return [this, w] { ++opened[static_cast<std::size_t>(w)]; };
        }
    };

    void callback() override;

    void act(Pick p);
    void actInside(Pick p);
    bool invoke(const Pick& p);
    bool step(bool (*entry)());
    template <typename F>
    bool guardedCall(F f);
    void runSession();
    void runFastPlay();
    void account(const Pick& p, bool ran, const State& before, const State& after);
    void expectTable(const Pick& p, const State& before, const State& after);
    void expectCommand(const Pick& p, const State& before, const State& after);
    void check(const State& s, const std::string& where);
    void checkHandRules(const std::string& where);
    void checkMenus(const State& s, const std::string& where);
    int playedWin(bool automatic, const State& before, const State& after);
    bool tutorEligible() const;
    State snapshot() const;

    Pick pickAction(int status);
    Pick pickInside();
    Pick completed(Action a);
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
    Seams seams_;
    play::commands::CommandPorts previousCommandPorts_;

    long long ledger_ = 0;  // credits plus what the table holds, as it should be
    double handsCounted_ = 0;
    int callDepth_ = 0;  // steps of the controller running
    int nested_ = 0;     // callbacks acting now
    int quiet_ = 0;      // calls that are not steps: callbacks do not act
    bool spaceHeld_ = false;
    bool sessionIdle_ = false;  // a session's loop between its games
    bool sessionOpen_ = false;
    bool fastRunning_ = false;      // Auto Fast or Very Fast runs: callbacks may stop it
    bool automaticNow_ = false;     // an automatic game the driver asked for runs
    long fastStopIn_ = 0;           // callbacks of the run before Ctrl is pressed
    double reentry_ = 0.05;         // chance that a callback acts
    long callbacksThisAction_ = 0;  // a count-up runs this long before space is pressed
    std::string failure_;
    std::deque<std::string> trace_;
    Tally tally_;
};

// Plays `actions` actions of game `kind` from each seed in turn and sums
// what the sequences reached. The first fault fails the running test,
// naming its seed, and ends the sequences.
RandomDriver::Tally playSequences(int kind, const std::vector<std::uint64_t>& seeds, int actions);

// Every game kind of the catalogue, for the tests that run in each game.
std::vector<int> allGameKinds();

}  // namespace play_test
