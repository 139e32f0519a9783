// Auto Play: one step per tick of the main window's timer, the engine's
// best hold added before the draw with a pause to see it, and the stop by
// Ctrl at the end of a tick.

#include "commands_fixture.h"

#include "play/analysis_gate.h"
#include "play/commands/auto_play.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "rules/rules_state.h"

namespace play_test {
namespace {

using play::commands::Timer1_Action;

class AutoPlayTest : public CommandsTest {
protected:
    void start()
    {
        ASSERT_TRUE(play::commands::Option_Auto_Action());
        log.clear();
        platform.messages.messages.clear();
    }
};

TEST_F(AutoPlayTest, TheCommandSaysHowToStopAndSwitchesAutoPlayOn)
{
    Timer1_Action();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);  // off: the timer does nothing
    EXPECT_TRUE(log.lines.empty());

    ASSERT_TRUE(play::commands::Option_Auto_Action());
    EXPECT_TRUE(Module1::table().OK_AutoPlay);
    EXPECT_EQ(platform.messages.messages, std::vector<std::string>{"Press Ctrl key to stop auto play."});

    // Chosen again it only says so again.
    ASSERT_TRUE(play::commands::Option_Auto_Action());
    EXPECT_EQ(platform.messages.messages.size(), 2u);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

TEST_F(AutoPlayTest, TicksPlayAWholeHandOneStepEachWithTheBestHoldAndItsPause)
{
    Module1::table().N_Credits = 100;
    Module1::settings().P_DealSpeed = 3;
    start();
    dealNext("Js Jd 4c 7h 9s Jh 5c 8d 2c 3d");

    Timer1_Action();  // bet
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    EXPECT_EQ(Module1::table().N_Credits, 99);
    Timer1_Action();  // deal
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    ASSERT_TRUE(play::currentHandAnalysed());

    // The player's own hold of the fifth card stays beside the best hold.
    Module_DoubleDown::B_SelectToggle(4);
    log.clear();
    const auto before = platform.clock.now;
    long long heldAt = -1;
    long long drawnAt = -1;
    pump.hook = [&] {
        if (heldAt < 0 && Module_DoubleDown::doubleDown().Btn_Select[0])
            heldAt = platform.clock.now;
        if (drawnAt < 0 && Module1::table().F_Game_Busy)
            drawnAt = platform.clock.now;
    };
    Timer1_Action();  // the best hold, the pause, the draw
    pump.hook = nullptr;
    EXPECT_TRUE(log.has("tutor Auto_Hold"));
    EXPECT_LT(log.find("tutor Auto_Hold"), log.find("window EnableMenuItems"));
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[0]);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[1]);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[4]);
    EXPECT_GE(heldAt, before);
    // The draw starts only after the pause of deal speed x 5 + 20 ticks.
    EXPECT_GE(drawnAt - before, play::commands::autoHoldPause());
    EXPECT_EQ(play::commands::autoHoldPause(), 35);
    // Js Jd and the player's 9s kept; Jh and 5c replace 4c and 7h.
    EXPECT_EQ(Module1::rules().HRank, 3);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);

    Timer1_Action();  // collect
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Credits, 99 + 3);
    EXPECT_TRUE(Module1::table().OK_AutoPlay);
    EXPECT_TRUE(platform.messages.messages.empty());
}

TEST_F(AutoPlayTest, CtrlHeldAtTheEndOfATickStopsAutoPlayOnceItsStepHasRun)
{
    Module1::table().N_Credits = 10;
    start();
    platform.keys.commandHeld = true;

    Timer1_Action();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);  // the tick's step ran
    EXPECT_FALSE(Module1::table().OK_AutoPlay);
    EXPECT_EQ(platform.messages.messages, std::vector<std::string>{"Click OK to terminate Auto Play."});

    Timer1_Action();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    EXPECT_EQ(platform.messages.messages.size(), 1u);
}

TEST_F(AutoPlayTest, ATickDoesNothingWhileAStepOrAnEarlierTickRuns)
{
    Module1::table().N_Credits = 10;
    start();
    {
        play::StepGuard running;
        Timer1_Action();
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    }

    // Ticks arriving during the tick's own pause and step change nothing.
    dealNext("Js Jd 4c 7h 9s");
    Timer1_Action();
    Timer1_Action();
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    int nested = 0;
    pump.hook = [&] {
        ++nested;
        Timer1_Action();
    };
    Timer1_Action();
    pump.hook = nullptr;
    EXPECT_GT(nested, 0);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);  // one draw, not a draw and a collect
    EXPECT_EQ(log.count("tutor Auto_Hold"), 1);
}

// A message box that lets events run while it is shown, as a real one does.
class YieldingMessageBox final : public platform::MessageBox {
public:
    explicit YieldingMessageBox(platform::EventPump& pump) : pump_(pump) {}
    void show(const std::string& text) override
    {
        messages.push_back(text);
        for (int i = 0; i < 3; ++i)
            pump_.yield();
    }
    std::vector<std::string> messages;

private:
    platform::EventPump& pump_;
};

TEST_F(AutoPlayTest, TheStopQuestionIsAskedOnceWhateverTicksArriveWhileItIsOpen)
{
    Module1::table().N_Credits = 10;
    start();
    YieldingMessageBox box(pump);
    platform::services().messageBox = &box;
    platform.keys.commandHeld = true;
    int nested = 0;
    pump.hook = [&] {
        ++nested;
        Timer1_Action();
    };
    Timer1_Action();
    pump.hook = nullptr;
    platform::services().messageBox = &platform.messages;

    EXPECT_GT(nested, 0);
    EXPECT_EQ(box.messages, std::vector<std::string>{"Click OK to terminate Auto Play."});
    // The ticks inside the question played nothing.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    EXPECT_FALSE(Module1::table().OK_AutoPlay);
}

TEST_F(AutoPlayTest, AHandTheEngineDidNotAnalyseIsDrawnWithThePlayersHoldsOnly)
{
    setGame(12);  // Deuces Wild: four wild cards, no analysis
    Module1::table().N_Credits = 10;
    start();
    Timer1_Action();
    Timer1_Action();
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_FALSE(play::currentHandAnalysed());
    Module_DoubleDown::B_SelectToggle(2);
    log.clear();

    Timer1_Action();
    EXPECT_FALSE(log.has("tutor Auto_Hold"));
    EXPECT_NE(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(Module_DoubleDown::doubleDown().Btn_Select,
              (std::array<bool, 6>{false, false, true, false, false, false}));
}

TEST_F(AutoPlayTest, TheCommandIsRefusedWhileAStepRuns)
{
    play::StepGuard running;
    EXPECT_FALSE(play::commands::Option_Auto_Action());
    EXPECT_FALSE(Module1::table().OK_AutoPlay);
    EXPECT_TRUE(platform.messages.messages.empty());
}

}  // namespace
}  // namespace play_test
