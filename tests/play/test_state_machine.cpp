// Whole hands driven through the state machine and the table controls, with
// the credits checked on every path: credits after = credits before - wager
// + win, and no control loses a wager or a pending win.

#include "play_fixture.h"

#include "engine/engine_state.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/step_guard.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"

namespace play_test {
namespace {

using Module_DoubleDown::B_SelectToggle;

// Gives the whole-hand tests their own suite name on the play fixture.
class StateMachineTest : public PlayTest {};

TEST_F(StateMachineTest, JacksOrBetterHandFromReturnKeyToCollect)
{
    Module1::table().N_Credits = 100;
    // The first five cards are dealt; the rest replace discarded cards in order, so Jh 5c 8d fill
    // positions 2, 3 and 4 after the jacks are held.
    dealNext("Js Jd 4c 7h 9s Jh 5c 8d");

    // In Ready, Return bets LastWager (1 here) and deals: credits go 100 to 99 and the game
    // counter to 1 before any draw.
    ASSERT_TRUE(play::Return_Action());  // bet the last wager and deal
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(Module1::table().N_Wager, 1);
    EXPECT_EQ(Module1::table().N_Credits, 99);
    EXPECT_EQ(Module1::table().N_GamePlayed, 1);
    EXPECT_EQ(hand(), fiveCards("Js Jd 4c 7h 9s"));
    EXPECT_TRUE(play::currentHandAnalysed());
    EXPECT_EQ(play::tableEngine().maxEVstrategy, 6);  // the pair of jacks

    // Holding the two jacks plays one sound per toggle and writes the HELD label on the first card
    // once.
    B_SelectToggle(0);
    B_SelectToggle(1);
    EXPECT_EQ(log.count("sound Puwa2"), 2);
    EXPECT_EQ(log.count("card0 text \"HELD\" 30,179 wrap 120"), 1);

    // The draw makes three jacks, which pays 3 for the one-credit bet; the win waits in WinPending
    // instead of going straight to credits.
    ASSERT_TRUE(play::Return_Action());  // draw
    EXPECT_EQ(hand(), fiveCards("Js Jd Jh 5c 8d"));
    EXPECT_EQ(Module1::rules().HRank, 3);
    EXPECT_EQ(Module1::table().N_Win, 3);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);
    EXPECT_EQ(Module1::table().S0_FREQ[7], 1.0);  // three of a kind is row 7
    EXPECT_TRUE(log.has("sound Attain"));
    EXPECT_TRUE(log.has("tutor Record_Return"));
    EXPECT_FALSE(log.has("sound Bubibubi"));

    // Collecting moves the win into credits, 100 - 1 + 3 = 102, but N_Win keeps 3 for the meter,
    // now captioned WON.
    ASSERT_TRUE(play::Return_Action());  // collect
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Credits, 100 - 1 + 3);
    EXPECT_EQ(Module1::table().N_Win, 3);  // still shown under "WON"
    EXPECT_TRUE(log.has("caption WON"));
    // The win record is stored as text along with a timestamp taken from the fake platform's
    // clock.
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[0], "3");
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[1], "2024/3/7  7:5:3");
    EXPECT_EQ(Module_Records::records().MaxTimes_SeqHits[0], "1");
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

TEST_F(StateMachineTest, DoubleBonusHandUnderAutoPlayHoldsTheBestHold)
{
    // Game kind 2 is Double Bonus, and auto-play lets AutoPlay_Action perform the hold as well as
    // the deal.
    setGame(2);
    Module1::table().OK_AutoPlay = true;
    Module1::table().N_Credits = 20;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Module1::Ctrl_1Bet());
    // Four aces come in the deal, so the hand pays before the draw and F_pathand is set; Kd is the
    // only replacement card.
    dealNext("As Ad Ac Ah 5s Kd");
    ASSERT_TRUE(play::AutoPlay_Action());  // deal
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_TRUE(log.has("sound Syarapon"));  // four aces pay 160 per credit
    EXPECT_TRUE(Module1::table().F_pathand);

    // The second call chooses the hold itself, keeping the four aces and drawing Kd into the fifth
    // position.
    ASSERT_TRUE(play::AutoPlay_Action());  // the best hold, then the draw
    EXPECT_TRUE(log.has("tutor Auto_Hold"));
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[p]) << p;
    EXPECT_EQ(Module1::rules().HRank, 18);
    // Four aces at 160 per credit on a 5-credit bet give 800.
    EXPECT_EQ(Module1::table().N_Win, 800);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);
    EXPECT_TRUE(log.has("sound Join"));

    ASSERT_TRUE(play::AutoPlay_Action());  // collect
    // 20 - 5 + 800 = 815.
    EXPECT_EQ(Module1::table().N_Credits, 20 - 5 + 800);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

TEST_F(StateMachineTest, BetOneRaisesTheWagerAndTheNextPlainDealBetsItAgain)
{
    // Each Bet One takes one credit, plays one sound and raises LastWager, and the game counter is
    // already 1 after the first bet, before any deal.
    Module1::table().N_Credits = 10;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Module1::Ctrl_1Bet());
    EXPECT_EQ(Module1::table().N_Wager, 5);
    EXPECT_EQ(Module1::table().N_Credits, 5);
    EXPECT_EQ(Module1::table().LastWager, 5);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    EXPECT_EQ(log.count("sound Kotox"), 5);
    EXPECT_EQ(Module1::table().N_GamePlayed, 1);

    // Nothing is held, so 3c 4c 5d 8h 6s replace the whole hand; with no pair the draw returns
    // straight to Ready and skips WinPending.
    dealNext("2s 7d 9c Jh Kd 3c 4c 5d 8h 6s");  // a losing hand, all replaced
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    ASSERT_TRUE(Module1::Ctrl_Deal());  // draw, nothing held
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Win, 0);
    EXPECT_EQ(Module1::table().N_Credits, 5);

    // A plain deal now bets the remembered 5, which takes the last of the credits.
    ASSERT_TRUE(play::Return_Action());
    EXPECT_EQ(Module1::table().N_Wager, 5);
    EXPECT_EQ(Module1::table().N_Credits, 0);
    EXPECT_EQ(Module1::table().LastWager, 5);
}

TEST_F(StateMachineTest, BetOneStopsAtTheMaximumBetWithoutASound)
{
    // From zero credits the balance reaches -2: the third bet is refused silently, and only
    // N_MaxBet stops the bets here.
    Module1::settings().N_MaxBet = 2;
    for (int i = 0; i < 3; ++i)
        Module1::Ctrl_1Bet();
    EXPECT_EQ(Module1::table().N_Wager, 2);
    EXPECT_EQ(Module1::table().N_Credits, -2);
    EXPECT_EQ(log.count("sound Kotox"), 2);
}

TEST_F(StateMachineTest, BetOneBelowTheLastWagerRedrawsThePayTableFirst)
{
    // A new wager of 1 is below the previous 5, so the pay table is redrawn before the odds table
    // is cleared, and LastWager drops to 1.
    Module1::table().LastWager = 5;
    Module1::Ctrl_1Bet();
    const long redraw = log.find("Draw_HandsTable");
    ASSERT_GE(redraw, 0);
    EXPECT_GT(log.find("Draw_OddsTablewClear"), redraw);
    EXPECT_EQ(Module1::table().LastWager, 1);
}

TEST_F(StateMachineTest, MaxBetsTheMaximumAndDealsAtOnce)
{
    // In Ready, Ride bets the default maximum of 50 and deals in the same call, even from zero
    // credits.
    ASSERT_TRUE(Module1::Ctrl_Ride());
    EXPECT_EQ(Module1::table().N_Credits, -50);
    EXPECT_EQ(Module1::table().N_Wager, 50);
    EXPECT_EQ(Module1::table().LastWager, 50);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
}

// A pending win and whether the control under test should take it.
struct LimitCase {
    int win;
    bool accepted;
};

class RideLimitTest : public StateMachineTest, public ::testing::WithParamInterface<LimitCase> {};

// In WinPending, Ride turns the win into the next wager only up to N_RideMax (500 by default);
// either way credits and LastWager stay untouched, since the ridden win is never paid out.
TEST_P(RideLimitTest, RideMakesAWinUpToTheRideMaximumTheWager)
{
    const LimitCase c = GetParam();
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = c.win;
    Module1::table().N_Credits = 10;
    Module1::table().LastWager = 3;
    ASSERT_TRUE(Module1::Ctrl_Ride());
    if (c.accepted) {
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
        EXPECT_EQ(Module1::table().N_Wager, c.win);
        EXPECT_EQ(Module1::table().N_Win, 0);
    } else {
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);
        EXPECT_EQ(Module1::table().N_Win, c.win);
    }
    EXPECT_EQ(Module1::table().N_Credits, 10);
    EXPECT_EQ(Module1::table().LastWager, 3);
}

// The two values sit on either side of the default ride limit.
INSTANTIATE_TEST_SUITE_P(Limits, RideLimitTest, ::testing::Values(LimitCase{500, true}, LimitCase{501, false}));

class DoubleLimitTest : public StateMachineTest, public ::testing::WithParamInterface<LimitCase> {};

// In WinPending, Deal opens the double-up pick only for wins up to N_DoubleMax (5000 by default),
// and OriginalWin takes the win only when it is accepted.
TEST_P(DoubleLimitTest, DealDoublesAWinUpToTheDoubleMaximum)
{
    const LimitCase c = GetParam();
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = c.win;
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_EQ(Module1::table().GameStatus,
              c.accepted ? Module1::game_status::DoublePick : Module1::game_status::WinPending);
    EXPECT_EQ(Module1::table().N_Win, c.win);
    EXPECT_EQ(Module_DoubleDown::doubleDown().OriginalWin, c.accepted ? c.win : 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, DoubleLimitTest, ::testing::Values(LimitCase{5000, true}, LimitCase{5001, false}));

TEST_F(StateMachineTest, RepeatBetCollectsPausesThenBetsAndDeals)
{
    // LastWager 2 applies after the win of 7 is collected: 10 + 7 - 2 = 15, and the collect's WON
    // caption must be logged before the bet sound.
    Module1::settings().P_DealSpeed = 2;
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = 7;
    Module1::table().N_Credits = 10;
    Module1::table().LastWager = 2;
    ASSERT_TRUE(Module1::Ctrl_RepeatBet());
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(Module1::table().N_Wager, 2);
    EXPECT_EQ(Module1::table().N_Credits, 10 + 7 - 2);
    const long won = log.find("caption WON");
    ASSERT_GE(won, 0);
    EXPECT_GT(log.find("sound Kotox"), won);
}

TEST_F(StateMachineTest, ControlsDoNothingInAStatusTheyDoNotServe)
{
    // A control together with a status it does not serve.
    struct Case {
        Module1::GameStatusCode status;
        bool (*control)();
        const char* name;
    };
    using namespace Module1::game_status;
    // In each listed status the control returns true, so the call counts as handled, yet it must
    // change no status or meter and log nothing; this differs from the false answer given while a
    // step runs.
    const Case cases[] = {
        {Ready, Module1::Ctrl_Deal, "Deal"},
        {Ready, Module1::Ctrl_Collect, "Collect"},
        {Wagered, Module1::Ctrl_Collect, "Collect"},
        {Wagered, Module1::Ctrl_Ride, "Ride"},
        {Wagered, Module1::Ctrl_RepeatBet, "Repeat"},
        {Dealt, Module1::Ctrl_1Bet, "Bet One"},
        {Dealt, Module1::Ctrl_Ride, "Ride"},
        {Dealt, Module1::Ctrl_Collect, "Collect"},
        {Dealt, Module1::Ctrl_RepeatBet, "Repeat"},
        {WinPending, Module1::Ctrl_1Bet, "Bet One"},
        {DoublePick, Module1::Ctrl_1Bet, "Bet One"},
        {DoublePick, Module1::Ctrl_Deal, "Deal"},
        {DoublePick, Module1::Ctrl_Collect, "Collect"},
        {DoublePick, Module1::Ctrl_Ride, "Ride"},
        {DoublePick, Module1::Ctrl_RepeatBet, "Repeat"},
    };
    // The status and meters are reset for every case, so one case cannot hide another's change.
    for (const Case& c : cases) {
        Module1::table().GameStatus = c.status;
        Module1::table().N_Credits = 10;
        Module1::table().N_Wager = 2;
        Module1::table().N_Win = 4;
        // Clearing the log here means any line left afterwards was written by this control.
        log.clear();
        EXPECT_TRUE(c.control());
        EXPECT_EQ(Module1::table().GameStatus, c.status) << c.name << " in " << c.status;
        EXPECT_EQ(Module1::table().N_Credits, 10) << c.name << " in " << c.status;
        EXPECT_EQ(Module1::table().N_Wager, 2) << c.name << " in " << c.status;
        EXPECT_EQ(Module1::table().N_Win, 4) << c.name << " in " << c.status;
        EXPECT_TRUE(log.lines.empty()) << c.name << " in " << c.status;
    }
}

TEST_F(StateMachineTest, EveryEntryPointIsRefusedWhileAStepRuns)
{
    Module1::table().N_Credits = 30;
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    dealNext("Ks Kd 4c 7h 9s");

    std::vector<bool> answers;
    // The hook runs from the event pump during the deal below, so each entry point is called while
    // the deal is still running.
    pump.hook = [&] {
        answers.push_back(Module1::Play_Game());
        answers.push_back(Module1::Ctrl_1Bet());
        answers.push_back(Module1::Ctrl_RepeatBet());
        answers.push_back(Module1::Ctrl_Deal());
        answers.push_back(Module1::Ctrl_Collect());
        answers.push_back(Module1::Ctrl_Ride());
        answers.push_back(play::Return_Action());
        answers.push_back(play::AutoPlay_Action());
        answers.push_back(Module1::Play_1Game());
        answers.push_back(play::Prepare_GameChange());
        // The automatic session's result is checked only through its conversion to bool.
        answers.push_back(static_cast<bool>(play::AutomaticSession()));
    };
    ASSERT_TRUE(Module1::Ctrl_Deal());
    pump.hook = nullptr;

    // An empty list would mean the hook never ran, and the loop below would then pass without
    // checking anything.
    ASSERT_FALSE(answers.empty());
    for (bool accepted : answers)
        EXPECT_FALSE(accepted);
    // The outer deal still finishes normally: one credit bet, one game counted, and the busy flag
    // cleared afterwards.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(Module1::table().N_Wager, 1);
    EXPECT_EQ(Module1::table().N_Credits, 29);
    EXPECT_EQ(Module1::table().N_GamePlayed, 1);
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

TEST_F(StateMachineTest, TheCountUpKeepsEveryCreditAgainstClicksOnTheMeters)
{
    // At payout speed 1, the collect counts the win up in steps and pumps events between them, so
    // the hook clicks every control in the middle of the count-up.
    Module1::settings().P_PayoutSpeed = 1;
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = 250;
    Module1::table().N_Credits = 40;
    int passes = 0;
    pump.hook = [&] {
        ++passes;
        Module1::Ctrl_Collect();
        Module1::Ctrl_Ride();
        Module1::Ctrl_Deal();
        Module1::Ctrl_RepeatBet();
        Module1::Ctrl_1Bet();
    };
    ASSERT_TRUE(Module1::Ctrl_Collect());
    pump.hook = nullptr;
    // 200 single credits, then five steps of ten; the last one is the rest.
    EXPECT_EQ(passes, 200 + 4);
    // 40 + 250 = 290: none of the clicks changes the total, and N_Win keeps 250 for the meter.
    EXPECT_EQ(Module1::table().N_Credits, 290);
    EXPECT_EQ(Module1::table().N_Win, 250);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

TEST_F(StateMachineTest, ReturnKeyInDoubleUpPickWaitsForThePick)
{
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = 10;
    // A win of 10 is under the double-up limit, so Deal opens the pick.
    ASSERT_TRUE(Module1::Ctrl_Deal());
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::DoublePick);
    log.clear();
    // While the pick waits, Return and AutoPlay return true but deal no card and leave the status
    // and the win as they were.
    EXPECT_TRUE(play::Return_Action());
    EXPECT_TRUE(play::AutoPlay_Action());
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::DoublePick);
    EXPECT_EQ(Module1::table().N_Win, 10);
    EXPECT_EQ(log.countPrefix("Show_Cardi"), 0);
}

}  // namespace
}  // namespace play_test
