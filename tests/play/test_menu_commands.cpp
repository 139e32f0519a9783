// The main window's menu commands: options and their check marks, the
// tutor's display modes, the credits, the palettes and their captions, the
// windows opened through the seams, the quit, and the refusals while a step
// runs.

#include "commands_fixture.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/commands/auto_play.h"
#include "play/commands/menu_commands.h"
#include "play/commands/table_events.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"

#include <climits>

namespace play_test {
namespace {

using play::commands::runCommand;
using M = play::MenuItem;

// Each listed item must flip its flag and its menu check mark together, and a second run must
// restore both, so the test leaves every option as it found it.
TEST_F(CommandsTest, OptionsTurnOverWithTheirCheckMarks)
{
    // Pairs a menu item with the flag it is expected to flip; the flag is reached through a
    // pointer so animation options and settings can share one loop.
    struct Option {
        M item;
        bool* flag;
    };
    const Option options[] = {
        {M::Option_Animation, &Module_Animation::options().Animation},
        {M::Option_PayMusic, &Module1::settings().F_PayMusic},
        {M::Option_Notice, &Module_Animation::options().Notice},
        {M::Option_Direct, &Module_Animation::options().Direction},
        {M::Option_sound, &Module1::settings().SoundPlay},
        {M::Tutor_Pause_beforeDraw, &Module1::settings().F_Pause_beforeDraw},
    };
    for (const Option& o : options) {
        // Read before the first run so the checks hold whichever value the fixture starts with.
        const bool before = *o.flag;
        ASSERT_TRUE(runCommand(o.item));
        EXPECT_EQ(*o.flag, !before) << o.item;
        // The check mark must follow the flag on each run, not only the flag itself.
        EXPECT_EQ(ports.window.checks[o.item], !before) << o.item;
        ASSERT_TRUE(runCommand(o.item));
        EXPECT_EQ(*o.flag, before) << o.item;
        EXPECT_EQ(ports.window.checks[o.item], before) << o.item;
    }
    // The sound goes through the host, which keeps its other views of it.
    EXPECT_EQ(log.count("host flipSound"), 2);

    // "Show Dialog If Miss" is held beside the tutor's modes; its mark shows it.
    log.clear();
    // Tutor_Stop flips F_StopOnMiss in the tutor's modes rather than a settings flag, which is why
    // it is checked apart from the loop above.
    ASSERT_TRUE(runCommand(M::Tutor_Stop));
    EXPECT_TRUE(Module_StatStrategy::modes().F_StopOnMiss);
    EXPECT_TRUE(ports.window.checks[M::Tutor_Stop]);
    ASSERT_TRUE(runCommand(M::Tutor_Stop));
    EXPECT_FALSE(Module_StatStrategy::modes().F_StopOnMiss);
    EXPECT_FALSE(ports.window.checks[M::Tutor_Stop]);
    // Nothing else changes.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"check Tutor_Stop on", "check Tutor_Stop off"}));
}

// Each display item is one of a trio of radio-style choices: picking it sets two flags to a fixed
// pair and leaves only its own check mark on.
TEST_F(CommandsTest, TheTutorsDisplayModesAndDealModes)
{
    Module_StatStrategy::Modes& m = Module_StatStrategy::modes();
    // first and second point at a mode's on flag and its before-draw flag; firstValue and
    // secondValue are what the pick must set them to, and trio lists the three items whose marks
    // are compared.
    struct Mode {
        M item;
        bool* first;
        bool* second;
        bool firstValue;
        bool secondValue;
        M trio[3];
    };
    // The order runs from before-draw to off, so each pick changes the state the previous pick
    // left; ShowEV after ShowEV_beforeDraw must clear F_ShowEV_beforeDraw while F_ShowEV stays
    // true.
    const Mode modes[] = {
        {M::Tutor_ShowEV_beforeDraw,
         &m.F_ShowEV,
         &m.F_ShowEV_beforeDraw,
         true,
         true,
         {M::Tutor_ShowEV_off, M::Tutor_ShowEV, M::Tutor_ShowEV_beforeDraw}},
        {M::Tutor_ShowEV,
         &m.F_ShowEV,
         &m.F_ShowEV_beforeDraw,
         true,
         false,
         {M::Tutor_ShowEV_off, M::Tutor_ShowEV, M::Tutor_ShowEV_beforeDraw}},
        {M::Tutor_ShowEV_off,
         &m.F_ShowEV,
         &m.F_ShowEV_beforeDraw,
         false,
         false,
         {M::Tutor_ShowEV_off, M::Tutor_ShowEV, M::Tutor_ShowEV_beforeDraw}},
        {M::Tutor_ShowBestPlay_beforeDraw,
         &m.F_ShowBestPlay,
         &m.F_ShowBestPlay_beforeDraw,
         true,
         true,
         {M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay, M::Tutor_ShowBestPlay_beforeDraw}},
        {M::Tutor_ShowBestPlay,
         &m.F_ShowBestPlay,
         &m.F_ShowBestPlay_beforeDraw,
         true,
         false,
         {M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay, M::Tutor_ShowBestPlay_beforeDraw}},
        {M::Tutor_ShowBestPlay_off,
         &m.F_ShowBestPlay,
         &m.F_ShowBestPlay_beforeDraw,
         false,
         false,
         {M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay, M::Tutor_ShowBestPlay_beforeDraw}},
    };
    for (const Mode& mode : modes) {
        // Cleared per pick so the redraw count below sees only this pick's log.
        log.clear();
        ASSERT_TRUE(runCommand(mode.item));
        EXPECT_EQ(*mode.first, mode.firstValue) << mode.item;
        EXPECT_EQ(*mode.second, mode.secondValue) << mode.item;
        // Exactly one mark of the trio may be on: the one just picked.
        for (M other : mode.trio)
            EXPECT_EQ(ports.window.checks[other], other == mode.item) << mode.item << " / " << other;
        // Nothing is redrawn: the mode shows at the next drawing.
        EXPECT_EQ(log.countPrefix("tutor "), 0);
    }

    // The two deal items share the single F_DealMode flag: Hardhand sets it true, Random sets it
    // false, and each clears the other's mark.
    ASSERT_TRUE(runCommand(M::Tutor_Deal_Hardhand));
    EXPECT_TRUE(Module1::settings().F_DealMode);
    EXPECT_TRUE(ports.window.checks[M::Tutor_Deal_Hardhand]);
    EXPECT_FALSE(ports.window.checks[M::Tutor_Deal_Random]);
    ASSERT_TRUE(runCommand(M::Tutor_Deal_Random));
    EXPECT_FALSE(Module1::settings().F_DealMode);
    EXPECT_TRUE(ports.window.checks[M::Tutor_Deal_Random]);
    EXPECT_FALSE(ports.window.checks[M::Tutor_Deal_Hardhand]);
}

TEST_F(CommandsTest, InsertAndClearCredits)
{
    // Insert adds 100 credits, so -30 becomes 70: a negative balance is added to, not reset first.
    Module1::table().N_Credits = -30;
    ASSERT_TRUE(play::commands::Control_Insert_Action());
    EXPECT_EQ(Module1::table().N_Credits, 70);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Show_Credits", "sound Itemget"}));

    // With sound off the Itemget sound drops out of the log, leaving only the credits redraw.
    Module1::settings().SoundPlay = false;
    // 40 below the top plus 100 would pass INT_MAX; the test expects the result clamped at
    // INT_MAX.
    Module1::table().N_Credits = INT_MAX - 40;
    log.clear();
    ASSERT_TRUE(play::commands::Control_Insert_Action());
    EXPECT_EQ(Module1::table().N_Credits, INT_MAX);  // saturated, never wrapped
    EXPECT_EQ(log.lines, std::vector<std::string>{"Show_Credits"});

    // With Shift only the set-credits dialog opens.
    platform.keys.shiftHeld = true;
    log.clear();
    // With Shift held, Insert only opens the set-credits dialog, so the credits stay at INT_MAX.
    ASSERT_TRUE(play::commands::Control_Insert_Action());
    EXPECT_EQ(Module1::table().N_Credits, INT_MAX);
    EXPECT_EQ(log.lines, std::vector<std::string>{"open Dialog_SetCredits"});
    // Released so the later calls in this test do not see Shift held.
    platform.keys.shiftHeld = false;

    // Clear must zero the credits even with a wager placed, and the wager of 1 must stay.
    enterStatus(Module1::game_status::Wagered);  // also during a hand
    ASSERT_TRUE(play::commands::Control_Clear_Action());
    EXPECT_EQ(Module1::table().N_Credits, 0);
    EXPECT_EQ(Module1::table().N_Wager, 1);
}

// The hook runs inside the deal's step, so every call in it meets a running step; the four
// commands that return an answer must all refuse with false.
TEST_F(CommandsTest, CreditAndPayCommandsAreRefusedWhileAStepRuns)
{
    Module1::table().N_Credits = 10;
    dealNext("Js Jd 4c 7h 9s");
    std::vector<bool> answers;
    // The empty check makes the calls run on the first pump yield only, although the hook may be
    // called many times during the step.
    pump.hook = [&] {
        if (!answers.empty())
            return;
        answers.push_back(play::commands::Control_Insert_Action());
        answers.push_back(play::commands::Control_Clear_Action());
        answers.push_back(play::commands::Tool_ChangePay_Action());
        // Shift is held only around the second Insert, to check that the set-credits dialog is
        // refused too.
        platform.keys.shiftHeld = true;
        answers.push_back(play::commands::Control_Insert_Action());
        platform.keys.shiftHeld = false;
        // These handlers return nothing; their refusal shows only in the credits, wager and status
        // checked after the step.
        play::commands::Canvas3_MouseDown();
        play::commands::Canvas6_MouseDown();
        play::commands::PaletteButton_Action(play::commands::PaletteButton::Deal);
        play::commands::PaletteButton_Action(play::commands::PaletteButton::OneBet);
        play::commands::PushButton1_Action();
    };
    // The deal takes the wager of 1 from 10 credits, giving the 9 expected below, and must end in
    // Dealt with no window opened.
    ASSERT_TRUE(play::Return_Action());
    pump.hook = nullptr;
    EXPECT_EQ(answers, std::vector<bool>(4, false));
    EXPECT_EQ(Module1::table().N_Credits, 9);
    EXPECT_EQ(Module1::table().N_Wager, 1);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(log.countPrefix("open "), 0);

    // Outside the step the pay editor opens, except in the double-up pick.
    ASSERT_TRUE(play::commands::Tool_ChangePay_Action());
    // After the step ends and the hook is removed, the same pay command opens its window.
    EXPECT_TRUE(log.has("open Window_Paytable"));
}

TEST_F(CommandsTest, ThePalettesShowAndHideWithTheirCaptionsInTheMenuLanguage)
{
    // Language 1 gives the English captions; 0, set further down, gives the Japanese ones.
    Module1::settings().P_Menu_Language = 1;
    // Each run flips F_ShowControlPalette, and the caption names the next action: a shown palette
    // reads Hide, a hidden one Show.
    ASSERT_TRUE(runCommand(M::Control_Palette));
    EXPECT_TRUE(Module1::table().F_ShowControlPalette);
    EXPECT_EQ(ports.window.captions[M::Control_Palette], "Hide Control Palette");
    EXPECT_TRUE(log.has("host showControlPalette"));
    ASSERT_TRUE(runCommand(M::Control_Palette));
    EXPECT_FALSE(Module1::table().F_ShowControlPalette);
    EXPECT_EQ(ports.window.captions[M::Control_Palette], "Show Control Palette");
    EXPECT_TRUE(log.has("host hideControlPalette"));

    ASSERT_TRUE(runCommand(M::Option_Counter));
    EXPECT_TRUE(Module1::table().F_ShowCounter);
    // The log line records that F_ShowCounter was already on when the host showed the palette.
    EXPECT_TRUE(log.has("host showCounterPalette, flag on"));  // set before the palette draws
    EXPECT_EQ(ports.window.captions[M::Option_Counter], "Hide Game Counter");
    ASSERT_TRUE(runCommand(M::Option_Counter));
    EXPECT_FALSE(Module1::table().F_ShowCounter);
    EXPECT_EQ(ports.window.captions[M::Option_Counter], "Show Game Counter");

    // Japanese menus; the close boxes put the show captions back.
    Module1::settings().P_Menu_Language = 0;
    // Both palettes are shown again here, so the captions checked next are the hide captions in
    // the other language.
    runCommand(M::Control_Palette);
    runCommand(M::Option_Counter);
    EXPECT_EQ(ports.window.captions[M::Control_Palette], "コントロールパレットを隠す");
    EXPECT_EQ(ports.window.captions[M::Option_Counter], "ゲームカウンタを隠す");
    // The close events must clear both flags and restore the show captions, as a second run of the
    // commands would.
    play::commands::Controlpalette_Event_Close();
    play::commands::CounterPalette_Event_Close();
    EXPECT_FALSE(Module1::table().F_ShowControlPalette);
    EXPECT_FALSE(Module1::table().F_ShowCounter);
    EXPECT_EQ(ports.window.captions[M::Control_Palette], "コントロールパレットを表示");
    EXPECT_EQ(ports.window.captions[M::Option_Counter], "ゲームカウンタを表示");
    // The next command shows them again.
    log.clear();
    // Because the close left the flag off, the next command shows the palette instead of hiding
    // it.
    runCommand(M::Control_Palette);
    EXPECT_TRUE(log.has("host showControlPalette"));
}

TEST_F(CommandsTest, WindowCommandsOpenTheirWindows)
{
    // Each command must log exactly one open line, naming its window, and nothing else.
    const std::pair<M, const char*> commandsAndWindows[] = {
        {M::File_Records, "Dialog_Records"},
        {M::File_Preferences, "Dialog_Preferences"},
        {M::About, "window_About"},
        {M::Tutor_Detail, "Window_Detail"},
        {M::Tool_Short, "Window_Short"},
        {M::Tool_Bankruptcy, "Window_Bankrupt"},
        {M::Tool_ChangePay, "Window_Paytable"},
        {M::Tool_Background, "Dialog_SelectBack"},
        {M::Option_showstatics, "Window_Freq"},
    };
    for (const auto& [command, window] : commandsAndWindows) {
        log.clear();
        ASSERT_TRUE(runCommand(command)) << command;
        EXPECT_EQ(log.lines, std::vector<std::string>{std::string("open ") + window}) << command;
    }
    // The two commands no menu item carries.
    log.clear();
    // Called directly because no menu item reaches these two handlers.
    play::commands::Tool_Promotion_Action();
    play::commands::Debug_Card_Action();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"open Window_Promotion", "open Cardpalette"}));
    // With Shift held, Option_sound opens the sound test window and must leave SoundPlay as it
    // was, unlike the plain flip in the options test.
    platform.keys.shiftHeld = true;
    const bool sound = Module1::settings().SoundPlay;
    log.clear();
    ASSERT_TRUE(runCommand(M::Option_sound));
    EXPECT_EQ(log.lines, std::vector<std::string>{"open Window_SoundTest"});
    EXPECT_EQ(Module1::settings().SoundPlay, sound);

    log.clear();
    ASSERT_TRUE(runCommand(M::Tutor_History));
    ASSERT_TRUE(runCommand(M::Option_Clearstatics));
    // Tutor_History only has to succeed; Clearstatics must redraw the game counter.
    EXPECT_TRUE(log.has("Draw_GameCounter"));
}

TEST_F(CommandsTest, EveryQuitGoesThroughTheCloseWhichCollectsTheWinAndWritesTheResumeFileOnce)
{
    // Quit and Close both go through the host's close of the main window, and with no game under
    // way no resume file is written.
    ASSERT_TRUE(runCommand(M::File_Quit));
    ASSERT_TRUE(runCommand(M::File_Close));
    EXPECT_EQ(log.count("host closeMainWindow"), 2);
    EXPECT_FALSE(log.has("files Write_Resume"));

    // With a win pending the close collects it: the test expects 3 more credits and the status
    // back at Ready.
    enterStatus(Module1::game_status::WinPending);
    const int credits = Module1::table().N_Credits;
    EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Close);
    EXPECT_EQ(Module1::table().N_Credits, credits + 3);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    // A second close still answers Close but must not write the resume file again, so the count
    // stays at 1.
    EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Close);
    EXPECT_EQ(log.count("files Write_Resume"), 1);
    // The win is in the credits when the file is written.
    EXPECT_LT(log.find("Show_Credits"), log.find("files Write_Resume"));
    // After the close the main window must report itself closed.
    EXPECT_TRUE(play::commands::mainWindowClosed());
}

TEST_F(CommandsTest, AnUndealtWagerComesBackAtQuitAndACloseInsideAStepWaitsForItsEnd)
{
    // A close asked inside the deal's step answers Later and writes nothing, an Auto Play tick is
    // then held off, and the next close settles and writes once.
    enterStatus(Module1::game_status::Wagered);
    Module1::Ctrl_1Bet();
    dealNext("Js Jd 4c 7h 9s");
    std::vector<play::commands::CloseAnswer> answers;
    // The close is asked once, on the first yield inside the step.
    pump.hook = [&] {
        if (answers.empty())
            answers.push_back(play::commands::Event_Close());
    };
    ASSERT_TRUE(play::Return_Action());  // deals; the close asked meanwhile must wait
    pump.hook = nullptr;
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], play::commands::CloseAnswer::Later);
    EXPECT_FALSE(log.has("files Write_Resume"));
    // An Auto Play tick does not start once the close is asked.
    Module1::table().OK_AutoPlay = true;
    // Even with OK_AutoPlay set, the timer tick must leave the game in Dealt, since a close is
    // pending.
    play::commands::Timer1_Action();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);

    // Outside the step the close goes through and writes the resume file once.
    EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Close);
    EXPECT_EQ(log.count("files Write_Resume"), 1);
    // Cards in the hold phase: the wager stays spent.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    // The cards are dealt, so the wager is not refunded and the credits stay at 98.
    EXPECT_EQ(Module1::table().N_Credits, 98);

    // Both resets make the next close a first close again, from a fresh game and main window
    // state.
    resetPlayState();
    play::commands::mainwindowState() = {};
    enterStatus(Module1::game_status::Wagered);
    // Before a deal the close returns the wager: credits back to 100 and the status at Ready.
    EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Close);
    EXPECT_EQ(Module1::table().N_Credits, 100);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

TEST_F(CommandsTest, ACloseDuringTheStartUpWaitsForItsEndAndFromThenOnNothingWaits)
{
    // During start-up the close answers Later and writes nothing, yet already marks the program as
    // quitting; once startingUp is cleared the close writes the file once.
    play::commands::mainwindowState().startingUp = true;
    EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Later);
    EXPECT_FALSE(log.has("files Write_Resume"));  // the start-up has not read it yet
    EXPECT_TRUE(platform::quitting());
    play::commands::mainwindowState().startingUp = false;
    EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Close);
    EXPECT_EQ(log.count("files Write_Resume"), 1);
}

TEST_F(CommandsTest, AProgramEndWithoutTheCloseStillSettlesAndWritesOnce)
{
    // A win of 3 pending, or at stake in a double-up that waits for its
    // pick: either is collected.
    for (const Module1::GameStatusCode status : {Module1::game_status::WinPending, Module1::game_status::DoublePick}) {
        // Names the status in failures, since the loop runs the same checks for both.
        SCOPED_TRACE(testing::PrintToString(status));
        // Both resets are needed so each status starts from fresh credits and a main window that
        // has not closed yet.
        resetPlayState();
        play::commands::mainwindowState() = {};
        enterStatus(status);
        const int credits = Module1::table().N_Credits;
        // finalClose runs twice yet must collect the win and write the resume file once; a later
        // Event_Close must not write again.
        play::commands::finalClose();
        play::commands::finalClose();
        EXPECT_EQ(Module1::table().N_Credits, credits + 3);
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
        EXPECT_EQ(log.count("files Write_Resume"), 1);
        EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Close);
        EXPECT_EQ(log.count("files Write_Resume"), 1);
    }
}

}  // namespace
}  // namespace play_test
