#include "support/storage_fixture.h"

#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/play_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "rules/game_rules.h"
#include "rules/module1.h"
#include "storage/default_rho.h"

namespace storage_test {
namespace {

using RestartTest = StorageTest;

// The program's start-up with these files, as a new run would do it.
void startProgram(storage::ProgramFiles& files)
{
    resetStoredState();
    Module1::gamekind = 0;
    play::ports().files = &files;
    Module1::Main();
}

TEST_F(RestartTest, AFirstStartWithoutFilesIsQuietAndPlayable)
{
    storage::ProgramFiles first;
    startProgram(first);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::N_MaxBet, 50);
    EXPECT_EQ(Module1::P_DealSpeed, 2);
    EXPECT_EQ(Module1::P_Menu_Language, 1);
    EXPECT_EQ(Module1::gamekind, 1);
    EXPECT_EQ(Module1::RHO[1], 800.0);
    EXPECT_EQ(Module1::Default_RHO[4][3], 400.0);  // a switch to another game gets real pays
    EXPECT_TRUE(Module_Animation::Animation);
    EXPECT_TRUE(Module_StatStrategy::F_ShowEV);
}

TEST_F(RestartTest, SettingsRecordsPaysAndTheGameSurviveARestart)
{
    {
        storage::ProgramFiles run;
        startProgram(run);
        storage::Preferences settings = storage::currentPreferences();
        settings.N_MaxBet = 100;
        settings.P_PayoutSpeed = 3;
        settings.back_color = {10, 20, 30};
        storage::setPreferences(settings);
        run.Write_Preferences();

        play::updateRecord(Module_Records::MaxWins_MainorFG, 4000);

        Module1::gamekind = 6;
        Module1::Set_Games();
        std::vector<double> typed(Module1::RHO.begin() + 1, Module1::RHO.begin() + Module1::N_HandswithReturn_Main);
        typed[0] = 4321;
        storage::storePaysAsDefault(run, typed);
        typed[1] = 123.5;
        storage::applyPays(typed);

        Module1::N_Credits = 98765;
        Module1::F_DealMode = true;
        Module_Animation::Notice = false;
        Module_StatStrategy::F_ShowBestPlay_beforeDraw = true;
        run.Write_Resume();
        EXPECT_TRUE(messages().empty());
    }

    storage::ProgramFiles next;
    startProgram(next);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::N_MaxBet, 100);
    EXPECT_EQ(Module1::P_PayoutSpeed, 3);
    EXPECT_EQ(Module1::back_color, (rules::Rgb{10, 20, 30}));
    EXPECT_EQ(Module_Records::MaxWins_MainorFG[0], "4000");
    EXPECT_EQ(Module1::gamekind, 6);
    EXPECT_EQ(Module1::Rule_Name, "TRIPLE DOUBLE BONUS");
    EXPECT_EQ(Module1::RHO[1], 4321.0);
    EXPECT_EQ(Module1::RHO[2], 123.5);
    EXPECT_EQ(Module1::Default_RHO[6][1], 4321.0);
    EXPECT_EQ(Module1::Default_RHO[6][2], 100.0);
    EXPECT_EQ(Module1::N_Credits, 98765);
    EXPECT_TRUE(Module1::F_DealMode);
    EXPECT_FALSE(Module_Animation::Notice);
    EXPECT_TRUE(Module_StatStrategy::F_ShowBestPlay_beforeDraw);
    EXPECT_TRUE(ports.window.checks.at("Tutor_ShowBestPlay_beforeDraw"));
    EXPECT_FALSE(exists("Pref1.bak"));
    EXPECT_FALSE(exists("Resume.bak"));
}

}  // namespace
}  // namespace storage_test
