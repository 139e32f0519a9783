/*
 * Tests the DefaultPay file, which holds one line "kind,count,pay,..." per game kind with the
 * default pay of each row. factory() gives the catalogue's pays, with() changes a copy of them,
 * and expect() returns a check of every kind and row in Module1::defaultPays().Default_RHO. The
 * tests write, read and damage the file through files and compare the table with what they expect.
 * The last test checks that a game switch installs the stored pays of the new game into the rules.
 */
#include "support/storage_fixture.h"

#include "play/commands/command_ports.h"
#include "play/commands/game_switch.h"
#include "play/commands/mainwindow_state.h"
#include "rules/game_catalogue.h"
#include "rules/rules_state.h"
#include "storage/default_pay_file.h"
#include "storage/default_rho.h"
#include "storage/stored_default_pays.h"

namespace storage_test {
namespace {

using storage::DefaultPayTable;

const char* const kWrong = storage::kDefaultPayWrongMessage;
// The one message of a file with lines the reader could not use.
const std::string kWrongAndKept = reported("DefaultPay", {kWrong});

DefaultPayTable factory() { return storage::factoryDefaultPays(); }

DefaultPayTable with(std::function<void(DefaultPayTable&)> change)
{
    DefaultPayTable t = factory();
    change(t);
    return t;
}

std::function<void()> expect(DefaultPayTable expected)
{
    // The check is returned rather than run, so a case can hold it and call it later; both loops
    // start at 1, so kind 0 and row 0 are never compared.
    return [expected] {
        for (std::size_t kind = 1; kind < expected.size(); ++kind)
            for (std::size_t row = 1; row < expected[kind].size(); ++row)
                EXPECT_EQ(Module1::defaultPays().Default_RHO[kind][row], expected[kind][row])
                    << "kind " << kind << " row " << row;
    };
}

std::string factoryText() { return storage::fileText(storage::defaultPayLines(factory())); }

using DefaultPayTest = StorageTest;

TEST_F(DefaultPayTest, FactoryTableHoldsEveryGamesFactoryPays)
{
    const DefaultPayTable table = factory();
    for (const rules::GameRecord& game : rules::kCatalogue)
        for (int row = 1; row <= game.table.rows; ++row)
            EXPECT_EQ(table[game.kind][row], game.table.row[row].pay) << game.kind << " " << row;
    EXPECT_EQ(table[18][1], 0.0);
}

TEST_F(DefaultPayTest, WrittenTableReadsBackUnchanged)
{
    Module1::defaultPays().Default_RHO = with([](DefaultPayTable& t) {
        t[1][1] = 4000;
        t[2][3] = 2.5;
        // A third has no short decimal form, yet the table read back below must equal the one
        // written, so pays are written with enough digits to read back exactly.
        t[4][5] = 1.0 / 3.0;
        t[7][2] = 1000000;
        t[50][20] = 0.125;
        t[19][1] = 12;  // a kind with no game is carried through
    });
    const DefaultPayTable written = Module1::defaultPays().Default_RHO;
    files.Write_DefaultPay();
    const std::string text = readFile("DefaultPay");
    // After the kind and the count 20 come the 20 pays of kind 1: 4000 for row 1, the factory pays
    // 50 down to 1 for rows 2 to 9, and 0 for row 10 and rows 11 to 20.
    EXPECT_EQ(text.substr(0, text.find('\n')), "1,20,4000,50,25,9,6,4,3,2,1,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_NE(text.find("\n7,20,500,1000000,"), std::string::npos);  // never 1e+06

    // Emptying the table first means every value compared below, the kind with no game included,
    // comes from the file.
    Module1::defaultPays().Default_RHO = {};
    files.Read_DefaultPay();
    EXPECT_EQ(Module1::defaultPays().Default_RHO, written);
    EXPECT_TRUE(messages().empty());
}

TEST_F(DefaultPayTest, MissingFileGivesTheFactoryPays)
{
    files.Read_DefaultPay();
    EXPECT_EQ(Module1::defaultPays().Default_RHO, factory());
    EXPECT_TRUE(messages().empty());
}

TEST_F(DefaultPayTest, LinesNameTheirKindAndCount)
{
    // Lines starting with "//" are skipped and "//end" does not stop the reading, since the line
    // after it is still used. The empty line is skipped. A count larger than the pays given takes
    // only the pays that are there, without a message.
    writeFile("DefaultPay", "// pays\n5,3,1,2,3\n12,20,1,1,1\n//end\n12,2,7,8\n\n1,20,900,50,25,9,6,4,3,2,1,0\n");
    files.Read_DefaultPay();
    expect(with([](DefaultPayTable& t) {
        t[5][1] = 1;
        t[5][2] = 2;
        t[5][3] = 3;
        // The later line for kind 12 sets the rows it holds; the first
        // line's rows 4..20 it had no pays for keep the factory pays.
        t[12][1] = 7;
        t[12][2] = 8;
        t[12][3] = 1;
        t[1][1] = 900;
    }))();
    EXPECT_TRUE(messages().empty());
}

TEST_F(DefaultPayTest, DamagedFiles)
{
    // None of the lines added after the factory text changes a pay, and none brings a message.
    std::string tooMany = factoryText();
    tooMany.erase(tooMany.rfind("//end"));
    tooMany += "3,20,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n\n";  // the 51st line, the room's last
    for (int i = 0; i < 5; ++i)
        tooMany += "4,1,77\n";
    std::string crlf;
    for (const std::string& line : storage::defaultPayLines(with([](DefaultPayTable& t) { t[9][1] = 1234; })))
        crlf += line + "\r\n";

    // One line of 40,000 fields, far more than any count allows; the whole line is refused with
    // the usual message.
    std::string longLine = "1,20";
    for (int field = 3; field <= 40000; ++field)
        longLine += ",1";
    longLine += "\n";

    // A pay of 1000000 is taken while 1000001 and 1e7 are refused, kind 51 and a row count of 21
    // are refused while kind 0 is taken, and NaN, infinities and overflowing numbers are refused
    // like words. However many lines are refused, the file brings one combined message.
    const std::vector<DamagedFile> cases = {
        {"empty", "", {}, expect(factory())},
        {"missing lines", "2,20,2000\n", {}, expect(with([](DefaultPayTable& t) { t[2][1] = 2000; }))},
        {"lines past the room", tooMany, {}, expect(factory())},
        {"CR LF", crlf, {}, expect(with([](DefaultPayTable& t) { t[9][1] = 1234; }))},
        // A line with a pay the pay editor would refuse is skipped whole:
        // none of its pays is taken.
        {"non-numbers", "x,20,1,2\n1,y,5\n1,3,abc,70,\n", {kWrongAndKept}, expect(factory())},
        {"negative", "-1,3,1,2,3\n2,-3,1\n2,3,-1,-0,-2.5\n", {kWrongAndKept}, expect(factory())},
        {"huge",
         "99999999999999999999,1,1\n1,2,1e7,1000001\n3,1,1000000\n",
         {kWrongAndKept},
         expect(with([](DefaultPayTable& t) { t[3][1] = 1000000; }))},
        {"NaN and inf", "1,3,nan,inf,-inf\n2,1,1e999\n", {kWrongAndKept}, expect(factory())},
        {"kinds and rows out of range",
         "51,1,5\n4,21,1,1,1\n0,1,5\n",
         {kWrongAndKept},
         expect(with([](DefaultPayTable& t) { t[0][1] = 5; }))},
        // The row without a win pays 0 whatever the file says; the line that
        // says otherwise is skipped whole (and the switch to the game takes
        // the factory pays).
        {"the row without a win paying 7",
         "1,20,800,50,25,9,6,4,3,2,1,7\n2,1,2000\n",
         {kWrongAndKept},
         expect(with([](DefaultPayTable& t) { t[2][1] = 2000; }))},
        {"more pays than the count", "5,3,1,2,3,4\n", {kWrongAndKept}, expect(factory())},
        {"a line of 40,000 fields", longLine, {kWrongAndKept}, expect(factory())},
        {"an empty line in the middle", "1,1,5\n\n2,1,6\n", {}, expect(with([](DefaultPayTable& t) {
             t[1][1] = 5;
             t[2][1] = 6;
         }))},
        {"binary garbage", kBinaryGarbage, {kWrongAndKept}, expect(factory())},
        {"a folder", "", {aFolder("DefaultPay")}, expect(factory()), Shape::Folder},
        {"not readable", factoryText(), {notOpened("DefaultPay")}, expect(factory()), Shape::NotReadable},
        {"larger than any default-pay file", std::string(300 * 1024, '1'), {tooLarge("DefaultPay")}, expect(factory())},
        {"a named pipe", "", {replaced("DefaultPay", "a named pipe")}, expect(factory()), Shape::Pipe},
        {"a loop of links",
         "",
         {replaced("DefaultPay", "a loop of symbolic links")},
         expect(factory()),
         Shape::LinkLoop},
    };
    // runDamagedFiles reads and then rewrites each case and returns how many it ran, which is
    // printed.
    const int run = runDamagedFiles(
        *this, "DefaultPay", cases, [](storage::ProgramFiles& f) { f.Read_DefaultPay(); },
        [](storage::ProgramFiles& f) { f.Write_DefaultPay(); });
    std::cout << "[ DefaultPay ] " << run << " damaged files read and rewritten\n";
}

// A line with one pay the reader refuses is not used at all: the rows
// before that pay take the factory pays as well, and the message says so.
TEST_F(DefaultPayTest, ALineThatCannotBeReadGivesItsGameTheFactoryPaysInEveryRow)
{
    writeFile("DefaultPay", "1,20,4000,60,30,abc\n2,1,2000\n");
    // Reading goes on after the refused line, so kind 2 row 1 still becomes 2000.
    files.Read_DefaultPay();
    expect(with([](DefaultPayTable& t) { t[2][1] = 2000; }))();
    EXPECT_EQ(messages(), (std::vector<std::string>{reported(
                              "DefaultPay", {"DefaultPay file maybe wrong. A line that cannot be read is not used at "
                                             "all: its game takes its factory pays in every row."})}));
}

}  // namespace
}  // namespace storage_test

namespace storage_test {
namespace {

TEST_F(DefaultPayTest, AGameSwitchInstallsTheStoredDefaultPaysOfTheNewGame)
{
    // A StoredDefaultPays is put in the command ports so Game_Action reads the default pays
    // through it; the previous ports and the main-window state are put back at the end because
    // both are shared by the other tests.
    storage::StoredDefaultPays stored;
    const play::commands::CommandPorts previous = play::commands::commandPorts();
    play::commands::commandPorts().pays = &stored;
    Module1::defaultPays().Default_RHO = with([](DefaultPayTable& t) {
        t[2][1] = 4000;
        t[2][11] = 0.5;
    });

    // Switching to kind 2 copies its stored row pays into RHO: rows 1 and 11 take the changed
    // values and row 2 the factory pay.
    ASSERT_TRUE(play::commands::Game_Action(2));
    EXPECT_EQ(Module1::rules().RHO[1], 4000);
    EXPECT_EQ(Module1::rules().RHO[2], rules::findGame(2)->table.row[2].pay);
    EXPECT_EQ(Module1::rules().RHO[11], 0.5);

    // Kinds and rows out of range give no pay rather than a value.
    EXPECT_EQ(stored.Default_RHO(51, 1), std::nullopt);
    EXPECT_EQ(stored.Default_RHO(2, 21), std::nullopt);
    EXPECT_EQ(stored.Default_RHO(-1, 1), std::nullopt);
    play::commands::commandPorts() = previous;
    play::commands::mainwindowState() = {};
}

}  // namespace
}  // namespace storage_test
