/*
 * Tests the Resume file. It checks the lines resumeLines makes from a ResumeState, what
 * Read_Resume puts into the rules, table, options, tutor modes and menu ticks, and what it reports
 * for bad lines. A read is judged by comparing currentResumeState with an expected state built
 * from allOff, goodFileState and with, which copies a state and changes it. A file holds credits,
 * the game kind, two fixed lines, eleven option lines and a pay line of a count followed by the
 * pays. All of a file's findings are joined by reported into one message.
 */
#include "support/storage_fixture.h"

#include "play/animation_options.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/rules_state.h"
#include "storage/default_rho.h"
#include "storage/resume_file.h"

namespace storage_test {
namespace {

using storage::ResumeState;
using M = play::MenuItem;

// As the cases show, kR2 is reported for a kind that names no game, kR3 for a bad third line and
// kR4 for a bad fourth line. kWrong covers other bad values such as credits and pay lines.
const char* const kWrong = "Resume file maybe wrong.";
const char* const kR2 = "Illeagal Resume Data but modified. -R2";
const char* const kR3 = "Illeagal Resume Data but modified. -R3";
const char* const kR4 = "Illeagal Resume Data but modified. -R4";

// The one message of a file whose lines had these messages; none for none.
std::vector<std::string> said(const std::vector<std::string>& found)
{
    // No findings means no message at all, not an empty report.
    if (found.empty())
        return {};
    return {reported("Resume", found)};
}

std::vector<double> factoryPays(int kind)
{
    const rules::GameRecord* game = rules::findGame(kind);
    std::vector<double> pays;
    for (int row = 1; row <= game->table.rows; ++row)
        pays.push_back(game->table.row[row].pay);
    return pays;
}

// What an empty file gives: every option off, the first game.
ResumeState allOff(int kind = 1)
{
    // An empty file turns these options off explicitly, and credits keep their constructed value.
    ResumeState s;
    s.gamekind = kind;
    s.Animation = s.SoundPlay = s.Notice = s.Direction = false;
    s.F_ShowEV = s.F_ShowBestPlay = s.F_Pause_beforeDraw = false;
    // An empty file still gets the catalogue pays of its game.
    s.pays = factoryPays(kind);
    return s;
}

const char* const kGoodFile =
    "250\n4\n201\n201\n1\n2\n1\n0\n1\n1\n1\n0\n1\n1\n1\n14,1000,50,400,160,160,80,50,9,5,4,3,1,1,0\n//end\n";

ResumeState goodFileState()
{
    ResumeState s;
    s.N_Credits = 250;
    s.gamekind = 4;
    s.Animation = true;
    s.SoundPlay = true;
    s.F_PayMusic = true;
    s.Notice = true;
    s.Direction = false;
    s.F_ShowEV = true;
    s.F_ShowEV_beforeDraw = true;
    s.F_ShowBestPlay = true;
    s.F_ShowBestPlay_beforeDraw = false;
    s.F_Pause_beforeDraw = true;
    s.F_StopOnMiss = true;
    s.F_DealMode = true;
    s.pays = factoryPays(4);
    // The file's first pay of 1000 is used in place of the catalogue value.
    s.pays[0] = 1000;
    return s;
}

std::function<void()> expect(ResumeState expected)
{
    return [expected] {
        EXPECT_EQ(storage::currentResumeState(), expected);
        // The rule name must match the game, so the reader has also loaded the game into the rules
        // and not just the stored state.
        EXPECT_EQ(Module1::rules().Rule_Name, rules::findGame(expected.gamekind)->ruleName);
    };
}

ResumeState with(ResumeState s, std::function<void(ResumeState&)> change)
{
    change(s);
    return s;
}

using ResumeTest = StorageTest;

TEST_F(ResumeTest, WrittenStateReadsBackUnchanged)
{
    // The cases are the good file, all options off for game 42, and game 23 with negative credits,
    // fractional pays such as 1/3 and a pay of a million. Each must read back equal and then be
    // rewritten byte for byte.
    for (const ResumeState& state : {goodFileState(), allOff(42), with(goodFileState(), [](ResumeState& s) {
                                         s.N_Credits = -30;
                                         s.gamekind = 23;
                                         s.F_PayMusic = false;
                                         s.pays = factoryPays(23);
                                         s.pays[2] = 2.5;
                                         s.pays[3] = 1.0 / 3.0;
                                         s.pays[4] = 1000000;
                                     })}) {
        SCOPED_TRACE(state.gamekind);
        writeFile("Resume", storage::fileText(storage::resumeLines(state)));
        // The reset comes after the file is written, so that only the read fills the state.
        resetStoredState();
        storage::ProgramFiles writer;
        writer.Read_Resume();
        ASSERT_EQ(storage::currentResumeState(), state);
        writer.Write_Resume();
        EXPECT_EQ(readFile("Resume"), storage::fileText(storage::resumeLines(state)));
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(ResumeTest, ReadsTheGameWithItsPaysIntoTheEngineAndTheMenus)
{
    writeFile("Resume", kGoodFile);
    files.Read_Resume();
    EXPECT_EQ(Module1::rules().gamekind, 4);
    EXPECT_EQ(Module1::rules().RHO[1], 1000.0);
    // The engine prices the pays that pay: royal flush is its first category.
    EXPECT_EQ(Module_Count::shared().C_RHO[1], 1000.0);

    // The three EV items are exclusive ticks, and with both EV lines on only the before-draw item
    // is ticked.
    const auto& checks = ports.window.checks;
    EXPECT_TRUE(checks.at(M::Option_Animation));
    EXPECT_TRUE(checks.at(M::Option_sound));
    EXPECT_TRUE(checks.at(M::Option_PayMusic));
    EXPECT_TRUE(checks.at(M::Option_Notice));
    EXPECT_FALSE(checks.at(M::Option_Direct));
    EXPECT_TRUE(checks.at(M::Tutor_ShowEV_beforeDraw));
    EXPECT_FALSE(checks.at(M::Tutor_ShowEV));
    EXPECT_FALSE(checks.at(M::Tutor_ShowEV_off));
    EXPECT_FALSE(checks.at(M::Tutor_ShowBestPlay_beforeDraw));
    EXPECT_TRUE(checks.at(M::Tutor_ShowBestPlay));
    EXPECT_FALSE(checks.at(M::Tutor_ShowBestPlay_off));
    EXPECT_TRUE(checks.at(M::Tutor_Pause_beforeDraw));
    EXPECT_TRUE(checks.at(M::Tutor_Stop));
    EXPECT_TRUE(Module_StatStrategy::modes().F_StopOnMiss);
    EXPECT_TRUE(checks.at(M::Tutor_Deal_Hardhand));
    EXPECT_FALSE(checks.at(M::Tutor_Deal_Random));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ResumeTest, WithoutAFileTheStartValuesStay)
{
    // With no file, the values set beforehand stay. Kind 0 becomes game 1 with its name, and no
    // file is made.
    Module1::table().N_Credits = 0;
    Module_Animation::options().Animation = true;
    Module1::settings().SoundPlay = true;
    Module1::rules().gamekind = 0;
    files.Read_Resume();
    EXPECT_EQ(Module1::rules().gamekind, 1);
    EXPECT_EQ(Module1::rules().Rule_Name, "JACKS OR BETTER");
    EXPECT_TRUE(Module_Animation::options().Animation);
    EXPECT_TRUE(Module1::settings().SoundPlay);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(exists("Resume"));
}

TEST_F(ResumeTest, SoundCodesAndTutorModes)
{
    struct Case {
        const char* sound;
        const char* ev;
        const char* evBefore;
        bool soundOn, music, evShown, evBeforeDraw;
        M checked;
    };
    // Sound code 0 means both off, 1 sound only and 2 sound with pay music. An unknown code or an
    // empty line counts as both off, with no message.
    const Case cases[] = {
        {"0", "0", "0", false, false, false, false, M::Tutor_ShowEV_off},
        {"1", "1", "0", true, false, true, false, M::Tutor_ShowEV},
        {"2", "1", "1", true, true, true, true, M::Tutor_ShowEV_beforeDraw},
        // The pair (off, on) stays as written: returns before the draw only.
        {"3", "0", "1", false, false, false, true, M::Tutor_ShowEV_beforeDraw},
        {"", "", "", false, false, false, false, M::Tutor_ShowEV_off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + "|" + c.ev + "|" + c.evBefore);
        // Only the first ten lines, ending with the two EV lines. The missing lines after them
        // raise no message.
        writeFile("Resume",
                  std::string("0\n1\n201\n201\n1\n") + c.sound + "\n1\n1\n" + c.ev + "\n" + c.evBefore + "\n");
        storage::ProgramFiles fresh;
        fresh.Read_Resume();
        EXPECT_EQ(Module1::settings().SoundPlay, c.soundOn);
        EXPECT_EQ(Module1::settings().F_PayMusic, c.music);
        EXPECT_EQ(Module_StatStrategy::modes().F_ShowEV, c.evShown);
        EXPECT_EQ(Module_StatStrategy::modes().F_ShowEV_beforeDraw, c.evBeforeDraw);
        for (M item : {M::Tutor_ShowEV_off, M::Tutor_ShowEV, M::Tutor_ShowEV_beforeDraw})
            EXPECT_EQ(ports.window.checks.at(item), item == c.checked) << item;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(ResumeTest, SoundOffWithPayMusicOnComesBackWithBothOff)
{
    // No sound code pairs sound off with pay music on, so the read must turn pay music off even
    // though it was set again after the write.
    Module1::settings().SoundPlay = false;
    Module1::settings().F_PayMusic = true;
    files.Write_Resume();
    Module1::settings().F_PayMusic = true;
    files.Read_Resume();
    EXPECT_FALSE(Module1::settings().SoundPlay);
    EXPECT_FALSE(Module1::settings().F_PayMusic);
}

TEST_F(ResumeTest, GameKindsAndTheTwoFixedLines)
{
    struct Case {
        const char* kind;
        const char* line3;
        int gamekind;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"", "201", 1, {}},      {"0", "200", 1, {}},     {"42", "206", 42, {}},    {"31", "201", 31, {}},
        {"18", "201", 1, {kR2}}, {"51", "201", 1, {kR2}}, {"4.5", "201", 1, {kR2}}, {"-1", "201", 1, {kR2}},
        {"2", "199", 2, {kR3}},  {"2", "207", 2, {kR3}},  {"2", "206.5", 2, {kR3}}, {"2", "", 2, {kR3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "|" + c.line3);
        platform.messages.messages.clear();
        // Four lines only: credits, kind, the third line and a good fourth line.
        writeFile("Resume", std::string("0\n") + c.kind + "\n" + c.line3 + "\n201\n");
        storage::ProgramFiles fresh;
        fresh.Read_Resume();
        EXPECT_EQ(Module1::rules().gamekind, c.gamekind);
        EXPECT_EQ(messages(), said(c.messages));
    }
}

TEST_F(ResumeTest, PaysSavedUnderAKindThatNamesNoGameAreNotLentToTheGameInItsPlace)
{
    // Double Bonus's twelve pays, saved under a kind no game has.
    ResumeState saved = goodFileState();
    saved.gamekind = 2;
    saved.pays = factoryPays(2);
    std::string text = storage::fileText(storage::resumeLines(saved));
    // The text begins "250\n2\n", so the first "\n2\n" found is the kind line.
    text.replace(text.find("\n2\n"), 3, "\n99\n");

    std::vector<double> stored = factoryPays(1);
    stored[0] = 4000;
    struct Case {
        const char* what;
        bool defaultStored;
        std::vector<double> pays;
    };
    for (const Case& c :
         {Case{"the player's stored default", true, stored}, Case{"none stored", false, factoryPays(1)}}) {
        SCOPED_TRACE(c.what);
        resetStoredState();
        platform.messages.messages.clear();
        writeFile("Resume", text);
        std::filesystem::remove(file("Resume.bak"));
        // The stored default for game 1 goes straight into Default_RHO, whose rows count from 1.
        if (c.defaultStored)
            for (std::size_t row = 1; row <= stored.size(); ++row)
                Module1::defaultPays().Default_RHO[1][row] = stored[row - 1];

        storage::ProgramFiles fresh;
        fresh.Read_Resume();
        // Only the kind is reported. Game 1 takes its stored default, or else its factory pays,
        // and never the twelve pays saved with kind 99.
        EXPECT_EQ(messages(), said({kR2}));
        EXPECT_EQ(Module1::rules().gamekind, 1);
        EXPECT_EQ(storage::currentResumeState().pays, c.pays);
        EXPECT_EQ(Module_Count::shared().C_RHO[1], c.pays[0]);  // the tutor prices the table that pays
        EXPECT_EQ(Module1::rules().RHO[10], 0.0);               // no win pays nothing

        // Quitting saves the game in play with its own pays; the file as it
        // was stays beside it.
        fresh.Write_Resume();
        // The rewritten file holds 250 credits and game 1, not the 99 that was read.
        EXPECT_EQ(readFile("Resume").substr(0, 6), "250\n1\n");
        EXPECT_EQ(storage::readResumePays(storage::splitDataLines(readFile("Resume"), 20).line(16), 10), c.pays);
        EXPECT_EQ(readFile("Resume.bak"), text);
    }
}

TEST_F(ResumeTest, DamagedFiles)
{
    // Lines after the end marker are ignored.
    std::string tooMany = kGoodFile;
    for (int i = 0; i < 10; ++i)
        tooMany += "extra\n";
    std::string crlf = kGoodFile;
    // A CR goes before each LF. The next search starts two places on, past the inserted CR and its
    // LF.
    for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
        crlf.insert(at, "\r");
    const std::string flagsOn = "1\n1\n1\n1\n0\n0\n0\n0\n0\n0\n0\n";

    // An empty file gives kR3 and kR4 but no kR2, because an empty kind means game 1. A file of
    // three lines gives kR4 and keeps game 4 with its factory pays. Credits count only inside the
    // int range: one past either end is kWrong, and the state keeps its constructed credits.
    const std::vector<DamagedFile> cases = {
        {"empty", "", said({kR3, kR4}), expect(allOff())},
        {"missing lines", "250\n4\n201\n", said({kR4}),
         expect(with(allOff(4), [](ResumeState& s) { s.N_Credits = 250; }))},
        {"lines past the room", tooMany, {}, expect(goodFileState())},
        {"CR LF", crlf, {}, expect(goodFileState())},
        {"non-numbers", "lots\npoker\nabc\n201\n", said({kWrong, kR2, kR3}), expect(allOff())},
        // A game kind that names no game: the pays saved with it are not used.
        {"negative", "-30\n-4\n201\n201\n" + flagsOn + "10,800,-50,25,9,6,4,3,2,1,0\n", said({kR2}),
         expect(with(allOff(),
                     [](ResumeState& s) {
                         s.N_Credits = -30;
                         s.Animation = s.SoundPlay = s.Notice = s.Direction = true;
                     }))},
        // Credits no meter can hold are damaged, not cut to the largest count.
        {"huge", "99999999999\n1e10\n201\n201\n" + flagsOn + "10,1e7,50,25,9,6,4,3,2,1,0\n", said({kWrong, kR2}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"credits of 1e20", "1e20\n1\n201\n201\n" + flagsOn + "10,800,50,25,9,6,4,3,2,1,0\n", said({kWrong}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"credits just beyond the meter", "-2147483649\n1\n201\n201\n" + flagsOn + "10,800,50,25,9,6,4,3,2,1,0\n",
         said({kWrong}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"the fewest credits a meter holds",
         "-2147483648\n1\n201\n201\n" + flagsOn + "10,800,50,25,9,6,4,3,2,1,0\n",
         {},
         expect(with(allOff(),
                     [](ResumeState& s) {
                         // -2147483647 - 1 forms the smallest int without a literal that would
                         // overflow before its negation.
                         s.N_Credits = -2147483647 - 1;
                         s.Animation = s.SoundPlay = s.Notice = s.Direction = true;
                     }))},
        {"credits just beyond the top of the meter",
         "2147483648\n1\n201\n201\n" + flagsOn + "10,800,50,25,9,6,4,3,2,1,0\n", said({kWrong}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"the most credits a meter holds",
         "2147483647\n1\n201\n201\n" + flagsOn + "10,800,50,25,9,6,4,3,2,1,0\n",
         {},
         expect(with(allOff(),
                     [](ResumeState& s) {
                         s.N_Credits = 2147483647;
                         s.Animation = s.SoundPlay = s.Notice = s.Direction = true;
                     }))},
        {"NaN and inf", "nan\n1\ninf\nnan\n" + flagsOn + "10,inf,nan,25,9,6,4,3,2,1,0\n", said({kWrong, kR3, kR4}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"a game kind that is none", "5\n18\n201\n201\n", said({kR2}),
         expect(with(allOff(), [](ResumeState& s) { s.N_Credits = 5; }))},
        // A pay line no player could have set is not played, none of its
        // rows: the game's default pays, here the factory pays, take its place.
        {"more pay fields than rows", "0\n1\n201\n201\n" + flagsOn + "99,1000,50,25,9,6,4,3,2,1,0,7,7\n",
         said({kWrong}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"fewer pay fields than rows", "0\n1\n201\n201\n" + flagsOn + "3,1,2,3\n", said({kWrong}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"the count of rows right, a field too many", "0\n1\n201\n201\n" + flagsOn + "10,1000,50,25,9,6,4,3,2,1,0,0\n",
         said({kWrong}),
         expect(with(allOff(), [](ResumeState& s) { s.Animation = s.SoundPlay = s.Notice = s.Direction = true; }))},
        {"binary garbage", kBinaryGarbage, said({kWrong, kR2, kR3, kR4}), expect(allOff())},
        {"a folder", "", {aFolder("Resume")}, expect(allOff()), Shape::Folder},
        {"not readable", kGoodFile, {notOpened("Resume")}, expect(allOff()), Shape::NotReadable},
        {"larger than any resume file", std::string(300 * 1024, '7'), {tooLarge("Resume")}, expect(allOff())},
        {"a named pipe", "", {replaced("Resume", "a named pipe")}, expect(allOff()), Shape::Pipe},
        {"a loop of links", "", {replaced("Resume", "a loop of symbolic links")}, expect(allOff()), Shape::LinkLoop},
        {"a link into a folder that does not exist",
         "",
         {replaced("Resume", "a symbolic link into a folder that does not exist")},
         expect(allOff()),
         Shape::LinkNowhere},
    };
    const int run = runDamagedFiles(
        *this, "Resume", cases, [](storage::ProgramFiles& f) { f.Read_Resume(); },
        [](storage::ProgramFiles& f) { f.Write_Resume(); });
    std::cout << "[ Resume ] " << run << " damaged files read and rewritten\n";
}

TEST_F(ResumeTest, ALinkIntoAMissingFolderIsReportedOnceAndTheGameIsSavedInItsPlace)
{
    namespace fs = std::filesystem;
    const fs::path data = platform.dir.path() / "data";
    const fs::path elsewhere = platform.dir.path() / "elsewhere";
    fs::create_directories(data);
    // Files are read and written in data, which is both the save folder and the program folder
    // here.
    platform.dataFolder = platform::DataFolder(data, data);
    // The player kept the file outside the data folder once, in a folder
    // that has gone since.
    fs::create_symlink("../elsewhere/gone/Resume", data / "Resume");

    storage::ProgramFiles first;
    // The dangling link is reported on the first read.
    first.Read_Resume();
    EXPECT_EQ(messages(),
              std::vector<std::string>{replaced("Resume", "a symbolic link into a folder that does not exist")});
    Module1::table().N_Credits = 250;
    first.Write_Resume();
    // Two writes follow, yet the message must not come again.
    first.Write_Resume();
    EXPECT_EQ(messages().size(), 1u) << "the quit saves";
    // symlink_status looks at the entry itself: the link has become a regular file in the data
    // folder.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "Resume")));
    EXPECT_FALSE(fs::exists(elsewhere)) << "no folder made where the link led";

    resetStoredState();
    platform.messages.messages.clear();
    storage::ProgramFiles next;
    next.Read_Resume();
    // The next start reads the saved credits back quietly.
    EXPECT_EQ(Module1::table().N_Credits, 250);
    EXPECT_TRUE(messages().empty());

    // A link into a folder that is there is the player's: the file is made
    // where it leads, and the link stays.
    fs::create_directories(elsewhere);
    fs::remove(data / "Resume");
    // With the target folder present, writing follows the link, so the file appears there and the
    // link itself stays.
    fs::create_symlink("../elsewhere/Resume", data / "Resume");
    storage::ProgramFiles linked;
    linked.Read_Resume();
    linked.Write_Resume();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(fs::is_symlink(data / "Resume"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(elsewhere / "Resume")));
}

}  // namespace
}  // namespace storage_test
