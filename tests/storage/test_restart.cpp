#include "support/storage_fixture.h"

#include "play/animation_options.h"
#include "play/double/double_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "storage/default_rho.h"

namespace storage_test {
namespace {

using RestartTest = StorageTest;
using M = play::MenuItem;

// The program's start-up with these files, as a new run would do it.
void startProgram(storage::ProgramFiles& files)
{
    resetStoredState();
    Module1::rules().gamekind = 0;
    play::ports::ports().files = &files;
    Module1::Main();
}

TEST_F(RestartTest, AFirstStartWithoutFilesIsQuietAndPlayable)
{
    storage::ProgramFiles first;
    startProgram(first);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::settings().N_MaxBet, 50);
    EXPECT_EQ(Module1::settings().P_DealSpeed, 2);
    EXPECT_EQ(Module1::settings().P_Menu_Language, 1);
    EXPECT_EQ(Module1::rules().gamekind, 1);
    EXPECT_EQ(Module1::rules().RHO[1], 800.0);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[4][3], 400.0);  // a switch to another game gets real pays
    EXPECT_TRUE(Module_Animation::options().Animation);
    EXPECT_TRUE(Module_StatStrategy::modes().F_ShowEV);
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

        play::updateRecord(Module_Records::records().MaxWins_MainorFG, 4000);

        Module1::rules().gamekind = 6;
        Module1::Set_Games();
        std::vector<double> typed(Module1::rules().RHO.begin() + 1,
                                  Module1::rules().RHO.begin() + Module1::rules().N_HandswithReturn_Main);
        typed[0] = 4321;
        storage::storePaysAsDefault(run, typed);
        typed[1] = 123.5;
        storage::applyPays(typed);

        Module1::table().N_Credits = 98765;
        Module1::settings().F_DealMode = true;
        Module_Animation::options().Notice = false;
        Module_StatStrategy::modes().F_ShowBestPlay_beforeDraw = true;
        run.Write_Resume();
        EXPECT_TRUE(messages().empty());
    }

    storage::ProgramFiles next;
    startProgram(next);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::settings().N_MaxBet, 100);
    EXPECT_EQ(Module1::settings().P_PayoutSpeed, 3);
    EXPECT_EQ(Module1::settings().back_color, (rules::Rgb{10, 20, 30}));
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[0], "4000");
    EXPECT_EQ(Module1::rules().gamekind, 6);
    EXPECT_EQ(Module1::rules().Rule_Name, "TRIPLE DOUBLE BONUS");
    EXPECT_EQ(Module1::rules().RHO[1], 4321.0);
    EXPECT_EQ(Module1::rules().RHO[2], 123.5);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[6][1], 4321.0);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[6][2], 100.0);
    EXPECT_EQ(Module1::table().N_Credits, 98765);
    EXPECT_TRUE(Module1::settings().F_DealMode);
    EXPECT_FALSE(Module_Animation::options().Notice);
    EXPECT_TRUE(Module_StatStrategy::modes().F_ShowBestPlay_beforeDraw);
    EXPECT_TRUE(ports.window.checks.at(M::Tutor_ShowBestPlay_beforeDraw));
    EXPECT_FALSE(exists("Pref1.bak"));
    EXPECT_FALSE(exists("Resume.bak"));
}

TEST_F(RestartTest, AReadOnlyProgramFolderStartsFromTheFilesBesideTheProgram)
{
    namespace fs = std::filesystem;
    const fs::path program = platform.dir.path() / "program";
    const fs::path user = platform.dir.path() / "user";
    fs::create_directories(program);
    fs::create_directories(user);
    {
        // The player's files beside the program, from the days its folder
        // could be written.
        platform.dataFolder = platform::DataFolder(program, program);
        storage::ProgramFiles before;
        startProgram(before);
        Module1::settings().N_MaxBet = 100;
        before.Write_Preferences();
        Module1::table().N_Credits = 4321;
        Module1::rules().gamekind = 2;
        Module1::Set_Games();
        before.Write_Resume();
    }
    const std::string preferences = readFile("program/Pref1");
    const std::string resume = readFile("program/Resume");

    // Now the program's folder cannot be written: the files go to the
    // per-user folder, which has none yet.
    platform.dataFolder = platform::DataFolder(user, program);
    platform.messages.messages.clear();
    storage::ProgramFiles first;
    startProgram(first);
    EXPECT_EQ(messages(), std::vector<std::string>{"The program's folder \"" + program.string()
                                                   + "\" cannot be written, so the settings, records and game are "
                                                     "saved in \""
                                                   + user.string()
                                                   + "\" from now on. They start from the files found beside the "
                                                     "program (Pref1, Resume)."});
    EXPECT_EQ(Module1::settings().N_MaxBet, 100);
    EXPECT_EQ(Module1::table().N_Credits, 4321);
    EXPECT_EQ(Module1::rules().gamekind, 2);
    EXPECT_EQ(readFile("user/Pref1"), preferences);
    EXPECT_EQ(readFile("user/Resume"), resume);

    // Play goes on and is saved in the per-user folder; the next start is
    // quiet and takes the per-user files, the program's folder unchanged.
    Module1::table().N_Credits = 5000;
    first.Write_Resume();
    platform.messages.messages.clear();
    storage::ProgramFiles second;
    startProgram(second);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::table().N_Credits, 5000);
    EXPECT_EQ(Module1::settings().N_MaxBet, 100);
    EXPECT_EQ(readFile("program/Resume"), resume);
}

TEST_F(RestartTest, AReadOnlyProgramFolderWithNothingBesideItIsAQuietFirstStart)
{
    platform.dataFolder = platform::DataFolder(platform.dir.path() / "user", platform.dir.path());
    std::filesystem::create_directories(platform.dir.path() / "user");
    storage::ProgramFiles first;
    startProgram(first);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::rules().gamekind, 1);
}

}  // namespace
}  // namespace storage_test
