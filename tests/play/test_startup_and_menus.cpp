// The start-up sequence, the menu captions in both languages, the session
// statistics reset and the application's menu commands.

#include "play_fixture.h"

#include "engine/engine_state.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/option_marks.h"
#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"

#include <fstream>
#include <map>
#include <set>

namespace play_test {
namespace {

using M = play::MenuItem;

// Adds to the play fixture a check that the named log lines appear as an ordered subsequence of
// the log, so other lines may come between the steps without failing the test.
class StartupTest : public PlayTest {
protected:
    // The lines, in this order, must all be in the log.
    void expectInOrder(std::initializer_list<const char*> lines)
    {
        // Each search starts just past the previous match, so a line logged before its predecessor
        // counts as missing, and a name listed twice needs two separate log entries.
        long at = 0;
        for (const char* line : lines) {
            const long found = log.find(line, at);
            // Because this fatal assertion sits in a helper, it ends only this helper, not the
            // test; the checks after the call still run.
            ASSERT_GE(found, 0) << "missing or out of order: " << line;
            at = found + 1;
        }
    }
};

TEST_F(StartupTest, RunsItsStepsInOrder)
{
    Module1::Main();
    // Main must log graphics setup, the preferences and records reads, the statistics reset, the
    // option marks, the text styles, the default pay and resume reads, and finally the table
    // drawing, in that order.
    expectInOrder({"Set_Picture",
                   "Set_Color",
                   "Set_TextFont",
                   "files Read_Preferences",
                   "files Read_Records",
                   "Draw_GameCounter",  // the statistics reset
                   "check Option_Animation on",
                   "check Option_sound on",
                   "check Option_PayMusic off",
                   "check Option_Notice on",
                   "check Option_Direct on",
                   "check Tutor_Stop off",
                   "check Tutor_ShowEV on",
                   "check Tutor_ShowBestPlay on",
                   "check Tutor_Pause_beforeDraw on",
                   "check Tutor_Deal_Random on",
                   "italic Card0 on",
                   "italic InstructionLine on",
                   "bold Card0 off",
                   "bold InstructionLine off",
                   "files Read_DefaultPay",
                   "files Read_Resume",
                   "Draw_OddsTable",
                   "Draw_HandsTable",
                   "tutor Draw_StatBox"});
}

TEST_F(StartupTest, LeavesAReadyTableWithTheDefaultsAndTheResumedGame)
{
    // The stale meters and busy flag set here show that Main resets them rather than keeping them,
    // while the game kind is taken from the resume file.
    ports.files.resumeKind = 2;
    Module1::table().N_Credits = 77;
    Module1::table().LastWager = 9;
    Module1::table().F_Game_Busy = true;
    Module1::Main();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Credits, 0);
    EXPECT_EQ(Module1::table().N_Wager, 0);
    EXPECT_EQ(Module1::table().N_Win, 0);
    // LastWager starts at 1, which is why the first Return deal below bets exactly one credit.
    EXPECT_EQ(Module1::table().LastWager, 1);
    EXPECT_EQ(Module1::settings().N_MaxBet, 50);
    EXPECT_EQ(Module1::settings().N_RideMax, 500);
    EXPECT_EQ(Module1::settings().N_DoubleMax, 5000);
    EXPECT_EQ(Module1::settings().back_color, (rules::Rgb{0x33, 0x33, 0x33}));
    EXPECT_FALSE(Module1::table().F_Game_Busy);
    EXPECT_TRUE(Module1::settings().SoundPlay);
    EXPECT_TRUE(Module_Animation::options().Animation);
    EXPECT_TRUE(Module_StatStrategy::modes().F_ShowEV);
    EXPECT_FALSE(Module_StatStrategy::modes().F_ShowEV_beforeDraw);
    EXPECT_TRUE(Module1::settings().F_Pause_beforeDraw);
    EXPECT_FALSE(Module1::settings().F_DealMode);
    EXPECT_FALSE(Module1::settings().F_PayMusic);
    EXPECT_EQ(Module1::rules().gamekind, 2);
    EXPECT_EQ(Module1::rules().Rule_Name, "DOUBLE BONUS");
    EXPECT_EQ(play::tableEngine().D, (std::array<int, 6>{0, 1, 3, 5, 7, 9}));
    EXPECT_EQ(play::tableEngine().E, (std::array<int, 6>{0, 1, 1, 2, 2, 3}));

    // The first plain deal bets one credit.
    ASSERT_TRUE(play::Return_Action());
    EXPECT_EQ(Module1::table().N_Wager, 1);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
}

TEST_F(StartupTest, TheSettingsReplaceTheDefaultsAndStyleTheTable)
{
    // With a preferences file present, its limits replace the defaults of 50, 500 and 5000 that
    // the previous test expects.
    ports.files.hasPreferences = true;
    ports.files.maxBet = 100;
    ports.files.rideMax = 1000;
    ports.files.doubleMax = 20000;
    ports.files.italic = false;
    ports.files.bold = true;
    // Language 0 selects the Japanese captions, checked on one item below.
    ports.files.language = 0;
    Module1::Main();
    EXPECT_EQ(Module1::settings().N_MaxBet, 100);
    EXPECT_EQ(Module1::settings().N_RideMax, 1000);
    EXPECT_EQ(Module1::settings().N_DoubleMax, 20000);
    EXPECT_EQ(ports.window.captions[M::Option_Animation], "アニメーション");
    // Eleven items each get one italic line and one bold line; with italic off in the file, every
    // italic line must end in " off".
    EXPECT_EQ(log.countPrefix("italic "), 11);
    EXPECT_EQ(log.countPrefix("bold "), 11);
    for (const std::string& line : log.lines)
        if (line.starts_with("italic "))
            EXPECT_TRUE(line.ends_with(" off")) << line;
    // Only the bold lines for some of the styled items are checked, in the order they are logged.
    expectInOrder({"bold Card0 on", "bold Card4 on", "bold BetMeter on", "bold WinMeter on", "bold CreditsMeter on",
                   "bold PayTable on", "bold TutorBox on", "bold InstructionLine on"});
}

TEST_F(StartupTest, PayMusicIsLoadedOnlyWhenItsFileIsThere)
{
    // Only the presence of the file counts here: a few bytes named paymusic.wav make Main load it
    // and turn the option on, where the plain start-up shows Option_PayMusic off.
    std::ofstream(platform.dir.path() / "paymusic.wav") << "RIFF";
    Module1::Main();
    EXPECT_TRUE(log.has("loadPayMusic paymusic.wav"));
    EXPECT_TRUE(Module1::settings().F_PayMusic);
    EXPECT_TRUE(log.has("check Option_PayMusic on"));
}

// The parameter is the stored menu language.
class MenuLanguageTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuLanguageTest, EveryListedItemTakesItsCaptionInTheChosenLanguage)
{
    Module1::settings().P_Menu_Language = GetParam();
    Module1::Set_Menu_Language();
    // The caption map must have exactly as many entries as kMenuCaptions, so the language switch
    // captions the listed items and nothing more.
    ASSERT_EQ(ports.window.captions.size(), play::kMenuCaptions.size());
    for (const play::MenuCaption& c : play::kMenuCaptions) {
        // Zero means Japanese and any other value means English, so the parameter 7 checks that an
        // unknown language falls back to English.
        const std::string_view expected = GetParam() == 0 ? c.japanese : c.english;
        EXPECT_EQ(ports.window.captions[c.item], expected) << c.item;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLanguageTest, ::testing::Values(0, 1, 7));

// Each caption entry must name a distinct item and fill both languages; an unlisted item such as
// Game_1 gets an empty caption from menuCaption.
TEST(MenuCaptions, NamesAreUniqueAndBothLanguagesAreFilled)
{
    std::set<M> items;
    for (const play::MenuCaption& c : play::kMenuCaptions) {
        EXPECT_TRUE(items.insert(c.item).second) << c.item;
        EXPECT_FALSE(c.japanese.empty()) << c.item;
        EXPECT_FALSE(c.english.empty()) << c.item;
    }
    EXPECT_EQ(play::menuCaption(M::Tutor_Stop, 1), "Show Dialog If Miss");
    EXPECT_EQ(play::menuCaption(M::Tutor_Stop, 0), "ミスホールドで停止");
    EXPECT_EQ(play::menuCaption(M::Game_1, 1), "");
}

// Every menu item must have a distinct, non-empty name that menuItemNamed maps back to the same
// item; unknown or empty names give a result that converts to false.
TEST(MenuItems, EachItemHasOneNameThatLeadsBackToIt)
{
    std::set<std::string_view> names;
    for (M item : play::allMenuItems()) {
        const std::string_view name = play::menuItemName(item);
        EXPECT_FALSE(name.empty()) << play::menuItemIndex(item);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(play::menuItemNamed(name), item) << name;
    }
    // 7 + 75 + 5 + 23 = 110, so an item added or removed without a name changes this count.
    EXPECT_EQ(names.size(), 110u);  // 7 menus, 75 command items, 5 submenu headings, 23 separators
    EXPECT_EQ(play::menuItemName(M::Tutor_Stop), "Tutor_Stop");
    EXPECT_EQ(play::menuItemName(M::UntitledSeparator), "UntitledSeparator");
    EXPECT_FALSE(play::menuItemNamed("Tool_Promotion"));
    EXPECT_FALSE(play::menuItemNamed(""));
}

// Each setting a check mark shows is held in state; the marks follow it and
// each setting moves only its own items' marks.
TEST_F(PlayTest, TheOptionMarksShowTheSettingsHeldInState)
{
    // References into the live state, so flipping a flag below changes exactly what
    // showOptionMarks reads.
    Module_Animation::Options& anim = Module_Animation::options();
    Module1::Settings& set = Module1::settings();
    Module_StatStrategy::Modes& modes = Module_StatStrategy::modes();
    // Each flag is paired with the exact set of items whose marks it may move; the deal mode moves
    // both of its items, and each display flag moves its own item and the shared off item.
    const std::pair<bool*, std::set<M>> settings[] = {
        {&anim.Animation, {M::Option_Animation}},
        {&set.SoundPlay, {M::Option_sound}},
        {&set.F_PayMusic, {M::Option_PayMusic}},
        {&anim.Notice, {M::Option_Notice}},
        {&anim.Direction, {M::Option_Direct}},
        {&set.F_Pause_beforeDraw, {M::Tutor_Pause_beforeDraw}},
        {&modes.F_StopOnMiss, {M::Tutor_Stop}},
        {&set.F_DealMode, {M::Tutor_Deal_Random, M::Tutor_Deal_Hardhand}},
        {&modes.F_ShowEV, {M::Tutor_ShowEV_off, M::Tutor_ShowEV}},
        {&modes.F_ShowEV_beforeDraw, {M::Tutor_ShowEV_off, M::Tutor_ShowEV_beforeDraw}},
        {&modes.F_ShowBestPlay, {M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay}},
        {&modes.F_ShowBestPlay_beforeDraw, {M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay_beforeDraw}},
    };
    // Only the option items get marks, and each mark must agree with optionMarked.
    play::showOptionMarks();
    ASSERT_EQ(ports.window.checks.size(), play::kOptionItems.size());
    for (M item : play::kOptionItems)
        EXPECT_EQ(ports.window.checks.at(item), play::optionMarked(item)) << item;

    // Each flag is flipped, the marks are redrawn and the changed items are compared with its set;
    // then the flag is flipped back and every mark must return, so a flag that touches another
    // item's mark fails.
    for (const auto& [setting, items] : settings) {
        const std::map<M, bool> before = ports.window.checks;
        *setting = !*setting;
        play::showOptionMarks();
        std::set<M> moved;
        for (const auto& [item, on] : ports.window.checks)
            if (before.at(item) != on)
                moved.insert(item);
        // The first item of the set names the case in a failure message.
        EXPECT_EQ(moved, items) << *items.begin();
        *setting = !*setting;
        play::showOptionMarks();
        EXPECT_EQ(ports.window.checks, before) << *items.begin();
    }

    // One mark of each display mode's three, and one of the deal modes.
    for (bool shown : {false, true})
        for (bool beforeDraw : {false, true}) {
            // For all four combinations of the two flags, exactly one of the three marks is on, so
            // when both flags are set one takes precedence.
            modes.F_ShowEV = shown;
            modes.F_ShowEV_beforeDraw = beforeDraw;
            play::showOptionMarks();
            const auto& c = ports.window.checks;
            EXPECT_EQ(c.at(M::Tutor_ShowEV_off) + c.at(M::Tutor_ShowEV) + c.at(M::Tutor_ShowEV_beforeDraw), 1);
        }
    // The two deal-mode marks must differ, so exactly one of them is on.
    EXPECT_NE(ports.window.checks.at(M::Tutor_Deal_Random), ports.window.checks.at(M::Tutor_Deal_Hardhand));
    // The Games items show the game, not an option.
    EXPECT_FALSE(play::optionMarked(M::Game_1));
}

// Clear_Statics must zero all three 41-entry frequency arrays and both game counters, and must log
// exactly the three lines below, in that order.
TEST_F(PlayTest, ClearingTheStatisticsClearsEveryCountAndRedrawsAnOpenWindow)
{
    Module1::table().S0_FREQ[3] = 2.0;
    Module1::table().S1_FREQ[40] = 1.0;
    Module1::table().S2_FREQ[0] = 5.0;
    Module1::table().N_GamePlayed = 12;
    Module1::table().N_GamePlayed_FG = 3;
    Module1::Clear_Statics();
    EXPECT_EQ(Module1::table().S0_FREQ, (std::array<double, 41>{}));
    EXPECT_EQ(Module1::table().S1_FREQ, (std::array<double, 41>{}));
    EXPECT_EQ(Module1::table().S2_FREQ, (std::array<double, 41>{}));
    EXPECT_EQ(Module1::table().N_GamePlayed, 0);
    EXPECT_EQ(Module1::table().N_GamePlayed_FG, 0);
    // The statistics window decides itself whether it is open to redraw.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Draw_GameCounter", "tutor clearSessionTallies",
                                                   "tutor redrawStatisticsWindow"}));

    // The counter starts again from 1.
    ASSERT_TRUE(play::Return_Action());
    // After clearing, the next deal is counted as game 1.
    EXPECT_EQ(Module1::table().N_GamePlayed, 1);
}

TEST_F(PlayTest, TheApplicationsOwnItemsAreAlwaysEnabled)
{
    // The busy flag is set to show that these items stay enabled even during a game.
    Module1::table().F_Game_Busy = true;
    play::App_EnableMenuItems();
    for (M item : {M::About, M::File_Quit, M::Control_Mainwindow})
        EXPECT_TRUE(ports.window.enabled[item]) << item;
    // Both commands are checked only through the window requests they log.
    play::App_About();
    play::App_ShowMainWindow();
    EXPECT_TRUE(log.has("window showAboutWindow"));
    EXPECT_TRUE(log.has("window showMainWindow"));
}

}  // namespace
}  // namespace play_test
