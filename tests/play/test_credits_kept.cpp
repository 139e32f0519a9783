// Sequences in which the credits once went wrong when the table was driven
// hard: money entry points called in the wrong status or from inside a
// step, and limits out of their ranges.

#include "play_fixture.h"
#include "reentrant_ports.h"

#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/limits.h"
#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"

#include <limits>
#include <vector>

namespace play_test {
namespace {

class CreditsKeptTest : public PlayTest {
protected:
    void pending(int win, int credits)
    {
        Module1::table().GameStatus = Module1::game_status::WinPending;
        Module1::table().N_Win = win;
        Module1::table().N_Credits = credits;
    }
};

// Payout_Game pays a pending win once, and only while no step runs.
struct PayoutCall {
    const char* when;
    void (*before)(CreditsKeptTest&);  // what has happened to the pending win of 30 (credits 100)
    bool duringTheCountUp;             // called from an event handler while a collect counts up
    int credits;
    Module1::GameStatusCode status;
};

void PrintTo(const PayoutCall& c, std::ostream* os) { *os << c.when; }

class PayoutCallTest : public CreditsKeptTest, public ::testing::WithParamInterface<PayoutCall> {};

TEST_P(PayoutCallTest, PaysAPendingWinOnceAndOnlyWhileNoStepRuns)
{
    const PayoutCall c = GetParam();
    pending(30, 100);
    Module1::settings().P_PayoutSpeed = 1;
    c.before(*this);
    if (c.duringTheCountUp) {
        bool called = false;
        pump.hook = [&] {
            if (!called) {
                called = true;
                Module1::Payout_Game();
            }
        };
        ASSERT_TRUE(Module1::Ctrl_Collect());
        pump.hook = nullptr;
        EXPECT_TRUE(called);
    } else {
        Module1::Payout_Game();
    }
    EXPECT_EQ(Module1::table().N_Credits, c.credits);
    EXPECT_EQ(Module1::table().GameStatus, c.status);
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, PayoutCallTest,
    ::testing::Values(PayoutCall{"pending", [](CreditsKeptTest&) {}, false, 130, Module1::game_status::Ready},
                      PayoutCall{"collected", [](CreditsKeptTest&) { ASSERT_TRUE(Module1::Ctrl_Collect()); }, false,
                                 130, Module1::game_status::Ready},
                      PayoutCall{"in the hold phase",
                                 [](CreditsKeptTest&) {
                                     Module1::table().GameStatus = Module1::game_status::Dealt;
                                     Module1::table().N_Wager = 1;
                                 },
                                 false, 100, Module1::game_status::Dealt},
                      PayoutCall{"counting up", [](CreditsKeptTest&) {}, true, 130, Module1::game_status::Ready}),
    [](const ::testing::TestParamInfo<PayoutCall>& info) {
        std::string name = info.param.when;
        std::erase(name, ' ');
        return name;
    });

// The automatic game after a double-up lost in the last hand plays under
// the game's own rules: JB pays four kings 25, Aces and Eights four threes
// 25 (not what the double-up's rules, or a table left by another game, make
// of them).
struct LostDoubleCase {
    const char* name;
    std::vector<int> games;  // played in this order before the hand
    const char* automaticHand;
    int credits;
};

void PrintTo(const LostDoubleCase& c, std::ostream* os) { *os << c.name; }

class LostDoubleTest : public CreditsKeptTest, public ::testing::WithParamInterface<LostDoubleCase> {};

TEST_P(LostDoubleTest, TheAutomaticGameGivesTheTableBackToTheGamesRules)
{
    const LostDoubleCase c = GetParam();
    for (int kind : c.games)
        setGame(kind);
    Module1::table().N_Credits = 100;

    // Three jacks for a wager of 1.
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    dealNext("Js Jd 4c 7h 9s Jh 5c 8d");
    ASSERT_TRUE(Module1::Ctrl_Deal());
    holdPositions({0, 1});
    ASSERT_TRUE(Module1::Ctrl_Deal());
    ASSERT_EQ(Module1::table().N_Win, 3);

    // Doubled and lost: a deuce against the dealer's ace.
    randomNext(drawing(cards("As")[0]));
    dealFiveNext("2c 7d 9h Jc 4s");
    ASSERT_TRUE(Module1::Ctrl_Deal());
    Module_DoubleDown::B_SelectToggle(0);
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    ASSERT_EQ(Module1::table().N_Credits, 99);

    dealNext(c.automaticHand);
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Win, 25);
    EXPECT_EQ(Module1::table().N_Credits, c.credits);
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 0);
    EXPECT_EQ(Module1::rules().N_HandswithReturn, Module1::rules().N_HandswithReturn_Main);
    EXPECT_TRUE(log.has("table erase"));  // the double-up's view gives way to the pay table
}

INSTANTIATE_TEST_SUITE_P(
    Games, LostDoubleTest,
    ::testing::Values(LostDoubleCase{"JacksOrBetter", {1}, "Ks Kd Kc Kh 9s", 123},
                      LostDoubleCase{"AcesAndEightsAfterDoubleBonus", {2, 14}, "3s 3d 3c 3h 9s", 123}),
    [](const ::testing::TestParamInfo<LostDoubleCase>& info) { return std::string(info.param.name); });

// A session settles the pending hand before its games; an event handler or
// a port that calls Play_1Game meanwhile is refused, and the win is paid
// once.
enum class CallbackFrom { EventPump, Display };

struct SettleCase {
    const char* name;
    int payoutSpeed;
    CallbackFrom from;
    int win;
    int credits;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class SessionSettleTest : public CreditsKeptTest,
                          public ::testing::WithParamInterface<SettleCase>,
                          public CallbackListener {
protected:
    void callback() override
    {
        if (calls_++ == 0)
            intruderPlayed_ = Module1::Play_1Game();
    }
    int calls_ = 0;
    bool intruderPlayed_ = false;
};

TEST_P(SessionSettleTest, TheSessionPaysThePendingWinOnceBeforeItsGames)
{
    const SettleCase c = GetParam();
    pending(c.win, c.credits);
    Module1::settings().P_PayoutSpeed = c.payoutSpeed;
    dealNext("2c 7d 9h Jc Ks 3d 4s 6h 8c Qs");  // what an intruding game would deal
    ReentrantDisplay display(*this);
    if (c.from == CallbackFrom::Display)
        play::ports::ports().display = &display;
    else
        pump.hook = [this] { callback(); };
    {
        play::AutomaticSession session;
        ASSERT_TRUE(session);
        EXPECT_GT(calls_, 0);
        EXPECT_FALSE(intruderPlayed_);
        EXPECT_EQ(Module1::table().N_Credits, c.credits + c.win);
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
        EXPECT_EQ(Module1::table().N_GamePlayed, 0);
    }
    pump.hook = nullptr;
    play::ports::ports().display = &ports.display;
}

INSTANTIATE_TEST_SUITE_P(Settles, SessionSettleTest,
                         ::testing::Values(SettleCase{"CountUp", 1, CallbackFrom::EventPump, 25, 98},
                                           SettleCase{"DisplayDuringAnImmediatePayout", 0, CallbackFrom::Display, 3,
                                                      100}),
                         [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

constexpr int kTop = std::numeric_limits<int>::max();
constexpr int kFloor = std::numeric_limits<int>::min();

// At the bottom of the credits' range a bet takes what it records or is
// refused: the credits and the wager on the table always add up to the
// credits before, and a game switch gives back no more than was taken.
struct FloorCase {
    const char* what;
    int credits;
    bool (*press)();
    int presses;
    int wager;
    Module1::GameStatusCode status;
};

void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.what; }

class FloorTest : public CreditsKeptTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorTest, ABetTakesWhatItRecordsOrNothing)
{
    const FloorCase c = GetParam();
    Module1::table().N_Credits = c.credits;
    Module1::table().LastWager = 5;
    for (int i = 0; i < c.presses; ++i)
        ASSERT_TRUE(c.press()) << i;
    const Module1::Table& t = Module1::table();
    EXPECT_EQ(t.GameStatus, c.status);
    EXPECT_EQ(t.N_Wager, c.wager);
    EXPECT_EQ(static_cast<long long>(t.N_Credits) + (c.status == Module1::game_status::Ready ? 0 : t.N_Wager),
              c.credits);
    if (c.status == Module1::game_status::Wagered) {
        ASSERT_TRUE(play::Prepare_GameChange());
        EXPECT_EQ(t.N_Credits, c.credits);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bets, FloorTest,
    ::testing::Values(
        FloorCase{"BetOne", kFloor + 2, &Module1::Ctrl_1Bet, 5, 2, Module1::game_status::Wagered},
        FloorCase{"BetOneAtTheFloor", kFloor, &Module1::Ctrl_1Bet, 1, 0, Module1::game_status::Ready},
        FloorCase{"LastWager", kFloor + 4, &Module1::Play_Game, 1, 0, Module1::game_status::Ready},
        FloorCase{"LastWagerJustCovered", kFloor + 5, &Module1::Play_Game, 1, 5, Module1::game_status::Wagered},
        FloorCase{"RepeatBet", kFloor + 4, &Module1::Ctrl_RepeatBet, 1, 0, Module1::game_status::Ready},
        FloorCase{"Max", kFloor + 49, &Module1::Ctrl_Ride, 1, 0, Module1::game_status::Ready},
        FloorCase{"MaxJustCovered", kFloor + 50, &Module1::Ctrl_Ride, 1, 50, Module1::game_status::Dealt}),
    [](const ::testing::TestParamInfo<FloorCase>& info) { return std::string(info.param.what); });

TEST_F(CreditsKeptTest, TheAutomaticGameNeedsItsCreditAtTheFloor)
{
    Module1::table().N_Credits = kFloor;
    EXPECT_FALSE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Credits, kFloor);
    EXPECT_EQ(Module1::table().N_GamePlayed, 0);

    // A pending win collected first pays for it.
    pending(3, kFloor);
    dealNext("2c 7d 9h Jc Ks 3d 4s 6h 8c Qs");
    Module1::table().VeryFast = true;
    EXPECT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Credits, kFloor + 3 - 1 + Module1::table().N_Win);
}

// The table holds the limits to their ranges whatever the settings hold: a
// value outside stands for the default.
struct LimitCase {
    int maxBet, rideMax, doubleMax;     // stored
    int usedBet, usedRide, usedDouble;  // played by
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.maxBet << " " << c.rideMax << " " << c.doubleMax; }

class LimitRangeTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitRangeTest, TheTablePlaysByLimitsInTheirRanges)
{
    const LimitCase c = GetParam();
    resetPlayState();
    Module1::settings().N_MaxBet = c.maxBet;
    Module1::settings().N_RideMax = c.rideMax;
    Module1::settings().N_DoubleMax = c.doubleMax;
    EXPECT_EQ(play::maxBet(), c.usedBet);
    EXPECT_EQ(play::rideMax(), c.usedRide);
    EXPECT_EQ(play::doubleMax(), c.usedDouble);
    resetPlayState();
}

INSTANTIATE_TEST_SUITE_P(Stored, LimitRangeTest,
                         ::testing::Values(LimitCase{50, 500, 5000, 50, 500, 5000}, LimitCase{1, 1, 1, 1, 1, 1},
                                           LimitCase{1000, 10'000'000, 10'000'000, 1000, 10'000'000, 10'000'000},
                                           LimitCase{0, 0, 0, 50, 500, 5000}, LimitCase{-5, -5, -5, 50, 500, 5000},
                                           LimitCase{1001, 10'000'001, 10'000'001, 50, 500, 5000},
                                           LimitCase{kFloor, kTop, kTop, 50, 500, 5000}));

class LimitsHeldTest : public CreditsKeptTest {};

TEST_F(LimitsHeldTest, ARetryKeepsTheDealtHandWithANegativeDoubleMaximum)
{
    Module1::settings().N_DoubleMax = -5;
    Module_StatStrategy::modes().F_StopOnMiss = true;
    ports.tutor.retry = true;
    Module1::table().N_Credits = 100;
    dealNext("Js Jd 4c 7h 9s");
    ASSERT_TRUE(play::Return_Action());
    ASSERT_TRUE(Module1::Ctrl_Deal());  // nothing held: an inferior hold, and the player retries
    EXPECT_TRUE(log.has("tutor Show_StopDialog"));
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(Module1::table().N_Wager, 1);
    EXPECT_EQ(Module1::table().N_Credits, 99);
    EXPECT_EQ(hand(), fiveCards("Js Jd 4c 7h 9s"));
}

TEST_F(LimitsHeldTest, ALostRoundSetsNoRecordWithANegativeDoubleMaximum)
{
    pending(10, 100);
    randomNext(drawing(cards("As")[0]));
    dealFiveNext("2c Kd 4h 8c 6s");
    ASSERT_TRUE(Module1::Ctrl_Deal());
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::DoublePick);
    Module1::settings().N_DoubleMax = -5;
    Module_DoubleDown::B_SelectToggle(0);  // a deuce against the ace
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Credits, 100);
    EXPECT_EQ(Module_Records::records().MaxSucceeds_Doublegame[0], "0");
    EXPECT_EQ(Module_Records::records().MaxWins_Doublegame[0], "0");
    EXPECT_FALSE(log.has("caption WON"));
}

TEST_F(LimitsHeldTest, MaxBetsTheDefaultWithANegativeMaximumBet)
{
    Module1::settings().N_MaxBet = -5;
    Module1::table().N_Credits = 100;
    ASSERT_TRUE(Module1::Ctrl_Ride());
    EXPECT_EQ(Module1::table().N_Wager, 50);
    EXPECT_EQ(Module1::table().LastWager, 50);
    EXPECT_EQ(Module1::table().N_Credits, 50);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
}

// The last wager comes back from the resume file, and stays when the maximum
// bet is lowered: a plain deal bets it within the bets the table takes.
struct LastWagerCase {
    int lastWager;
    int maxBet;
    int wager;
};

void PrintTo(const LastWagerCase& c, std::ostream* os) { *os << c.lastWager << " at most " << c.maxBet; }

class LastWagerTest : public CreditsKeptTest, public ::testing::WithParamInterface<LastWagerCase> {};

TEST_P(LastWagerTest, APlainDealBetsTheLastWagerWithinTheMaximumBet)
{
    const LastWagerCase c = GetParam();
    Module1::table().N_Credits = 100;
    Module1::table().LastWager = c.lastWager;
    Module1::settings().N_MaxBet = c.maxBet;
    ASSERT_TRUE(Module1::Play_Game());
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    EXPECT_EQ(Module1::table().N_Wager, c.wager);
    EXPECT_EQ(Module1::table().N_Credits, 100 - c.wager);
    EXPECT_EQ(Module1::table().LastWager, c.lastWager);
}

INSTANTIATE_TEST_SUITE_P(Wagers, LastWagerTest,
                         ::testing::Values(LastWagerCase{5, 50, 5}, LastWagerCase{0, 50, 1}, LastWagerCase{-3, 50, 1},
                                           LastWagerCase{kFloor, 50, 1}, LastWagerCase{50, 10, 10},
                                           LastWagerCase{kTop, 50, 50}));

}  // namespace
}  // namespace play_test
