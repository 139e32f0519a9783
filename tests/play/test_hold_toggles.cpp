// The card-select toggles: holds by status, their marks, and the pick of
// the double-up.

#include "play_fixture.h"

#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/hold_toggles.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "rules/module1.h"

namespace play_test {
namespace {

using Module_DoubleDown::B_SelectToggle;
using Module_DoubleDown::Btn_Select;

class HoldToggleTest : public PlayTest {};

TEST_F(HoldToggleTest, NothingHappensWithoutCardsToHold)
{
    for (int status : {0, 3}) {
        Module1::GameStatus = status;
        B_SelectToggle(2);
        EXPECT_FALSE(Btn_Select[2]);
    }
    B_SelectToggle(-1);
    B_SelectToggle(5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HoldToggleTest, InTheHoldPhaseEachToggleShowsAtOnce)
{
    Module1::GameStatus = 2;
    Module_StatStrategy::F_ShowEV_beforeDraw = true;
    B_SelectToggle(3);
    EXPECT_TRUE(Btn_Select[3]);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"sound Puwa2", "card3 color 255,255,255", "card3 size 18",
                                                   "card3 font Gill Sans", "card3 text \"HELD\" 30,179 wrap 120",
                                                   "updateNow", "tutor Draw_StatStrategy"}));
    log.clear();
    B_SelectToggle(3);
    EXPECT_FALSE(Btn_Select[3]);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"sound Poi", "erase 3", "updateNow", "tutor Draw_StatStrategy"}));
}

TEST_F(HoldToggleTest, ARefusedToggleStillRedrawsItsCard)
{
    Module1::GameStatus = 2;
    Btn_Select[1] = true;
    Module_Count::F_Game_Busy = true;
    B_SelectToggle(1);
    EXPECT_TRUE(Btn_Select[1]);
    EXPECT_FALSE(log.has("sound Poi"));
    EXPECT_TRUE(log.has("card1 text \"HELD\" 30,179 wrap 120"));
    Module_Count::F_Game_Busy = false;
}

TEST_F(HoldToggleTest, TheSelectButtonsFollowThePaletteOnly)
{
    Module_DoubleDown::B_SelectEnable();
    Module_DoubleDown::B_SelectDisable();
    EXPECT_TRUE(log.lines.empty());
    Module1::F_ShowControlPalette = true;
    Module_DoubleDown::B_SelectEnable();
    Module_DoubleDown::B_SelectDisable();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"select buttons on", "select buttons off"}));
}

TEST_F(HoldToggleTest, TheDrawKeepsTheMarksUntilTheNextGame)
{
    dealNext("Js Jd 4c 7h 9s");
    ASSERT_TRUE(play::Return_Action());
    B_SelectToggle(0);
    ASSERT_TRUE(play::Return_Action());
    EXPECT_TRUE(Btn_Select[0]);
    if (Module1::GameStatus == 3) {
        ASSERT_TRUE(Module1::Ctrl_Collect());
    }
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    EXPECT_FALSE(Btn_Select[0]);
}

}  // namespace
}  // namespace play_test
