// The card-select toggles: holds by status, their marks, and the pick of
// the double-up.

#include "play_fixture.h"

#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"

namespace play_test {
namespace {

using Module_DoubleDown::B_SelectToggle;

// Uses the plain play fixture, without the commands fixture's setup.
class HoldToggleTest : public PlayTest {};

TEST_F(HoldToggleTest, NothingHappensWithoutCardsToHold)
{
    // Neither Ready nor WinPending has cards to hold, so the toggle leaves the mark unset.
    for (const Module1::GameStatusCode status : {Module1::game_status::Ready, Module1::game_status::WinPending}) {
        Module1::table().GameStatus = status;
        B_SelectToggle(2);
        EXPECT_FALSE(Module_DoubleDown::doubleDown().Btn_Select[2]);
    }
    // Indexes outside 0..4 are ignored and log nothing.
    B_SelectToggle(-1);
    B_SelectToggle(5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HoldToggleTest, InTheHoldPhaseEachToggleShowsAtOnce)
{
    Module1::table().GameStatus = Module1::game_status::Dealt;
    // With the value shown before the draw, each toggle ends by redrawing the tutor box.
    Module_StatStrategy::modes().F_ShowEV_beforeDraw = true;
    B_SelectToggle(3);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[3]);
    // Holding plays a sound, writes HELD on the card and forces a screen update before the tutor
    // box redraws.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"sound Puwa2", "card3 color 255,255,255", "card3 size 18",
                                                   "card3 font Gill Sans", "card3 text \"HELD\" 30,179 wrap 120",
                                                   "updateNow", "tutor Draw_StatStrategy"}));
    log.clear();
    B_SelectToggle(3);
    EXPECT_FALSE(Module_DoubleDown::doubleDown().Btn_Select[3]);
    // Releasing plays another sound and erases the card's mark.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"sound Poi", "erase 3", "updateNow", "tutor Draw_StatStrategy"}));
}

TEST_F(HoldToggleTest, ARefusedToggleStillRedrawsItsCard)
{
    Module1::table().GameStatus = Module1::game_status::Dealt;
    Module_DoubleDown::doubleDown().Btn_Select[1] = true;
    // While a game step is busy the toggle is refused, yet the card is redrawn with its unchanged
    // HELD mark.
    Module1::table().F_Game_Busy = true;
    B_SelectToggle(1);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[1]);
    EXPECT_FALSE(log.has("sound Poi"));
    EXPECT_TRUE(log.has("card1 text \"HELD\" 30,179 wrap 120"));
    Module1::table().F_Game_Busy = false;
}

TEST_F(HoldToggleTest, TheSelectButtonsFollowThePaletteOnly)
{
    Module_DoubleDown::B_SelectEnable();
    Module_DoubleDown::B_SelectDisable();
    // With the control palette hidden the select buttons are neither enabled nor disabled.
    EXPECT_TRUE(log.lines.empty());
    Module1::table().F_ShowControlPalette = true;
    Module_DoubleDown::B_SelectEnable();
    Module_DoubleDown::B_SelectDisable();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"select buttons on", "select buttons off"}));
}

TEST_F(HoldToggleTest, TheDrawKeepsTheMarksUntilTheNextGame)
{
    dealNext("Js Jd 4c 7h 9s");
    ASSERT_TRUE(play::Return_Action());
    // Card 0 is held between the deal and the draw.
    B_SelectToggle(0);
    ASSERT_TRUE(play::Return_Action());
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[0]);
    // A win from the draw must be collected first, so that the bet below starts a new game.
    if (Module1::table().GameStatus == Module1::game_status::WinPending) {
        ASSERT_TRUE(Module1::Ctrl_Collect());
    }
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    // The new game's bet clears the marks the draw kept.
    EXPECT_FALSE(Module_DoubleDown::doubleDown().Btn_Select[0]);
}

}  // namespace
}  // namespace play_test
