/*
 * Tests the pay-editor helpers in storage. currentPaySchedule builds the title, names, fields and
 * editable flags of the current game's rows, and checkPayFields and payOfRow check typed pays.
 * applyPays, restoreDefaultPays, installFactoryPays and storePaysAsDefault change the pays in the
 * rules, in the count module's C_RHO and in the DefaultPay file. The fixture starts every test
 * with the factory default pays and two hand names. The credits and limit parsers are checked at
 * the end.
 */
#include "support/storage_fixture.h"

#include "play/double/double_state.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "storage/default_rho.h"
#include "storage/limits.h"
#include "storage/numbers.h"
#include "storage/pay_schedule.h"

namespace storage_test {
namespace {

using Fields = std::array<std::string, storage::kEditorRows + 1>;

std::vector<double> pays(int rows)
{
    // Copies RHO[1..rows], since index 0 of RHO is not a row.
    return {Module1::rules().RHO.begin() + 1, Module1::rules().RHO.begin() + 1 + rows};
}

class PayScheduleTest : public StorageTest {
protected:
    PayScheduleTest()
    {
        Module1::rules().HS[10] = "Royal Flush";
        Module1::rules().HS[11] = "Jacks or Better";
        Module1::defaultPays().Default_RHO = storage::factoryDefaultPays();
    }
};

TEST_F(PayScheduleTest, ShowsTheEditableRowsOfTheCurrentGame)
{
    const storage::PaySchedule shown = storage::currentPaySchedule();
    EXPECT_EQ(shown.title, "JACKS OR BETTER");
    // The current game has ten rows, and only the first nine are editable; the tenth and every row
    // past it up to kEditorRows show "-".
    EXPECT_EQ(shown.rows, 10);
    EXPECT_EQ(shown.names[1], "Royal Flush");
    EXPECT_EQ(shown.fields[1], "800");
    EXPECT_EQ(shown.names[9], "Jacks or Better");
    EXPECT_EQ(shown.fields[9], "1");
    EXPECT_TRUE(shown.editable[9]);
    for (int row = 10; row <= storage::kEditorRows; ++row) {
        EXPECT_FALSE(shown.editable[row]);
        EXPECT_EQ(shown.names[row], "-");
        EXPECT_EQ(shown.fields[row], "-");
    }
}

TEST_F(PayScheduleTest, FieldsOutOfRangeAreRefusedByRow)
{
    const storage::PaySchedule shown = storage::currentPaySchedule();
    struct Case {
        const char* text;
        bool good;
    };
    // Pays from 0 to 1000000 are taken, with decimals and surrounding spaces; an empty field,
    // words, NaN, infinities, overflow and a comma are refused.
    const Case cases[] = {{"1000", true},     {"2.5", true},    {"0", true},    {" 7 ", true}, {"1000000", true},
                          {"1000001", false}, {"-1", false},    {"abc", false}, {"", false},   {"nan", false},
                          {"inf", false},     {"1e999", false}, {"1,5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fields fields = shown.fields;
        fields[9] = c.text;
        // On success, pays holds one value per editable row, so row 9 is pays[8]; on a refusal,
        // badRow names the row, pays is empty and the message names the row's hand.
        const storage::PayFieldsCheck check = storage::checkPayFields(fields, shown);
        if (c.good) {
            EXPECT_EQ(check.badRow, 0);
            ASSERT_EQ(check.pays.size(), 9u);
            EXPECT_EQ(check.pays[8], *storage::parseNumber(c.text));
        } else {
            EXPECT_EQ(check.badRow, 9);
            EXPECT_TRUE(check.pays.empty());
            EXPECT_EQ(check.message, "The pay of \"Jacks or Better\" must be a number from 0 to 1000000.");
        }
    }
}

TEST(PayOfRow, TheRowWithoutAWinTakesNothingButNothing)
{
    // Row 10 of a game of ten rows is the row without a win.
    EXPECT_EQ(storage::payOfRow("5", 9, 10), 5.0);
    EXPECT_EQ(storage::payOfRow("0", 9, 10), 0.0);
    EXPECT_EQ(storage::payOfRow("0", 10, 10), 0.0);
    EXPECT_EQ(storage::payOfRow("-0", 10, 10), 0.0);
    // On the row without a win only zero is taken, "-0" as well; any other value, even 1e-300, is
    // refused, and on other rows the 1000000 limit still holds.
    for (const char* refused : {"5", "0.5", "1e-300", "", "x", "-1", "inf"})
        EXPECT_EQ(storage::payOfRow(refused, 10, 10), std::nullopt) << refused;
    EXPECT_EQ(storage::payOfRow("1000001", 9, 10), std::nullopt);
}

TEST_F(PayScheduleTest, AppliedPaysReachTheEngineAndThePayTable)
{
    std::vector<double> edited = pays(9);
    edited[0] = 4000;
    storage::applyPays(edited);
    // The pays reach both RHO and the count module's C_RHO, the hands table is redrawn, and no
    // file is written.
    EXPECT_EQ(Module1::rules().RHO[1], 4000.0);
    EXPECT_EQ(Module1::rules().RHO[10], 0.0);  // the row without a win keeps its pay
    EXPECT_EQ(Module_Count::shared().C_RHO[1], 4000.0);
    EXPECT_TRUE(ports.log.has("Draw_HandsTable"));
    EXPECT_FALSE(exists("DefaultPay"));
}

TEST_F(PayScheduleTest, WhileADoubleGameIsPendingItsViewAndRulesStay)
{
    // With DD_TryLuck at 2, the pay changes below still land in RHO, but the hands table is not
    // redrawn and the rule name and the shown title stay as they were.
    Module_DoubleDown::doubleDown().DD_TryLuck = 2;
    Module1::rules().Rule_Name = "Uses 52 cards 1 deck";
    storage::applyPays(std::vector<double>(9, 3.0));
    storage::installFactoryPays(files);
    storage::restoreDefaultPays();
    EXPECT_FALSE(ports.log.has("Draw_HandsTable"));
    EXPECT_EQ(Module1::rules().Rule_Name, "Uses 52 cards 1 deck");
    EXPECT_EQ(storage::currentPaySchedule().title, "JACKS OR BETTER");
    EXPECT_EQ(Module1::rules().RHO[1], 800.0);
}

TEST_F(PayScheduleTest, FactorySettingStoresTheFactoryPaysAsDefault)
{
    // Kind 4 has fourteen rows, so thirteen pays are applied. The factory install then sets every
    // row of both RHO and Default_RHO[4] back to the catalogue, overriding the 5 stored above, and
    // writes the kind-4 line.
    Module1::rules().gamekind = 4;
    Module1::Set_Games();
    Module1::defaultPays().Default_RHO[4][1] = 5;
    storage::applyPays(std::vector<double>(13, 7.0));
    storage::installFactoryPays(files);
    const rules::GameRecord& game = *rules::findGame(4);
    for (int row = 1; row <= game.table.rows; ++row) {
        EXPECT_EQ(Module1::rules().RHO[row], game.table.row[row].pay);
        EXPECT_EQ(Module1::defaultPays().Default_RHO[4][row], game.table.row[row].pay);
    }
    EXPECT_EQ(Module_Count::shared().C_RHO[1], 800.0);
    const std::string text = readFile("DefaultPay");
    EXPECT_NE(text.find("\n4,20,800,50,400,160,160,80,50,9,5,4,3,1,1,0,0,0,0,0,0,0\n"), std::string::npos);
}

TEST_F(PayScheduleTest, DefaultRestoresTheStoredPaysWithoutWriting)
{
    // Rows 1 and 9 take the changed defaults and row 2 the factory 50 the fixture stored, so
    // restoring copies every row of Default_RHO[1], not only the changed ones.
    Module1::defaultPays().Default_RHO[1][1] = 250;
    Module1::defaultPays().Default_RHO[1][9] = 2;
    storage::applyPays(std::vector<double>(9, 7.0));
    // The log is cleared so the redraw seen below comes from the restore, not from applyPays.
    ports.log.clear();
    storage::restoreDefaultPays();
    EXPECT_EQ(Module1::rules().RHO[1], 250.0);
    EXPECT_EQ(Module1::rules().RHO[2], 50.0);
    EXPECT_EQ(Module1::rules().RHO[9], 2.0);
    EXPECT_EQ(Module_Count::shared().C_RHO[1], 250.0);
    EXPECT_TRUE(ports.log.has("Draw_HandsTable"));
    EXPECT_FALSE(exists("DefaultPay"));
}

TEST_F(PayScheduleTest, SetAsDefaultStoresAndWritesTheTypedPays)
{
    std::vector<double> typed = pays(9);
    // Typed pays of 1000 for row 1 and 2 for row 9 go to RHO, to Default_RHO[1] and to the file,
    // whose kind-1 line then starts "1,20,1000" and shows 2 for row 9.
    typed[0] = 1000;
    typed[8] = 2;
    storage::storePaysAsDefault(files, typed);
    EXPECT_EQ(Module1::rules().RHO[1], 1000.0);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[1][1], 1000.0);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[1][9], 2.0);
    EXPECT_EQ(readFile("DefaultPay").substr(0, 30), "1,20,1000,50,25,9,6,4,3,2,2,0,");

    // A switch away and back takes them; so does the next start.
    Module1::defaultPays().Default_RHO = {};
    files.Read_DefaultPay();
    EXPECT_EQ(Module1::defaultPays().Default_RHO[1][1], 1000.0);
}

TEST_F(PayScheduleTest, AFailedWriteKeepsTheChangeInMemory)
{
    storage::SystemCalls calls;
    calls.rename = [](const char*, const char*) {
        errno = EROFS;
        return -1;
    };
    files.store().setSystemCalls(calls);
    // With rename failing, both writes fail, yet memory holds the last change, the factory pay
    // 800; exactly one message is shown and DefaultPay is never created.
    storage::storePaysAsDefault(files, std::vector<double>(9, 9.0));
    storage::installFactoryPays(files);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[1][1], 800.0);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
    EXPECT_FALSE(exists("DefaultPay"));
}

TEST_F(PayScheduleTest, Credits)
{
    // Credits may go negative, and setting them redraws the credits.
    storage::setCredits(-30);
    EXPECT_EQ(Module1::table().N_Credits, -30);
    EXPECT_TRUE(ports.log.has("Show_Credits"));
    // creditsFromText gives 0 for an empty text, trims spaces, drops the fraction of 12.9, and
    // clamps values beyond int to 2147483647 or -2147483648; words, overflow, NaN and trailing
    // words give no value.
    EXPECT_EQ(storage::creditsFromText(""), 0);
    EXPECT_EQ(storage::creditsFromText(" 1000 "), 1000);
    EXPECT_EQ(storage::creditsFromText("12.9"), 12);
    EXPECT_EQ(storage::creditsFromText("99999999999"), 2147483647);
    EXPECT_EQ(storage::creditsFromText("-99999999999"), -2147483647 - 1);
    for (const char* bad : {"lots", "1e999", "nan", "12 credits"})
        EXPECT_FALSE(storage::creditsFromText(bad)) << bad;
}

TEST(Limits, WholeNumbersInTheirRange)
{
    // Limits are whole numbers only, so "50.5" and even "1e3" are refused, though the latter is
    // 1000; surrounding spaces are trimmed.
    EXPECT_EQ(storage::limitFromText("1000", storage::kMaxBetRange), 1000);
    EXPECT_EQ(storage::limitFromText(" 1 ", storage::kMaxBetRange), 1);
    for (const char* bad : {"0", "1001", "-5", "50.5", "", "fifty", "1e3"})
        EXPECT_FALSE(storage::limitFromText(bad, storage::kMaxBetRange)) << bad;
    EXPECT_EQ(storage::limitFromText("10000000", storage::kDoubleMaxRange), 10000000);
    EXPECT_FALSE(storage::limitFromText("10000001", storage::kRideMaxRange));
    EXPECT_EQ(storage::limitMessage("Max Bet", storage::kMaxBetRange),
              "Max Bet must be a whole number from 1 to 1000.");
    // The largest win of the largest bet at the largest pay fits the credits.
    EXPECT_LE(static_cast<double>(storage::kMaxBetRange.highest) * storage::kHighestPay, 2147483647.0);
}

}  // namespace
}  // namespace storage_test
