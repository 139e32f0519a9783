// The tutor at the table through whole hands: the warning dialog and its
// retry, the record of every decision, and no tutor path ever using the
// results of a hand other than the one on the table.

#include "tutor_fixture.h"

#include "engine/engine_state.h"
#include "play/analysis_gate.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/table_engine.h"
#include "play/tutor_modes.h"
#include "tutor/best_play.h"
#include "tutor/current_state.h"
#include "tutor/session_tallies.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>

namespace tutor_test {
namespace {

using tutor::DecisionGrade;

class WarningTest : public TutorTest {
protected:
    WarningTest()
    {
        Module_StatStrategy::modes().F_StopOnMiss = true;
        Module_StatStrategy::modes().F_ShowEV = true;
        Module_StatStrategy::modes().F_ShowBestPlay = true;
    }
};

TEST_F(WarningTest, RetryKeepsTheHandThenTheSameHoldIsAskedAgainAndRecorded)
{
    dealHand("Js Jd 4c 7h 9s 2c 3d 5h");
    holdPositions({2});  // the four: the jacks thrown away
    const std::optional<tutor::Decision> decision = tutor.currentDecision();
    ASSERT_TRUE(decision);
    ASSERT_NE(decision->grade, DecisionGrade::Best);
    const std::string dialog = "stop dialog " + std::to_string(static_cast<int>(decision->grade));
    const int credits = Module1::table().N_Credits;

    view.answers = {true};
    log.clear();
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_EQ(log.count("sound Bubibubi"), 1);
    EXPECT_EQ(log.count(dialog), 1);
    // Back in the hold phase with the same cards, holds and money; the box,
    // the marks and the tallies untouched.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(hand(), play_test::fiveCards("Js Jd 4c 7h 9s"));
    EXPECT_EQ(Module_DoubleDown::doubleDown().Btn_Select,
              (std::array<bool, 6>{false, false, true, false, false, false}));
    EXPECT_EQ(Module1::table().N_Credits, credits);
    EXPECT_EQ(log.countPrefix("box "), 0);
    EXPECT_EQ(log.countPrefix("card0 fill"), 0);
    EXPECT_EQ(Module_StatSession::tallies().N_Error, (std::array<int, 6>{}));
    EXPECT_FALSE(Module1::table().F_Game_Busy);

    // The same hold again: the sound and the dialog again; this time the
    // player goes on, sees the grade and the decision is recorded.
    log.clear();
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_EQ(log.count(dialog), 1);
    EXPECT_NE(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_TRUE(log.has("box picture " + std::to_string(static_cast<int>(decision->grade)) + " 1,31"));
    EXPECT_TRUE(log.has("card0 fill 0,10,104,6 arc 0,0"));  // the jacks are the best hold
    std::array<int, 6> expected{};
    expected[static_cast<int>(decision->grade)] = 1;
    EXPECT_EQ(Module_StatSession::tallies().N_Error, expected);
    EXPECT_EQ(Module_StatSession::tallies().Your_E_po, decision->yourReturn);
    EXPECT_EQ(Module_StatSession::tallies().Best_E_po, decision->bestReturn);
}

TEST_F(WarningTest, ChangingToTheBestHoldAfterARetryDrawsWithoutAWarning)
{
    dealHand("Js Jd 4c 7h 9s 2c 3d 5h");
    holdPositions({2});
    view.answers = {true};
    ASSERT_TRUE(Module1::Ctrl_Deal());
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);

    log.clear();
    Module_DoubleDown::B_SelectToggle(2);
    Module_DoubleDown::B_SelectToggle(0);
    Module_DoubleDown::B_SelectToggle(1);
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_FALSE(log.has("sound Bubibubi"));
    EXPECT_EQ(log.countPrefix("stop dialog"), 0);
    EXPECT_EQ(Module_StatSession::tallies().N_Error, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

TEST_F(WarningTest, NoDialogForAnEquallyGoodHoldOrWithTheOptionOff)
{
    dealHand("As Ad Ah Ac 5s");
    drawWith({0, 1, 2, 3});  // as good as keeping all five
    EXPECT_FALSE(log.has("sound Bubibubi"));
    EXPECT_EQ(log.countPrefix("stop dialog"), 0);

    Module_StatStrategy::modes().F_StopOnMiss = false;
    dealHand("Js Jd 4c 7h 9s 2c 3d 5h");
    log.clear();
    drawWith({2});
    EXPECT_TRUE(log.has("sound Bubibubi"));
    EXPECT_EQ(log.countPrefix("stop dialog"), 0);
    EXPECT_NE(Module1::table().GameStatus, Module1::game_status::Dealt);
}

// The dialog's grade is the grade the box shows after the draw.
TEST_F(WarningTest, TheDialogShowsTheGradeTheBoxShows)
{
    dealHand("6h 9h 3h 8c 2s");
    log.clear();
    drawWith({0, 1, 2});  // a moderate error
    EXPECT_TRUE(log.has("stop dialog 3"));
    EXPECT_TRUE(log.has("box picture 3 1,31"));
}

// Jacks or Better, Double Double Bonus, Aces and Eights, 9's and 6's and
// Joker Wild: whatever hand the engine analyses is graded, shown and
// recorded; a hand it cannot analyse yet shows and records nothing.
TEST_F(WarningTest, EachGameGradesWhatTheEngineAnalysed)
{
    Module_StatStrategy::modes().F_StopOnMiss = false;
    for (int kind : {1, 4, 14, 23, 8}) {
        SCOPED_TRACE("game " + std::to_string(kind));
        setGame(kind);
        Module_StatSession::tallies().clear();
        dealHand("Js Jd 4c 7h 9s 2c 3d 5h");
        holdPositions({2});
        const bool analysed = play::currentHandAnalysed();
        const std::optional<tutor::Decision> decision = tutor.currentDecision();
        ASSERT_EQ(decision.has_value(), analysed);
        log.clear();
        ASSERT_TRUE(Module1::Ctrl_Deal());
        const std::array<int, 6>& counts = Module_StatSession::tallies().N_Error;
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), analysed ? 1 : 0);
        EXPECT_EQ(log.countPrefix("box text"), analysed ? 2 : 0);
        if (analysed) {
            EXPECT_EQ(counts[static_cast<int>(decision->grade)], 1);
            EXPECT_EQ(log.has("sound Bubibubi"), decision->grade != DecisionGrade::Best);
        }
        if (Module1::table().GameStatus == Module1::game_status::WinPending) {
            ASSERT_TRUE(Module1::Ctrl_Collect());
        }
    }
}

// --- no results of another hand ---------------------------------------------------

class StaleResultsTest : public TutorTest {
protected:
    // Plays a Jacks or Better hand whose analysis stays in the engine's
    // arrays: the royal flush, best hold 31.
    void leaveAnAnalysisBehind()
    {
        dealHand("As Ks Qs Js Ts");
        drawWith({0, 1, 2, 3, 4});
        ASSERT_TRUE(play::tableEngine().C_Analysed);
        ASSERT_EQ(play::tableEngine().maxEVstrategy, 31);
        ASSERT_TRUE(Module1::Ctrl_Collect());
    }

    // Every tutor path with a hold that would be a serious error against
    // the old results.
    void expectNothingFromTheOldResults()
    {
        holdPositions({});
        log.clear();
        EXPECT_FALSE(tutor.currentDecision().has_value());
        tutor.Show_Return();
        tutor.Show_TutorMsg();
        tutor.Show_BestPlay();
        tutor.Show_BestPlay_afterDraw();
        tutor.Record_Return();
        EXPECT_FALSE(tutor.Show_StopDialog());
        tutor.Auto_Hold();
        EXPECT_EQ(log.countPrefix("box text"), 0);
        EXPECT_EQ(log.countPrefix("box picture 1"), 0);
        EXPECT_EQ(log.countPrefix("stop dialog"), 0);
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(log.countPrefix("card" + std::to_string(p) + " fill"), 0);
        EXPECT_EQ(Module_DoubleDown::doubleDown().Btn_Select, (std::array<bool, 6>{}));
        EXPECT_EQ(Module_StatSession::tallies().N_Error, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
        EXPECT_TRUE(tutor::currentHandDetail().rows.empty());
    }
};

TEST_F(StaleResultsTest, AGameTheTutorDoesNotAnalyse)
{
    leaveAnAnalysisBehind();
    setGame(12);  // Deuces Wild: the deal does not ask the engine
    dealHand("4s 5d 9c Kh 3c");
    expectNothingFromTheOldResults();
}

TEST_F(StaleResultsTest, AHandTheEngineRefused)
{
    leaveAnAnalysisBehind();
    setGame(8);                             // one joker
    Module_Count::shared().C_gamekind = 0;  // whatever the engine can do, not this hand
    dealHand("W 2s 5d 9c Kh");
    ASSERT_FALSE(play::currentHandAnalysed());
    expectNothingFromTheOldResults();
}

TEST_F(StaleResultsTest, ABonusDrawSwitchedOnInTheMiddleOfAHand)
{
    leaveAnAnalysisBehind();
    dealHand("Js Jd 4c 7h 9s");
    Module1::rules().F_BonusDraw = true;  // the About window's switch
    expectNothingFromTheOldResults();
    Module1::rules().F_BonusDraw = false;
}

TEST(StaleResults, TheLogicRefusesAnUnanalysedHand)
{
    std::array<double, 33> ev{}, hit{};
    ev[31] = 800.0;
    hit[31] = 1.0;
    const tutor::HandAnalysis stale{false, ev, hit, 31};
    EXPECT_FALSE(tutor::judgeHold(stale, 0).has_value());
    EXPECT_FALSE(tutor::isInferiorHold(stale, 0));
    tutor::HoldFlags held{};
    tutor::autoHold(stale, held);
    EXPECT_EQ(held, tutor::HoldFlags{});
    EXPECT_EQ(tutor::markedPositions(stale, tutor::BestPlayMarks::BestHold, held), tutor::HoldFlags{});

    // A best hold out of range is as good as no analysis.
    const tutor::HandAnalysis broken{true, ev, hit, 32};
    EXPECT_FALSE(tutor::judgeHold(broken, 0).has_value());
}

}  // namespace
}  // namespace tutor_test
