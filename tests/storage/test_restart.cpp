/*
 * Tests whole program starts. startProgram resets the global stored state, clears the game kind,
 * points the command ports at one ProgramFiles and runs Module1::Main, which reads the program's
 * files. A test starts once, changes state and writes files, then starts again with a new
 * ProgramFiles to see what comes back. Other tests cover a program folder that cannot be written,
 * where the files found beside the program are taken into the per-user folder with one message.
 * Damaged pay lines in Resume and DefaultPay must be reported once, kept as NAME.bak and replaced
 * by default pays.
 */
#include "support/storage_fixture.h"

#include "play/animation_options.h"
#include "play/commands/command_ports.h"
#include "play/commands/game_switch.h"
#include "play/commands/mainwindow_state.h"
#include "play/double/double_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "storage/default_pay_file.h"
#include "storage/default_rho.h"
#include "storage/numbers.h"
#include "storage/stored_default_pays.h"

namespace storage_test {
namespace {

using RestartTest = StorageTest;
using M = play::MenuItem;

// The program's start-up with these files, as a new run would do it.
void startProgram(storage::ProgramFiles& files)
{
    // The state lives in globals, so without this reset a second start would begin from the first
    // start's values instead of from the files.
    resetStoredState();
    // Zero names no game, so any kind seen after Main comes from the files or from the start-up
    // default of game 1.
    Module1::rules().gamekind = 0;
    // Main reaches its files through the ports, so every read and write of this run goes through
    // this ProgramFiles.
    play::ports::ports().files = &files;
    Module1::Main();
}

TEST_F(RestartTest, AFirstStartWithoutFilesIsQuietAndPlayable)
{
    storage::ProgramFiles first;
    startProgram(first);
    EXPECT_TRUE(messages().empty());
    // With no files, the defaults are max bet 50, deal speed 2, menu language 1 and game 1, whose
    // first row pays 800.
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
        // The first run lives in this block, so the second start shares no ProgramFiles with it.
        storage::ProgramFiles run;
        startProgram(run);
        storage::Preferences settings = storage::currentPreferences();
        settings.N_MaxBet = 100;
        settings.P_PayoutSpeed = 3;
        settings.back_color = {10, 20, 30};
        storage::setPreferences(settings);
        run.Write_Preferences();

        // updateRecord writes the Records file itself, and no other call here saves it.
        play::updateRecord(Module_Records::records().MaxWins_MainorFG, 4000);

        Module1::rules().gamekind = 6;
        // Set_Games loads game 6, so RHO holds its pays from index 1 and N_HandswithReturn_Main
        // bounds the copy that follows.
        Module1::Set_Games();
        std::vector<double> typed(Module1::rules().RHO.begin() + 1,
                                  Module1::rules().RHO.begin() + Module1::rules().N_HandswithReturn_Main);
        // The first pay is changed before it is stored as the default, the second only afterwards
        // for play. After the restart, RHO must show both changes, while Default_RHO[6] keeps 4321
        // and row 2 stays at 100.
        typed[0] = 4321;
        storage::storePaysAsDefault(run, typed);
        typed[1] = 123.5;
        storage::applyPays(typed);

        Module1::table().N_Credits = 98765;
        Module1::settings().F_DealMode = true;
        Module_Animation::options().Notice = false;
        Module_StatStrategy::modes().F_ShowBestPlay_beforeDraw = true;
        // Credits, game, pays and the option and tutor flags all go into the one Resume file.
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
    // The tutor flag read back must also tick its menu item through the window port.
    EXPECT_TRUE(ports.window.checks.at(M::Tutor_ShowBestPlay_beforeDraw));
    // A clean restart makes no backups, unlike the damaged and hand-edited files in the other
    // tests.
    EXPECT_FALSE(exists("Pref1.bak"));
    EXPECT_FALSE(exists("Resume.bak"));
}

TEST_F(RestartTest, AReadOnlyProgramFolderStartsFromTheFilesBesideTheProgram)
{
    namespace fs = std::filesystem;
    // DataFolder takes the folder the files are saved in first and the program's folder second.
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
    // The bytes written beside the program, to compare with the per-user files the next start
    // makes.
    const std::string preferences = readFile("program/Pref1");
    const std::string resume = readFile("program/Resume");

    // Now the program's folder cannot be written: the files go to the
    // per-user folder, which has none yet.
    platform.dataFolder = platform::DataFolder(user, program);
    // Cleared so that only the messages of the start below are checked.
    platform.messages.messages.clear();
    storage::ProgramFiles first;
    startProgram(first);
    // Exactly one message, naming both folders and the two files that were taken over.
    EXPECT_EQ(messages(), std::vector<std::string>{"The program's folder \"" + program.string()
                                                   + "\" cannot be written, so the settings, records and game are "
                                                     "saved in \""
                                                   + user.string()
                                                   + "\" from now on. They start from the files found beside the "
                                                     "program (Pref1, Resume)."});
    EXPECT_EQ(Module1::settings().N_MaxBet, 100);
    EXPECT_EQ(Module1::table().N_Credits, 4321);
    EXPECT_EQ(Module1::rules().gamekind, 2);
    // The per-user files start with the same text as the ones beside the program.
    EXPECT_EQ(readFile("user/Pref1"), preferences);
    EXPECT_EQ(readFile("user/Resume"), resume);

    // Play goes on and is saved in the per-user folder; the next start is
    // quiet and takes the per-user files, the program's folder unchanged.
    Module1::table().N_Credits = 5000;
    // The earlier run's ProgramFiles now writes to the per-user folder.
    first.Write_Resume();
    platform.messages.messages.clear();
    storage::ProgramFiles second;
    startProgram(second);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::table().N_Credits, 5000);
    EXPECT_EQ(Module1::settings().N_MaxBet, 100);
    // The credits change reached only the per-user folder, and the program's Resume is left as it
    // was.
    EXPECT_EQ(readFile("program/Resume"), resume);
}

TEST_F(RestartTest, AReadOnlyProgramFolderWithNothingBesideItIsAQuietFirstStart)
{
    // The program's folder cannot be written and holds no files, so there is nothing to take over
    // and no message.
    platform.dataFolder = platform::DataFolder(platform.dir.path() / "user", platform.dir.path());
    std::filesystem::create_directories(platform.dir.path() / "user");
    storage::ProgramFiles first;
    startProgram(first);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Module1::rules().gamekind, 1);
}

// The row without a win, which the pay editor never lets a player change,
// pays 0 whatever a file says. A pay line the editor could not have made is
// a damaged value: one message, the file kept as NAME.bak, and the game's
// default pays (else its factory pays) in its place.
TEST_F(RestartTest, ALosingHandPaysNothingWhateverAFileSays)
{
    const auto resume = [](int kind, const std::string& payLine) {
        return "250\n" + std::to_string(kind) + "\n201\n201\n1\n1\n1\n1\n1\n0\n1\n0\n1\n0\n0\n" + payLine + "\n";
    };
    const auto factoryPays = [](int kind) {
        // The catalogue pays of a game, rows 1 to rows, as a list indexed from 0. For Jacks or
        // Better that is 10 entries ending with the 0 of the losing row.
        const rules::GameRecord& game = *rules::findGame(kind);
        std::vector<double> pays;
        for (int row = 1; row <= game.table.rows; ++row)
            pays.push_back(game.table.row[row].pay);
        return pays;
    };
    const auto payLine = [](const std::vector<double>& pays) {
        // The pay line as written: the count of pays first, then each pay formatted by
        // formatNumber.
        std::string line = std::to_string(pays.size());
        for (double pay : pays)
            line += "," + storage::formatNumber(pay);
        return line;
    };
    // The player's stored default pays of Jacks or Better.
    storage::DefaultPayTable stored = storage::factoryDefaultPays();
    // The player's stored default for game 1 pays 4000 on its first row. storedJacks is the same
    // default as a list, which a damaged Resume line for game 1 must fall back to.
    stored[1][1] = 4000;
    const std::string storedDefaults = storage::fileText(storage::defaultPayLines(stored));
    std::vector<double> storedJacks = factoryPays(1);
    storedJacks[0] = 4000;

    // A count of 10 and the ten right pays, then zeros out to 40,000 fields, so the count no
    // longer matches the line.
    std::string fortyThousandFields = "10,800,50,25,9,6,4,3,2,1,0";
    for (int field = 12; field <= 40000; ++field)
        fortyThousandFields += ",0";
    std::string defaultPayWithALosingSeven = storage::fileText(storage::defaultPayLines(storage::factoryDefaultPays()));
    // The first DefaultPay line, for game 1, is replaced by a line of 20 pays whose tenth, the
    // last row of Jacks or Better, pays 7.
    defaultPayWithALosingSeven.replace(0, defaultPayWithALosingSeven.find('\n'),
                                       "1,20,800,50,25,9,6,4,3,2,1,7,0,0,0,0,0,0,0,0,0,0");
    // Game 1 and a count of 20, followed by 39,998 zeros.
    std::string defaultPayOfFortyThousandFields = "1,20";
    for (int field = 3; field <= 40000; ++field)
        defaultPayOfFortyThousandFields += ",0";
    defaultPayOfFortyThousandFields += "\n";

    struct Case {
        const char* what;
        std::string resume;
        std::string defaultPay;
        const char* damaged;  // the file reported and kept
        const char* found;    // what its reader found
        int switchTo;         // a game switch after the start, 0 for none
        int kind;             // the game in play
        std::vector<double> pays;
    };
    const Case cases[] = {
        {"a Resume pay line whose last row pays 5", resume(1, "10,800,50,25,9,6,4,3,2,1,5"), storedDefaults, "Resume",
         storage::kResumeWrongMessage, 0, 1, storedJacks},
        {"Deuces Wild with another game's twelve fields",
         resume(rules::game_kind::DeucesWild, "12,1000,50,160,80,50,9,5,4,3,1,1"), "", "Resume",
         storage::kResumeWrongMessage, 0, rules::game_kind::DeucesWild, factoryPays(rules::game_kind::DeucesWild)},
        {"a Resume pay line of 40,000 fields", resume(1, fortyThousandFields), storedDefaults, "Resume",
         storage::kResumeWrongMessage, 0, 1, storedJacks},
        {"a DefaultPay line whose last row pays 7", resume(2, payLine(factoryPays(2))), defaultPayWithALosingSeven,
         "DefaultPay", storage::kDefaultPayWrongMessage, 1, 1, factoryPays(1)},
        {"a DefaultPay line of 40,000 fields", resume(2, payLine(factoryPays(2))), defaultPayOfFortyThousandFields,
         "DefaultPay", storage::kDefaultPayWrongMessage, 1, 1, factoryPays(1)},
    };
    // The game switch takes its default pays from this StoredDefaultPays through the command
    // ports. The old ports are put back after the loop.
    storage::StoredDefaultPays defaults;
    const play::commands::CommandPorts previous = play::commands::commandPorts();
    play::commands::commandPorts().pays = &defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, so no file or backup from the previous case is seen.
        platform.useNewFolder();
        writeFile("Resume", c.resume);
        if (!c.defaultPay.empty())
            writeFile("DefaultPay", c.defaultPay);
        // The damaged file's bytes, which its backup must match after both starts.
        const std::string original = readFile(c.damaged);
        platform.messages.messages.clear();

        // The first start finds the damage and reports it. The second reads what the first wrote
        // and must stay quiet, with the backup unchanged.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start == 1 ? "the start that finds it" : "the next start");
            storage::ProgramFiles run;
            startProgram(run);
            EXPECT_EQ(messages(), start == 1 ? std::vector<std::string>{reported(c.damaged, {c.found})}
                                             : std::vector<std::string>{});
            EXPECT_EQ(readFile(std::string(c.damaged) + ".bak"), original);
            // The DefaultPay cases start in game 2 and switch to game 1, whose damaged default
            // must then give the factory pays.
            if (c.switchTo != 0) {
                ASSERT_TRUE(play::commands::Game_Action(c.switchTo));
            }
            EXPECT_EQ(Module1::rules().gamekind, c.kind);
            EXPECT_EQ(storage::currentResumeState().pays, c.pays);
            // RHO counts rows from 1, so RHO[pays.size()] is the last row: RHO[10] for Jacks or
            // Better.
            EXPECT_EQ(Module1::rules().RHO[c.pays.size()], 0.0) << "a losing hand";
            EXPECT_EQ(Module1::table().N_Credits, 250);
            run.Write_Resume();
            platform.messages.messages.clear();
        }
        // The window state the switch changed is reset before the next case.
        play::commands::mainwindowState() = {};
    }
    play::commands::commandPorts() = previous;
}

}  // namespace
}  // namespace storage_test
