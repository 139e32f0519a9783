// The start-up sequence, the menu captions in both languages, the session
// statistics reset and the application's menu commands.

#include "play_fixture.h"

#include "engine/engine_state.h"
#include "play/game_controls.h"
#include "play/menu_texts.h"
#include "play/play_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "rules/module1.h"

#include <fstream>
#include <set>

namespace play_test {
namespace {

class StartupTest : public PlayTest {
protected:
    // The lines, in this order, must all be in the log.
    void expectInOrder(std::initializer_list<const char*> lines)
    {
        long at = 0;
        for (const char* line : lines) {
            const long found = log.find(line, at);
            ASSERT_GE(found, 0) << "missing or out of order: " << line;
            at = found + 1;
        }
    }
};

TEST_F(StartupTest, RunsItsStepsInOrder)
{
    Module1::Main();
    expectInOrder({"Set_Picture", "Set_Color", "Set_TextFont", "files Read_Preferences", "files Read_Records",
                   "Draw_GameCounter",  // the statistics reset
                   "check Option_Animation on", "check Option_sound on", "check Option_PayMusic off",
                   "check Option_Notice on", "check Option_Direct on", "check Tutor_Stop off",
                   "check Tutor_ShowEV on", "check Tutor_ShowBestPlay on", "check Tutor_Pause_beforeDraw on",
                   "check Tutor_Deal_Random on", "italic Card0 on", "italic InstructionLine on", "bold Card0 off",
                   "bold InstructionLine off", "files Read_DefaultPay", "files Read_Resume", "Draw_OddsTable",
                   "Draw_HandsTable", "tutor Draw_StatBox"});
}

TEST_F(StartupTest, LeavesAReadyTableWithTheDefaultsAndTheResumedGame)
{
    ports.files.resumeKind = 2;
    Module1::N_Credits = 77;
    Module1::LastWager = 9;
    Module_Count::F_Game_Busy = true;
    Module1::Main();
    EXPECT_EQ(Module1::GameStatus, 0);
    EXPECT_EQ(Module1::N_Credits, 0);
    EXPECT_EQ(Module1::N_Wager, 0);
    EXPECT_EQ(Module1::N_Win, 0);
    EXPECT_EQ(Module1::LastWager, 1);
    EXPECT_EQ(Module1::N_MaxBet, 50);
    EXPECT_EQ(Module1::N_RideMax, 500);
    EXPECT_EQ(Module1::N_DoubleMax, 5000);
    EXPECT_EQ(Module1::back_color, (rules::Rgb{0x33, 0x33, 0x33}));
    EXPECT_FALSE(Module_Count::F_Game_Busy);
    EXPECT_TRUE(Module1::SoundPlay);
    EXPECT_TRUE(Module_Animation::Animation);
    EXPECT_TRUE(Module_StatStrategy::F_ShowEV);
    EXPECT_FALSE(Module_StatStrategy::F_ShowEV_beforeDraw);
    EXPECT_TRUE(Module1::F_Pause_beforeDraw);
    EXPECT_FALSE(Module1::F_DealMode);
    EXPECT_FALSE(Module1::F_PayMusic);
    EXPECT_EQ(Module1::gamekind, 2);
    EXPECT_EQ(Module1::Rule_Name, "DOUBLE BONUS");
    EXPECT_EQ(Module_Count::D, (std::array<int, 6>{0, 1, 3, 5, 7, 9}));
    EXPECT_EQ(Module_Count::E, (std::array<int, 6>{0, 1, 1, 2, 2, 3}));

    // The first plain deal bets one credit.
    ASSERT_TRUE(play::Return_Action());
    EXPECT_EQ(Module1::N_Wager, 1);
    EXPECT_EQ(Module1::GameStatus, 2);
}

TEST_F(StartupTest, TheSettingsReplaceTheDefaultsAndStyleTheTable)
{
    ports.files.hasPreferences = true;
    ports.files.maxBet = 100;
    ports.files.rideMax = 1000;
    ports.files.doubleMax = 20000;
    ports.files.italic = false;
    ports.files.bold = true;
    ports.files.language = 0;
    Module1::Main();
    EXPECT_EQ(Module1::N_MaxBet, 100);
    EXPECT_EQ(Module1::N_RideMax, 1000);
    EXPECT_EQ(Module1::N_DoubleMax, 20000);
    EXPECT_EQ(ports.window.captions["Option_Animation"], "アニメーション");
    EXPECT_EQ(log.countPrefix("italic "), 11);
    EXPECT_EQ(log.countPrefix("bold "), 11);
    for (const std::string& line : log.lines)
        if (line.starts_with("italic "))
            EXPECT_TRUE(line.ends_with(" off")) << line;
    expectInOrder({"bold Card0 on", "bold Card4 on", "bold BetMeter on", "bold WinMeter on", "bold CreditsMeter on",
                   "bold PayTable on", "bold TutorBox on", "bold InstructionLine on"});
}

TEST_F(StartupTest, PayMusicIsLoadedOnlyWhenItsFileIsThere)
{
    std::ofstream(platform.dir.path() / "paymusic.wav") << "RIFF";
    Module1::Main();
    EXPECT_TRUE(log.has("loadPayMusic paymusic.wav"));
    EXPECT_TRUE(Module1::F_PayMusic);
    EXPECT_TRUE(log.has("check Option_PayMusic on"));
}

class MenuLanguageTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuLanguageTest, EveryListedItemTakesItsCaptionInTheChosenLanguage)
{
    Module1::P_Menu_Language = GetParam();
    Module1::Set_Menu_Language();
    ASSERT_EQ(ports.window.captions.size(), play::kMenuCaptions.size());
    for (const play::MenuCaption& c : play::kMenuCaptions) {
        const std::string_view expected = GetParam() == 0 ? c.japanese : c.english;
        EXPECT_EQ(ports.window.captions[std::string(c.item)], expected) << c.item;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLanguageTest, ::testing::Values(0, 1, 7));

TEST(MenuCaptions, NamesAreUniqueAndBothLanguagesAreFilled)
{
    std::set<std::string_view> names;
    for (const play::MenuCaption& c : play::kMenuCaptions) {
        EXPECT_TRUE(names.insert(c.item).second) << c.item;
        EXPECT_FALSE(c.japanese.empty()) << c.item;
        EXPECT_FALSE(c.english.empty()) << c.item;
    }
    EXPECT_EQ(play::menuCaption("Tutor_Stop", 1), "Show Dialog If Miss");
    EXPECT_EQ(play::menuCaption("Tutor_Stop", 0), "ミスホールドで停止");
    EXPECT_EQ(play::menuCaption("Game_1", 1), "");
}

TEST_F(PlayTest, ClearingTheStatisticsClearsEveryCountAndRedrawsAnOpenWindow)
{
    Module1::S0_FREQ[3] = 2.0;
    Module1::S1_FREQ[40] = 1.0;
    Module1::S2_FREQ[0] = 5.0;
    Module1::N_GamePlayed = 12;
    Module1::N_GamePlayed_FG = 3;
    Module1::Clear_Statics();
    EXPECT_EQ(Module1::S0_FREQ, (std::array<double, 41>{}));
    EXPECT_EQ(Module1::S1_FREQ, (std::array<double, 41>{}));
    EXPECT_EQ(Module1::S2_FREQ, (std::array<double, 41>{}));
    EXPECT_EQ(Module1::N_GamePlayed, 0);
    EXPECT_EQ(Module1::N_GamePlayed_FG, 0);
    // The statistics window decides itself whether it is open to redraw.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Draw_GameCounter", "tutor clearSessionTallies",
                                                   "tutor redrawStatisticsWindow"}));

    // The counter starts again from 1.
    ASSERT_TRUE(play::Return_Action());
    EXPECT_EQ(Module1::N_GamePlayed, 1);
}

TEST_F(PlayTest, TheApplicationsOwnItemsAreAlwaysEnabled)
{
    Module_Count::F_Game_Busy = true;
    play::App_EnableMenuItems();
    for (const char* item : {"About", "File_Quit", "Control_Mainwindow"})
        EXPECT_TRUE(ports.window.enabled[item]) << item;
    play::App_About();
    play::App_ShowMainWindow();
    EXPECT_TRUE(log.has("window showAboutWindow"));
    EXPECT_TRUE(log.has("window showMainWindow"));
}

}  // namespace
}  // namespace play_test
