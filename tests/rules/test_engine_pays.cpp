// How a game's pays reach the analysis engine's pay categories: the copy the
// game's setter makes from the factory pays, and Set_C_RHO after the pays
// have been edited or loaded.

#include "rules/game_rules.h"

#include "rules_test_support.h"
#include "support/fake_platform.h"

#include "rules/game_catalogue.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace rules;
using rules_test::selectGame;

namespace {

// Each test begins with SetUp clearing the rule state, so the game that selectGame installs is not
// mixed with pays or maps left by an earlier test. The fake platform and the recording port are
// members, so they stay alive for the whole test.
class EnginePays : public ::testing::Test {
protected:
    void SetUp() override { rules_test::clearRuleState(); }

    testing_support::FakePlatform fake;
    rules_test::RecordingPort port;
};

// The hand-rank code the engine counts in each pay category of its models.
const std::map<int, std::vector<int>> kModelCodes{
    {1, {10, 8, 7, 6, 5, 4, 3, 2, 11, 0}},
    {3, {10, 8, 18, 26, 27, 29, 6, 5, 4, 3, 2, 11, 0}},
    {4, {10, 8, 33, 32, 18, 26, 27, 29, 6, 5, 4, 3, 2, 11, 0}},
    {5, {10, 8, 31, 30, 18, 26, 27, 29, 6, 5, 4, 3, 2, 11, 0}},
    {6, {10, 8, 33, 32, 18, 26, 27, 29, 6, 5, 4, 3, 2, 16, 0}},
    {12,
     {10, 20, 8, 33, 31, 18, 36, 32, 26, 47, 38, 30, 29, 48, 37, 41, 42, 27, 6, 5, 4, 43, 44, 45, 46, 49, 2, 11, 0}},
    {14, {10, 9, 13, 8, 7, 6, 5, 4, 3, 2, 12, 0}},
    {15, {10, 50, 51, 52, 53, 13, 8, 18, 29, 27, 26, 6, 5, 4, 3, 2, 12, 0}},
    {51, {10, 8, 54, 55, 58, 7, 56, 6, 5, 4, 3, 2, 11, 0}},
    {52, {10, 61, 8, 54, 55, 58, 7, 56, 6, 5, 4, 62, 63, 64, 3, 2, 57, 0}},
};

// Five card codes of the given ranks (1 ace .. 13 king), equal ranks in
// different suits; W (0) is a wild card.
std::array<int, 5> ofRanks(std::array<int, 5> ranks)
{
    // Each card code is suit index times 13 plus the rank. The suit index counts how many cards of
    // that rank came before. For example, {5, 5, 5, 5, 13} gives 5, 18, 31, 44, 13, and {1, 1, 1,
    // 1, 0} gives 1, 14, 27, 40, 53.
    std::array<int, 5> codes{};
    // This holds one counter per rank from 1 to 13. Index 0 is never read, because a 0 rank takes
    // the wild branch instead.
    int seen[14] = {};
    // Wild cards take codes 53, 54 and so on, one more for each W in the hand, so two wild cards
    // are still distinct codes.
    int wild = 53;
    for (int i = 0; i < 5; ++i)
        codes[i] = ranks[i] == 0 ? wild++ : seen[ranks[i]]++ * 13 + ranks[i];
    return codes;
}

// A hand the engine counts under the given hand-rank code; x, y, z are the
// game's qualified ranks.
std::array<int, 5> representative(int code, int x, int y, int z)
{
    using rules_test::hand;
    // Each case is a hand that the evaluator should place under the given code. The codes built
    // from x, y and z take the game's qualified ranks. For example, with qualified {6, 9, 1}, code
    // 54 is 6 6 6 6 9 and code 58 is four aces with a two.
    switch (code) {
    case 0: return hand("2s 5d 7c 9h Ks");
    case 2: return hand("5s 5d 3c 3h Ks");
    case 3: return hand("5s 5d 5c Kh 2s");
    case 4: return hand("5s 6d 7c 8h 9s");
    case 5: return hand("2c 5c 7c 9c Kc");
    case 6: return hand("Ks Kd Kc 5h 5s");
    case 7: return ofRanks({5, 5, 5, 5, 13});
    case 8: return hand("7h 8h 9h Th Jh");
    case 9: return ofRanks({5, 5, 5, 5, 0});
    case 10: return hand("Ts Js Qs Ks As");
    case 11: return hand("Js Jd 2c 5h 9s");
    case 12: return hand("W 2s 5d 7c 9h");
    case 13: return hand("W Ts Js Qs Ks");
    case 16: return hand("Ks Kd 2c 5h 9s");
    case 18: return ofRanks({1, 1, 1, 1, 7});
    case 20: return hand("As 2s 3s 4s 5s");
    case 26: return ofRanks({3, 3, 3, 3, 7});
    case 27: return ofRanks({7, 7, 7, 7, 9});
    case 29: return ofRanks({13, 13, 13, 13, 7});
    case 30: return ofRanks({13, 13, 13, 13, 12});
    case 31: return ofRanks({1, 1, 1, 1, 13});
    case 32: return ofRanks({3, 3, 3, 3, 4});
    case 33: return ofRanks({1, 1, 1, 1, 3});
    case 36: return ofRanks({3, 3, 3, 3, 1});
    case 37: return ofRanks({7, 7, 7, 7, 1});
    case 38: return ofRanks({13, 13, 13, 13, 1});
    case 41: return ofRanks({7, 7, 7, 7, 13});
    case 42: return ofRanks({7, 7, 7, 7, 3});
    case 43: return ofRanks({1, 1, 1, 5, 9});
    case 44: return ofRanks({3, 3, 3, 5, 9});
    case 45: return ofRanks({7, 7, 7, 2, 13});
    case 46: return ofRanks({13, 13, 13, 2, 5});
    case 47: return ofRanks({3, 3, 3, 3, 13});
    case 48: return ofRanks({13, 13, 13, 13, 3});
    case 49: return ofRanks({11, 11, 5, 5, 8});
    case 50: return ofRanks({1, 1, 1, 1, 0});
    case 51: return ofRanks({13, 13, 13, 13, 0});
    case 52: return ofRanks({7, 7, 7, 7, 0});
    case 53: return ofRanks({3, 3, 3, 3, 0});
    case 54: return ofRanks({x, x, x, x, y});
    case 55: return ofRanks({x, x, x, x, 2});
    case 56: return ofRanks({x, x, x, y, y});
    case 57: return ofRanks({y, y, 2, 5, 13});
    case 58: return ofRanks({z, z, z, z, 2});
    case 61: return hand("5d 6d 7d 8d 9d");
    case 62: return ofRanks({x, x, x, 2, 13});
    case 63: return ofRanks({y, y, y, 2, 13});
    case 64: return ofRanks({z, z, z, 2, 13});
    }
    // This is reached only when a model lists a code that the switch has no case for. The test
    // records a failure and returns an all-zero hand so the loop can go on reporting.
    ADD_FAILURE() << "no representative hand for code " << code;
    return {};
}

// For every game with an engine model: a hand of each engine pay category is
// paid by the game from the row the category takes its pay from (or by a row
// paying nothing where the category gets 0.0). So the engine prices every
// hand as the game pays it.
TEST_F(EnginePays, EachCategoryTakesThePayOfTheRowThatPaysItsHands)
{
    // Only catalogue games that carry an engine map are checked. The others are skipped, because
    // the engine has no categories to match for them.
    for (const GameRecord& game : kCatalogue) {
        if (!game.engineMap)
            continue;
        selectGame(game.kind);
        const EngineMap& map = *game.engineMap;
        // The map must name the game's own model. Its category count must match the code list for
        // that model and the game's multiplier bound, or the indexing below would walk off the
        // list.
        ASSERT_EQ(map.model, game.engineModel) << game.kind;
        const std::vector<int>& codes = kModelCodes.at(map.model);
        ASSERT_EQ(map.categories, static_cast<int>(codes.size())) << game.kind;
        ASSERT_EQ(game.rhomBound, map.categories) << game.kind;
        for (int k = 1; k <= map.categories; ++k) {
            // Categories are numbered from 1, but the code list is indexed from 0.
            const int code = codes[k - 1];
            // The representative hand is evaluated under the selected game's rules, and InvRH
            // turns the resulting hand-rank code into the pay-table row that pays it.
            const int row = Module1::rules().InvRH[rules_test::evaluate(
                representative(code, game.qualified[0], game.qualified[1], game.qualified[2]))];
            // A category with no source row is only consistent if the hand it counts falls on a
            // row that pays 0.0.
            if (map.sourceRow[k] == kNoRow)
                EXPECT_EQ(Module1::rules().RHO[row], 0.0) << "kind " << game.kind << " category " << k;
            else
                EXPECT_EQ(row, map.sourceRow[k]) << "kind " << game.kind << " category " << k << " code " << code;
        }
        // The last category in every model list is code 0, a hand that wins nothing. Its source
        // must be either no row or the table's last row.
        EXPECT_EQ(map.sourceRow[map.categories] == kNoRow || map.sourceRow[map.categories] == game.table.rows, true)
            << "the category without a win pays nothing in kind " << game.kind;
    }
}

// Selecting a game, with no later call to Set_C_RHO, already puts the factory pays into C_RHO. It
// also sets C_RHOM to one multiplier from index 0 through the game's bound.
TEST_F(EnginePays, SetterCopiesTheFactoryPays)
{
    struct Case {
        int kind;
        std::vector<std::pair<int, double>> pays;  // category, pay
        double multiplier;
        int bound;
    };
    // Each case lists only some categories with their expected pay, then the multiplier and the
    // bound. For example, kind 9 expects 2.0 in C_RHOM[0] through C_RHOM[12].
    const Case cases[] = {
        {1, {{1, 800}, {2, 50}, {3, 25}, {4, 9}, {5, 6}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 0}}, 1.0, 10},
        {8,
         {{1, 1000}, {2, 100}, {3, 100}, {4, 50}, {5, 20}, {6, 8}, {7, 6}, {8, 5}, {9, 2}, {10, 1}, {11, 0}, {12, 0}},
         1.0,
         12},
        {9, {{1, 1000}, {3, 50}, {11, 0}}, 2.0, 12},
        {7, {{1, 250}, {2, 500}, {3, 250}, {11, 1}, {12, 0}}, 1.0, 12},
        {10, {{4, 80}, {5, 80}, {10, 10}, {11, 10}, {17, 0}, {18, 0}}, 2.0, 18},
        {41, {{4, 100}, {5, 100}, {10, 10}, {11, 10}, {17, 0}, {18, 0}}, 2.7, 18},
        {3, {{3, 240}, {5, 240}, {4, 120}, {6, 120}, {7, 75}, {8, 75}, {15, 0}}, 1.0, 15},
        {15, {{2, 50}, {5, 80}, {29, 0}}, 1.0, 29},
        {32, {{1, 1000}, {3, 160}, {5, 160}, {14, 1}, {15, 0}}, 1.0, 15},
        {33, {{1, 1000}, {2, 200}, {4, 160}, {5, 320}, {22, 3}, {23, 2}}, 1.0, 29},
        {23, {{1, 800}, {6, 50}, {7, 50}, {12, 4}, {13, 4}, {14, 3}, {15, 3}, {17, 1}, {18, 0}}, 1.0, 18},
        {14, {{3, 80}, {4, 80}, {7, 8}, {8, 8}, {14, 0}}, 1.0, 14},
    };
    for (const Case& c : cases) {
        // The value 9.0 is a sentinel. It must survive at bound + 1, which proves the setter
        // writes multipliers no further than the bound.
        Module_Count::shared().C_RHOM.fill(9.0);
        selectGame(c.kind);
        for (const auto& [k, pay] : c.pays)
            EXPECT_EQ(Module_Count::shared().C_RHO[k], pay) << "kind " << c.kind << " category " << k;
        for (int k = 0; k <= c.bound; ++k)
            EXPECT_EQ(Module_Count::shared().C_RHOM[k], c.multiplier) << "kind " << c.kind << " multiplier " << k;
        EXPECT_EQ(Module_Count::shared().C_RHOM[c.bound + 1], 9.0) << c.kind;
    }
}

TEST_F(EnginePays, ModelDefaultsAreOverwrittenAndTheRestLeftAlone)
{
    // Stands in for whatever the engine's model put there.
    Module_Count::shared().C_RHO.fill(99.0);
    selectGame(1);
    EXPECT_EQ(Module_Count::shared().C_gamekind, 1);
    // Category 10, the hand without a win in kind 1, is written as 0.0. Indexes 0 and 11 lie
    // outside categories 1 to 10 and keep 99.0.
    EXPECT_EQ(Module_Count::shared().C_RHO[10], 0.0);
    EXPECT_EQ(Module_Count::shared().C_RHO[0], 99.0);
    EXPECT_EQ(Module_Count::shared().C_RHO[11], 99.0);
}

TEST_F(EnginePays, GamesWithoutAModelOnlyResetTheMultipliers)
{
    // Kind 41 leaves 2.7 in multipliers 0 to 18, so the test can see how far the next selection
    // resets them.
    selectGame(41);
    const auto pays = Module_Count::shared().C_RHO;
    // Kind 11 sets the engine's game kind to 15 and leaves the pays as kind 41 wrote them. It
    // resets only multipliers 0 to 11 to 1.0, so indexes 12 to 18 still hold 2.7.
    selectGame(11);
    EXPECT_EQ(Module_Count::shared().C_gamekind, 15);
    EXPECT_EQ(Module_Count::shared().C_RHO, pays);
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(Module_Count::shared().C_RHOM[k], 1.0);
    for (int k = 12; k <= 18; ++k)
        EXPECT_EQ(Module_Count::shared().C_RHOM[k], 2.7);

    // Kind 9 puts 2.0 in multipliers 0 to 12. Kind 12 then resets indexes 0 to 11 and leaves index
    // 12 at 2.0. Kind 13 resets at least indexes 12 and 14 to 1.0.
    selectGame(9);
    selectGame(12);
    EXPECT_EQ(Module_Count::shared().C_gamekind, 14);
    EXPECT_EQ(Module_Count::shared().C_RHOM[11], 1.0);
    EXPECT_EQ(Module_Count::shared().C_RHOM[12], 2.0);
    selectGame(13);
    EXPECT_EQ(Module_Count::shared().C_RHOM[12], 1.0);
    EXPECT_EQ(Module_Count::shared().C_RHOM[14], 1.0);
}

TEST_F(EnginePays, BonusDrawBonusPokerNamesNoModelAndWritesNoPays)
{
    // Kind 4 fills both arrays first, so that the selection of kind 31 can be shown to change only
    // the game kind.
    selectGame(4);
    const auto pays = Module_Count::shared().C_RHO;
    const auto multipliers = Module_Count::shared().C_RHOM;
    selectGame(31);
    EXPECT_EQ(Module_Count::shared().C_gamekind, 31);
    EXPECT_EQ(Module_Count::shared().C_RHO, pays);
    EXPECT_EQ(Module_Count::shared().C_RHOM, multipliers);
    // Even an edited pay followed by Set_C_RHO writes nothing for kind 31.
    Module1::rules().RHO[1] = 5000.0;
    Module1::Set_C_RHO();
    EXPECT_EQ(Module_Count::shared().C_RHO, pays);
}

// Edited pays reach exactly the categories that take them.
TEST_F(EnginePays, EditedPaysFollowTheMap)
{
    for (const GameRecord& game : kCatalogue) {
        if (!game.engineMap)
            continue;
        selectGame(game.kind);
        // The arrays are filled with -1.0 sentinels, and row r is given the pay 100 + r. This way
        // each category's value names the row it came from: a category copied from row 7 reads
        // 107, and a category with no row reads 0.0.
        Module_Count::shared().C_RHO.fill(-1.0);
        Module_Count::shared().C_RHOM.fill(-1.0);
        for (int r = 1; r <= game.table.rows; ++r)
            Module1::rules().RHO[r] = 100.0 + r;
        Module1::Set_C_RHO();
        const EngineMap& map = *game.engineMap;
        for (int k = 1; k <= map.categories; ++k) {
            const double expected = map.sourceRow[k] == kNoRow ? 0.0 : 100.0 + map.sourceRow[k];
            EXPECT_EQ(Module_Count::shared().C_RHO[k], expected) << "kind " << game.kind << " category " << k;
        }
        // Slot 0 and the slot just past the last category keep -1.0, so Set_C_RHO writes only
        // categories 1 to N.
        EXPECT_EQ(Module_Count::shared().C_RHO[0], -1.0);
        EXPECT_EQ(Module_Count::shared().C_RHO[map.categories + 1], -1.0);
        // Set_C_RHO also writes the game's multiplier into indexes 0 to N, and nothing past N.
        for (int k = 0; k <= map.categories; ++k)
            EXPECT_EQ(Module_Count::shared().C_RHOM[k], game.rhom);
        EXPECT_EQ(Module_Count::shared().C_RHOM[map.categories + 1], -1.0);

        // Copying from the same rows a second time must give an identical array. No category may
        // depend on a value the first call wrote.
        const auto once = Module_Count::shared().C_RHO;
        Module1::Set_C_RHO();
        EXPECT_EQ(Module_Count::shared().C_RHO, once) << "a second call changes nothing";
    }
}

TEST_F(EnginePays, EditedPaysInTheGamesTheMapIsKnownFor)
{
    selectGame(1);
    // In kind 1, row 9 feeds category 9. Row 10 is edited to 7.0, but category 10 stays 0.0
    // because that category takes no row.
    Module1::rules().RHO[9] = 2.0;
    Module1::rules().RHO[10] = 7.0;
    Module1::Set_C_RHO();
    EXPECT_EQ(Module_Count::shared().C_RHO[9], 2.0);
    EXPECT_EQ(Module_Count::shared().C_RHO[10], 0.0);

    // Same model, different games: Triple Bonus copies its last row into the
    // category without a win, Triple Double Bonus stores 0.0 there.
    selectGame(3);
    // Kind 3 copies its last row, row 12, into category 15. Kind 6 shares the model but has no
    // source row for category 15, so the edit to row 14 leaves it at 0.0.
    Module1::rules().RHO[12] = 5.0;
    Module1::Set_C_RHO();
    EXPECT_EQ(Module_Count::shared().C_RHO[15], 5.0);
    selectGame(6);
    Module1::rules().RHO[14] = 5.0;
    Module1::Set_C_RHO();
    EXPECT_EQ(Module_Count::shared().C_RHO[15], 0.0);

    selectGame(5);
    // In kind 5, row 4 feeds category 5 only. Category 4 keeps 160.0, which it takes from another,
    // unedited row.
    Module1::rules().RHO[4] = 170.0;
    Module1::Set_C_RHO();
    EXPECT_EQ(Module_Count::shared().C_RHO[5], 170.0);
    EXPECT_EQ(Module_Count::shared().C_RHO[4], 160.0);

    selectGame(15);
    // In kind 15, one row feeds several categories. Row 5 fills categories 11 to 18 and row 3
    // fills categories 4 to 6, while category 19 keeps 10.0 from a row that was not edited.
    Module1::rules().RHO[5] = 30.0;
    Module1::rules().RHO[3] = 90.0;
    Module1::Set_C_RHO();
    for (int k = 11; k <= 18; ++k)
        EXPECT_EQ(Module_Count::shared().C_RHO[k], 30.0) << k;
    for (int k = 4; k <= 6; ++k)
        EXPECT_EQ(Module_Count::shared().C_RHO[k], 90.0) << k;
    EXPECT_EQ(Module_Count::shared().C_RHO[19], 10.0);

    // The bonus-draw games with a model and the multi-times joker game follow
    // edited pays too, with the maps their setters use.
    selectGame(32);
    // In kind 32, row 3 feeds both category 3 and category 5. In kind 41, row 7 feeds category 8,
    // and multiplier 18 keeps that game's 2.7.
    Module1::rules().RHO[3] = 200.0;
    Module1::Set_C_RHO();
    EXPECT_EQ(Module_Count::shared().C_RHO[3], 200.0);
    EXPECT_EQ(Module_Count::shared().C_RHO[5], 200.0);
    selectGame(41);
    Module1::rules().RHO[7] = 35.0;
    Module1::Set_C_RHO();
    EXPECT_EQ(Module_Count::shared().C_RHO[8], 35.0);
    EXPECT_EQ(Module_Count::shared().C_RHOM[18], 2.7);
}

TEST_F(EnginePays, GamesWithoutAModelInUseLeaveTheEngineAlone)
{
    for (int kind : {11, 12, 13, 21, 22, 42}) {
        // Kind 8 is selected first so the engine holds a full set of pays. The kind under test
        // must then leave both arrays as it found them, even after an edited pay and a call to
        // Set_C_RHO.
        selectGame(8);
        selectGame(kind);
        const auto pays = Module_Count::shared().C_RHO;
        const auto multipliers = Module_Count::shared().C_RHOM;
        Module1::rules().RHO[1] = 5000.0;
        Module1::Set_C_RHO();
        EXPECT_EQ(Module_Count::shared().C_RHO, pays) << kind;
        EXPECT_EQ(Module_Count::shared().C_RHOM, multipliers) << kind;
    }
}

}  // namespace
