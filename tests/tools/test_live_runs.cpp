// The simulators on the live automatic game: what a run holds for its
// length, and seeded runs whose returns agree with the game's exact return.

#include "live_game.h"
#include "support/fake_play_ports.h"
#include "tools/run_observer.h"

#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/state_machine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "tools/module_statics.h"
#include "tools/simulator_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// Jacks or Better 9/6 with the best hold: its exact return, and the standard
// deviation of one game's return.
constexpr double kJacksReturn = 0.99543904;
constexpr double kJacksDeviation = 4.42;

// Every yield reaches the fake event loop, so that a scripted key is seen at once.
constexpr play::EventPacing kEveryYield{1, 1};

using Observer = tools_test::RunObserver;

class LiveRuns : public tools_test::LiveGameTest {};

TEST_F(LiveRuns, ASessionHoldsTheGameForItsWholeRun)
{
    platform::EventPump* before = platform::services().pump;
    Module1::table().VeryFast = false;
    {
        tools::SimulatorSession session(kEveryYield);
        ASSERT_TRUE(session);
        EXPECT_TRUE(Module1::table().F_Game_Busy);
        EXPECT_TRUE(Module1::table().VeryFast);
        EXPECT_NE(platform::services().pump, before);
        EXPECT_FALSE(tools::canStartSimulator());
        tools::SimulatorSession second;
        EXPECT_FALSE(second);  // one run at a time
    }
    EXPECT_FALSE(Module1::table().F_Game_Busy);
    EXPECT_FALSE(Module1::table().VeryFast);
    EXPECT_EQ(platform::services().pump, before);

    Module1::table().VeryFast = true;  // whatever it was before, a run leaves it off
    {
        tools::SimulatorSession session;
    }
    EXPECT_FALSE(Module1::table().VeryFast);
}

TEST_F(LiveRuns, NoRunWithCardsOnTheTableOrInAGameTheEngineDoesNotAnalyse)
{
    Module1::table().GameStatus = Module1::game_status::Dealt;
    EXPECT_FALSE(tools::SimulatorSession());
    EXPECT_FALSE(Module1::table().VeryFast);
    Module1::table().GameStatus = Module1::game_status::Ready;
    setGame(11);  // two jokers
    EXPECT_FALSE(tools::SimulatorSession());
    setGame(1);
    EXPECT_TRUE(tools::SimulatorSession());
}

TEST_F(LiveRuns, APendingWinIsCollectedFirst)
{
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = 40;
    Module1::table().N_Credits = 10;
    {
        tools::SimulatorSession session;
        ASSERT_TRUE(session);
        EXPECT_EQ(Module1::table().N_Credits, 50);
    }
}

// Very Fast shows a royal flush on the table with its reveals; a run of a
// simulator, many times faster, shows none (only its end puts the last
// hand on the table).
TEST_F(LiveRuns, NoGameIsShownOnTheTableDuringARun)
{
    testing_support::FakePlayPorts ports;
    const auto dealRoyalFlush = [&] {
        for (int code : {10, 11, 12, 13, 1, 20, 21, 22, 23, 24, 25, 26, 27})
            platform.random.script.push_back(code / 53.0);
    };
    Module1::table().VeryFast = true;
    dealRoyalFlush();
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::rules().HRank, 10);
    EXPECT_GT(ports.log.countPrefix("Show_Cardi"), 0);

    ports.log.clear();
    const int credits = Module1::table().N_Credits;
    {
        tools::SimulatorSession session;
        ASSERT_TRUE(session);
        dealRoyalFlush();
        ASSERT_TRUE(Module1::Play_1Game());
        EXPECT_EQ(ports.log.countPrefix("Show_Cardi"), 0);
    }
    EXPECT_EQ(Module1::rules().HRank, 10);
    EXPECT_EQ(Module1::table().N_Credits, credits - 1 + 800);
    EXPECT_EQ(ports.log.countPrefix("Show_Cardi"), 5);
}

TEST_F(LiveRuns, TheEndOfARunTakesTheFastModesNoticeOffTheTable)
{
    testing_support::FakePlayPorts ports;
    {
        tools::SimulatorSession session;
        ASSERT_TRUE(session);
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(Module1::Play_1Game());
        ports.log.clear();
    }
    EXPECT_FALSE(Module1::table().VeryFast);
    ASSERT_FALSE(ports.log.lines.empty());
    EXPECT_EQ(ports.log.lines.back(), "Draw_Instruction");
}

// Neither simulator shows its games; when a run ends the table shows the
// state it left (the last hand's cards face up with their HELD marks and
// the tutor's box, the pay table with the one-credit column and the row of
// that hand, the meters, the strip, the instruction line), not the hand
// played by hand before it, and the next bet marks its own column alone.
TEST_F(LiveRuns, WhenARunEndsTheTableShowsTheStateItLeft)
{
    using testing_support::differencesFromTheGame;
    using testing_support::differencesFromTheLastHand;
    using Differences = std::vector<std::string>;
    const auto deal = [&](std::initializer_list<int> codes) {
        for (int code : codes)
            platform.random.script.push_back(code / 53.0);
    };
    for (const bool shortSession : {true, false}) {
        SCOPED_TRACE(shortSession ? "Short Session" : "Bankruptcy");
        tools_test::resetGameState();
        setGame(1);
        testing_support::FakePlayPorts ports;
        Module1::table().N_Credits = 1000;

        // By hand at five credits: four jacks (Js Jd Jc Jh 9s), collected.
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(Module1::Ctrl_1Bet());
        deal({11, 24, 37, 50, 9});
        ASSERT_TRUE(play::Return_Action());
        for (int p = 0; p < 4; ++p)
            Module_DoubleDown::B_SelectToggle(p);
        ASSERT_TRUE(play::Return_Action());
        ASSERT_TRUE(Module1::Ctrl_Collect());
        ASSERT_EQ(Module1::table().N_Win, 125);
        ASSERT_EQ(ports.display.shown.litRows.size(), 1u);

        {
            tools::SimulatorSession session;
            ASSERT_TRUE(session);
            Observer observer(session);
            tools::LiveTable table;
            if (shortSession) {
                // One session of one game that loses: 2s 3d 5c 7h 9s, then Kd Qc 8h Ac 4d.
                deal({2, 16, 31, 46, 9, 26, 38, 47, 27, 17});
                tools::Histogram h(tools::kSessionReturnScale);
                tools::runShortSessions({1, 1}, table, observer, h);
            } else {
                tools::Histogram h(tools::kBankrollScale);
                tools::runBankruptcy({20, 2}, table, observer, h);
            }
        }
        ASSERT_EQ(Module1::table().N_Wager, 1);
        EXPECT_EQ(differencesFromTheGame(ports.display.shown), Differences{});
        EXPECT_EQ(differencesFromTheLastHand(ports.display.shown), Differences{});

        // The next hand by hand bets five again (2s 3d 5c 7h 9s).
        deal({2, 16, 31, 46, 9});
        ASSERT_TRUE(play::Return_Action());
        ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
        EXPECT_EQ(ports.display.shown.markedColumns, (std::map<int, int>{{5, 5}}));
        EXPECT_EQ(ports.display.shown.litRows, std::set<int>{});
        EXPECT_EQ(ports.display.shown.bet, 5);
    }
}

TEST_F(LiveRuns, ShortSessionsReturnWhatTheGameReturns)
{
    reseed(424242);
    tools::SimulatorSession session;
    ASSERT_TRUE(session);
    Observer observer(session);
    tools::Histogram h(tools::kSessionReturnScale);
    tools::LiveTable table;
    const tools::RunResult r = tools::runShortSessions({100, 100}, table, observer, h);
    EXPECT_EQ(r.games, 10000);
    EXPECT_EQ(Module1::table().N_GamePlayed, 10000);
    EXPECT_EQ(h.samples(), 100);
    EXPECT_EQ(observer.samples, 100);
    ASSERT_TRUE(r.grandReturn);
    EXPECT_DOUBLE_EQ(*r.grandReturn, 1.0 + Module1::table().N_Credits / 10000.0);
    EXPECT_NEAR(*r.grandReturn, kJacksReturn, 4 * kJacksDeviation / std::sqrt(10000.0));
    EXPECT_TRUE(platform.messages.messages.empty());
}

TEST_F(LiveRuns, BankruptcyLosesTheBankrollEverySample)
{
    reseed(777);
    Module_Statics::Calc_Originalpo();  // no frequencies known yet: figure 0
    tools::SimulatorSession session;
    ASSERT_TRUE(session);
    Observer observer(session);
    tools::Histogram h(tools::kBankrollScale);
    tools::LiveTable table;
    const tools::RunResult r = tools::runBankruptcy({50, 10}, table, observer, h);
    EXPECT_EQ(Module1::table().N_Credits, -500);
    EXPECT_EQ(h.samples(), 10);
    EXPECT_GE(*h.minimum(), 1.0);
    EXPECT_EQ(r.games, Module1::table().N_GamePlayed);
    EXPECT_DOUBLE_EQ(*r.grandReturn, 1.0 - 500.0 / static_cast<double>(r.games));
    EXPECT_NEAR(*r.grandReturn, kJacksReturn, 4 * kJacksDeviation / std::sqrt(static_cast<double>(r.games)));
}

TEST_F(LiveRuns, CtrlEndsTheSampleAndTheRunWithOneMessage)
{
    reseed(31);
    tools::SimulatorSession session(kEveryYield);
    ASSERT_TRUE(session);
    Observer observer(session);
    tools::Histogram h(tools::kBankrollScale);
    int gamesIntoSeventh = 0;
    observer.onGame = [&] {
        // Held from the third game of the seventh sample.
        if (h.samples() == 6 && ++gamesIntoSeventh == 3)
            platform.keys.commandHeld = true;
    };
    tools::LiveTable table;
    const int before = Module1::table().N_Credits;
    const tools::RunResult r = tools::runBankruptcy({5, 100}, table, observer, h);
    EXPECT_TRUE(r.broken);
    EXPECT_EQ(h.samples(), 7);
    // The key is seen when the events next run: after the next game here.
    EXPECT_LE(gamesIntoSeventh, 4);
    EXPECT_GT(Module1::table().N_Credits, before - 7 * 5);
    EXPECT_EQ(platform.messages.messages, (std::vector<std::string>{"Breaked by user."}));
}

// Holds Ctrl once a run has played `games` games, so that a run that would
// not end by itself ends and fails its test.
void breakAfter(Observer& observer, testing_support::FakePlatform& platform, int games)
{
    observer.onGame = [&platform, games] {
        if (Module1::table().N_GamePlayed >= games)
            platform.keys.commandHeld = true;
    };
}

// The samples' rule follows the return of the game played, whatever the
// bonus-deal statistics last worked out. Their window, opened in
// Multi-times Joker Poker, prices the bonus-deal game at 978.99 % with this
// game's pays; samples that waited for the credits to get ahead in a game
// that returns 88 % never ended.
TEST_F(LiveRuns, TheBonusDealFiguresDoNotChooseTheRule)
{
    reseed(41);
    setGame(41);
    Module_Statics::Set_freq();  // as the bonus-deal window does when it opens
    Module_Statics::Calc_Originalpo();
    ASSERT_NEAR(Module_Statics::returnFigure(), 9.789899, 1e-6);
    tools::LiveTable table;
    EXPECT_NEAR(table.returnFigure(), 0.8771, 0.0001);

    tools::SimulatorSession session(kEveryYield);
    Observer observer(session);
    breakAfter(observer, platform, 200000);
    tools::Histogram h(tools::kBankrollScale);
    const tools::RunResult r = tools::runBankruptcy({50, 5}, table, observer, h);
    EXPECT_FALSE(r.broken);
    EXPECT_EQ(h.samples(), 5);
    EXPECT_EQ(Module1::table().N_Credits, -250);  // the bankroll rule: each sample lost 50
    EXPECT_EQ(r.samplesStopped, 0);
}

// A game that returns more than its bet plays each sample until ahead: the
// bankroll rule would leave a sample without an end whenever the credits
// never fall by a bankroll.
TEST_F(LiveRuns, AGameThatReturnsMoreThanItsBetSamplesUntilAhead)
{
    reseed(5);
    Module1::rules().RHO[3] = 50;  // four of a kind: Jacks or Better at about 105 %
    Module1::Set_C_RHO();
    tools::LiveTable table;
    ASSERT_GT(table.returnFigure(), 1.05);

    tools::SimulatorSession session(kEveryYield);
    Observer observer(session);
    breakAfter(observer, platform, 200000);
    int credits = Module1::table().N_Credits;
    observer.onSample = [&](const tools::Histogram&) {
        EXPECT_GT(Module1::table().N_Credits, credits);
        credits = Module1::table().N_Credits;
    };
    tools::Histogram h(tools::kBankrollScale);
    const tools::RunResult r = tools::runBankruptcy({50, 20}, table, observer, h);
    EXPECT_FALSE(r.broken);
    EXPECT_EQ(h.samples(), 20);
}

}  // namespace
