/*
 * Tests that selecting a game kind copies that game's catalogue record into the shared rules state
 * (name, pay table rows, jokers, deck flags, colours, multipliers) and checks only its menu item
 * through the recording port. The fixture clears rule state before each test, and the fake
 * platform collects any user message. Several tests select games in a set order on purpose,
 * because a selection leaves in place whatever an earlier game wrote beyond the new table's rows
 * and codes. The last tests check the catalogue itself and the constant final-hand counts.
 */
#include "rules/game_rules.h"

#include "rules_test_support.h"
#include "support/fake_platform.h"

#include "rules/game_catalogue.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <set>

using namespace rules;
using rules_test::selectGame;

namespace {

class GameSelection : public ::testing::Test {
protected:
    // Clearing here keeps tests independent of each other, but selections made inside one test
    // body still build on each other.
    void SetUp() override { rules_test::clearRuleState(); }

    // Collects messages meant for the user; the tests expect none unless an unknown kind was
    // selected.
    testing_support::FakePlatform fake;
    // Records which game items are checked and how many times wild-card pictures are prepared.
    rules_test::RecordingPort port;
};

TEST_F(GameSelection, EveryKindInstallsItsGameAndChecksOnlyItsItem)
{
    // Both the row count and its _Main copy must equal the catalogue table's rows.
    for (const GameRecord& game : kCatalogue) {
        selectGame(game.kind);
        EXPECT_EQ(Module1::rules().gamekind, game.kind);
        EXPECT_EQ(Module1::rules().Rule_Name, game.ruleName);
        EXPECT_EQ(Module1::rules().N_HandswithReturn, game.table.rows);
        EXPECT_EQ(Module1::rules().N_HandswithReturn_Main, game.table.rows);
        EXPECT_EQ(Module1::rules().N_Jokers, game.jokers);
        EXPECT_EQ(port.checkedGames(), std::vector<int>{game.kind});
        // The port holds an entry for every catalogue item, so its size equals the catalogue's,
        // while checkedGames lists only the one left checked.
        EXPECT_EQ(port.checked.size(), kCatalogue.size()) << "every item is cleared first";
    }
    EXPECT_TRUE(fake.messages.messages.empty());
}

TEST_F(GameSelection, KindZeroStandsForJacksOrBetter)
{
    // Kind 0 has no catalogue record (findGame(0) is null), yet it is treated as kind 1 rather
    // than as an unknown kind.
    selectGame(0);
    EXPECT_EQ(Module1::rules().gamekind, 1);
    EXPECT_EQ(Module1::rules().Rule_Name, "JACKS OR BETTER");
    EXPECT_EQ(port.checkedGames(), std::vector<int>{1});
}

// A kind no game has (a damaged resume file) must not leave the program
// without a deck and a pay table.
TEST_F(GameSelection, UnknownKindFallsBackToJacksOrBetterWithAMessage)
{
    for (int kind : {18, 19, 24, 99, -3}) {
        // Another game is installed first so that the checks below show the fallback overwrote it,
        // and the messages are cleared so that only this selection's message is compared.
        selectGame(8);
        fake.messages.messages.clear();
        selectGame(kind);
        EXPECT_EQ(Module1::rules().gamekind, 1) << kind;
        EXPECT_EQ(Module1::rules().Rule_Name, "JACKS OR BETTER");
        EXPECT_EQ(Module1::rules().N_Jokers, 0);
        EXPECT_EQ(Module1::rules().N_HandswithReturn_Main, 10);
        EXPECT_EQ(port.checkedGames(), std::vector<int>{1});
        EXPECT_EQ(fake.messages.messages, std::vector<std::string>{"Resume file maybe wrong."});
    }
}

TEST_F(GameSelection, WildCardPicturesArePreparedOnlyForGamesWithWildCards)
{
    // Kinds 12 and 9 each add one preparation, and kind 1 adds none.
    selectGame(12);
    EXPECT_EQ(port.pictureWildCalls, 1);
    selectGame(9);
    EXPECT_EQ(port.pictureWildCalls, 2);
    selectGame(1);
    EXPECT_EQ(port.pictureWildCalls, 2);
    EXPECT_EQ(Module1::rules().N_Jokers, 0);
    EXPECT_FALSE(Module1::rules().R_DucesWild);
}

TEST_F(GameSelection, SetsDeckFlagsAndQualifiedRanks)
{
    selectGame(12);
    EXPECT_EQ(Module1::rules().N_Jokers, 4);
    EXPECT_TRUE(Module1::rules().R_DucesWild);
    EXPECT_TRUE(Module1::rules().F_JokerRoyal);
    EXPECT_FALSE(Module1::rules().F_BonusDeuces);
    EXPECT_EQ(Module1::rules().N_Suits, 1);

    // Kinds 23 and 14 write different values into qualifiedquads[1..3] (6, 9, 1 against 1, 8, 7),
    // so each selection rewrites them.
    selectGame(23);
    EXPECT_EQ(Module_Count::shared().qualifiedquads[1], 6);
    EXPECT_EQ(Module_Count::shared().qualifiedquads[2], 9);
    EXPECT_EQ(Module_Count::shared().qualifiedquads[3], 1);
    EXPECT_TRUE(Module1::rules().F_AcesandEights && Module1::rules().F_QualifiedFH && Module1::rules().F_Ranked3K);
    EXPECT_FALSE(Module1::rules().F_JacksorBetter);

    selectGame(14);
    EXPECT_EQ(Module_Count::shared().qualifiedquads[1], 1);
    EXPECT_EQ(Module_Count::shared().qualifiedquads[2], 8);
    EXPECT_EQ(Module_Count::shared().qualifiedquads[3], 7);

    selectGame(33);
    EXPECT_TRUE(Module1::rules().F_KickerBonusDraw);
    EXPECT_FALSE(Module1::rules().F_BonusDraw);
    // A flag set by kind 33 is false again after kind 42, so selection also resets flags and does
    // not only set them.
    selectGame(42);
    EXPECT_TRUE(Module1::rules().F_JokerMultiTimes);
    EXPECT_FALSE(Module1::rules().F_KickerBonusDraw);
}

TEST_F(GameSelection, RuleInfoColoursAndWildCardMultipliers)
{
    // payMulti holds J_PayMulti[1] and [2]; odd and even are DrawColor[2] and [3]. An empty info
    // string is expected for several kinds.
    struct Case {
        int kind;
        const char* info;
        std::array<int, 2> payMulti;
        Rgb odd, even;
    };
    const Case cases[] = {
        {1, "Game Payout : 99.54%", {0, 0}, {143, 79, 0}, {111, 46, 0}},
        {8, "Game Payout : 97.34%", {1, 0}, {0, 95, 127}, {0, 63, 95}},
        {9, "", {2, 0}, {15, 71, 127}, {15, 47, 95}},
        {22, "", {1, 2}, {111, 79, 15}, {71, 55, 15}},
        {41, "", {2, 0}, {15, 95, 47}, {15, 63, 31}},
        {42, "", {2, 2}, {95, 71, 0}, {63, 47, 0}},
        {31, "", {0, 0}, {103, 47, 63}, {55, 39, 47}},
    };
    for (const Case& c : cases) {
        selectGame(c.kind);
        EXPECT_EQ(Module1::rules().Rule_Info, c.info) << c.kind;
        EXPECT_EQ(Module1::rules().J_PayMulti[1], c.payMulti[0]) << c.kind;
        EXPECT_EQ(Module1::rules().J_PayMulti[2], c.payMulti[1]) << c.kind;
        EXPECT_EQ(Module1::rules().DrawColor[2], c.odd) << c.kind;
        EXPECT_EQ(Module1::rules().DrawColor[3], c.even) << c.kind;
    }
}

// Every factory table: the last row pays nothing and every row's extra
// multiplier is 1; no hand-rank code is paid by two rows.
TEST_F(GameSelection, FactoryTablesAreWellFormed)
{
    for (const GameRecord& game : kCatalogue) {
        selectGame(game.kind);
        const int rows = Module1::rules().N_HandswithReturn;
        // Rows are 1-based, so RHO[rows] is the last row.
        EXPECT_EQ(Module1::rules().RHO[rows], 0.0) << game.kind;
        std::set<int> codes;
        for (int r = 1; r <= rows; ++r) {
            EXPECT_EQ(Module1::rules().RHOM[r], 1);
            // This compares two booleans, r < rows and RHO[r] > 0.0. With 10 rows, rows 1 to 9
            // must pay something and row 10 must pay nothing.
            EXPECT_EQ(r<rows, Module1::rules().RHO[r]> 0.0) << game.kind << " row " << r;
            for (int code : game.table.row[r].codes) {
                // insert returns false in .second when another row already pays this code.
                EXPECT_TRUE(codes.insert(code).second) << game.kind << " code " << code;
                EXPECT_EQ(Module1::rules().InvRH[code], r);
            }
        }
        // Codes 0 and 1 must each be paid by some row.
        EXPECT_TRUE(codes.count(0) && codes.count(1)) << game.kind;
    }
}

TEST_F(GameSelection, KeepsWhatAnEarlierGameLeftAboveTheRowsAndInOtherKeys)
{
    // Kind 1's table reaches only row 10, so rows 11 to 17 and most codes above 11 keep kind 17's
    // values. Codes 0 to 11, apart from 9, may change.
    selectGame(17);
    const auto rhAfter17 = Module1::rules().RH;
    const auto rhoAfter17 = Module1::rules().RHO;
    const auto invAfter17 = Module1::rules().InvRH;
    selectGame(1);
    for (int r = 11; r <= 17; ++r) {
        EXPECT_EQ(Module1::rules().RH[r], rhAfter17[r]);
        EXPECT_EQ(Module1::rules().RHO[r], rhoAfter17[r]);
    }
    for (int code = 0; code < 71; ++code) {
        if (code > 11 || code == 9) {
            EXPECT_EQ(Module1::rules().InvRH[code], invAfter17[code]) << code;
        }
    }

    selectGame(17);
    const auto inv = Module1::rules().InvRH;
    // Kind 15 writes none of these codes, so they keep kind 17's rows.
    selectGame(15);
    for (int code : {20, 30, 31, 35, 41, 47})
        EXPECT_EQ(Module1::rules().InvRH[code], inv[code]) << code;

    selectGame(12);
    // Values that kind 13 writes to row 12, row 13 and code 59 are still there after kind 12 is
    // selected again.
    selectGame(13);
    EXPECT_EQ(Module1::rules().InvRH[59], 2);
    selectGame(12);
    EXPECT_EQ(Module1::rules().InvRH[19], 7);
    EXPECT_EQ(Module1::rules().InvRH[22], 2);
    EXPECT_EQ(Module1::rules().RHO[12], 2.0);  // Bonus Deuces' straight
    EXPECT_EQ(Module1::rules().RH[13], 3);
}

TEST_F(GameSelection, SelectingAgainDiscardsEditedPays)
{
    selectGame(8);
    const auto rho = Module1::rules().RHO;
    const auto cRho = Module_Count::shared().C_RHO;
    Module1::rules().RHO[2] = 123.0;
    Module_Count::shared().C_RHO[2] = 123.0;
    // Reselecting reloads both RHO and C_RHO from the factory table, so the edits to row 2 are
    // lost.
    selectGame(8);
    EXPECT_EQ(Module1::rules().RHO, rho);
    EXPECT_EQ(Module_Count::shared().C_RHO, cRho);
}

TEST_F(GameSelection, NamedSettersInstallTheirGames)
{
    // Each named setter is paired with the kind whose record it should install.
    const std::pair<void (*)(), int> setters[] = {
        {Module1::Set_Rules_JB, 1},    {Module1::Set_Rules_DB, 2},     {Module1::Set_Rules_KT, 3},
        {Module1::Set_Rules_DDB, 4},   {Module1::Set_Rules_DDJ, 5},    {Module1::Set_Rules_TDB, 6},
        {Module1::Set_Rules_JA, 7},    {Module1::Set_Rules_JW, 8},     {Module1::Set_Rules_JD, 9},
        {Module1::Set_Rules_BJD, 10},  {Module1::Set_Rules_2J, 11},    {Module1::Set_Rules_DW, 12},
        {Module1::Set_Rules_BDW, 13},  {Module1::Set_Rules_A8, 14},    {Module1::Set_Rules_BP, 15},
        {Module1::Set_Rules_DDBP, 16}, {Module1::Set_Rules_DDQ, 17},   {Module1::Set_Rules_BJW, 20},
        {Module1::Set_Rules_B2J, 21},  {Module1::Set_Rules_B2JD, 22},  {Module1::Set_Rules_96B, 23},
        {Module1::Set_Rules_BDBP, 31}, {Module1::Set_Rules_BDDB, 32},  {Module1::Set_Rules_KBDDDQ, 33},
        {Module1::Set_Rules_BJMT, 41}, {Module1::Set_Rules_B2JMT, 42},
    };
    for (const auto& [setter, kind] : setters) {
        setter();
        EXPECT_EQ(Module1::rules().Rule_Name, findGame(kind)->ruleName);
        EXPECT_EQ(Module1::rules().N_HandswithReturn, findGame(kind)->table.rows);
    }
}

TEST(Catalogue, HoldsTheTwentySixKindsOnce)
{
    std::set<int> kinds;
    for (const GameRecord& game : kCatalogue) {
        kinds.insert(game.kind);
        // findGame returns the address of the record inside kCatalogue, not a copy of it.
        EXPECT_TRUE(findGame(game.kind) == &game);
        EXPECT_LE(game.table.rows, kMaxRows);
        EXPECT_GE(game.table.rows, 10);
    }
    EXPECT_EQ(kinds.size(), 26u);
    // Kinds 18 and 0 are gaps in the numbering.
    EXPECT_EQ(findGame(18), nullptr);
    EXPECT_EQ(findGame(0), nullptr);
}

TEST(FinalHandCounts, AreAConstantThatAddsUpToEveryDeal)
{
    double total = 0.0;
    // T0_FREQ is read 1-based over ten entries, whose fractional values sum to 2,598,960, the
    // number of five-card hands from a 52-card deck.
    for (int i = 1; i <= 10; ++i)
        total += Module1::T0_FREQ[i];
    EXPECT_NEAR(total, 2598960.0, 1e-6);
    EXPECT_DOUBLE_EQ(Module1::T0_FREQ[6], 29184.56225);
}

}  // namespace
