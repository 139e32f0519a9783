// The twelve engine rule models and their installation.

#include "engine_fixture.h"

#include <set>

using namespace engine_test;
namespace M = Module_Count;

namespace {

// Fixture with no members of its own; each test calls the inherited install and reads the shared
// engine through eng(), so one test's installs carry into the next install call within it.
class RuleModels : public EngineTest {};

TEST_F(RuleModels, EveryModelKeepsTheInvariants)
{
    // Model 1 gives the smallest category count, 10, and model 12 the largest, 29, which is why n
    // is bounded to 10..29.
    for (int model : kModels) {
        SCOPED_TRACE("model " + std::to_string(model));
        install(model);
        const int n = eng().C_N_HandswithReturn;
        ASSERT_GE(n, 10);
        ASSERT_LE(n, 29);
        EXPECT_EQ(eng().C_InstalledModel, model);
        // The last category is "nothing".
        EXPECT_EQ(eng().C_RH[n], 0);
        EXPECT_EQ(eng().C_RHO[n], 0.0);
        EXPECT_EQ(eng().Inv_C[n], 10);
        std::set<int> codes, columns;
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(eng().C_RHOM[k], 1.0) << k;
            EXPECT_GE(eng().Inv_C[k], 0);
            EXPECT_LE(eng().Inv_C[k], 30);
            // The closing "nothing" category is checked above; it would fail the positive-pay
            // check and the code and column uniqueness checks.
            if (k == n)
                continue;
            EXPECT_GT(eng().C_RHO[k], 0.0) << k;
            EXPECT_TRUE(codes.insert(eng().C_RH[k]).second) << "code " << eng().C_RH[k] << " twice";
            EXPECT_NE(eng().Inv_C[k], 10) << k;
            // Column 0 is shared by the categories only the joker can make.
            if (eng().Inv_C[k] != 0) {
                EXPECT_TRUE(columns.insert(eng().Inv_C[k]).second) << "column " << eng().Inv_C[k];
            }
        }
        // One-joker models keep a second column table for joker-made wins, with one category
        // fewer. Category n-1, code 12, closes that table in column 10, and the last category gets
        // column 0 there.
        if (M::isOneJokerModel(model)) {
            EXPECT_EQ(eng().C_N_HandswithReturn_J, n - 1);
            EXPECT_EQ(eng().C_RH[n - 1], 12);     // Joker Alone
            EXPECT_EQ(eng().Inv_C_J[n - 1], 10);  // takes the joker closing column
            EXPECT_EQ(eng().Inv_C_J[n], 0);
            std::set<int> jokerColumns;
            // Runs only to n-2, because n-1 and n were checked just above.
            for (int k = 1; k < n - 1; ++k) {
                if (eng().Inv_C_J[k] == 0)
                    continue;
                EXPECT_TRUE(jokerColumns.insert(eng().Inv_C_J[k]).second) << k;
            }
            // Every category the joker cannot make is one a joker-free draw can.
            for (int k = 1; k < n; ++k)
                EXPECT_TRUE(eng().Inv_C[k] != 0 || eng().Inv_C_J[k] != 0) << k;
        } else {
            // Without a joker, no category may use the shared column 0.
            EXPECT_EQ(columns.count(0), 0u);
        }
    }
}

// Each row gives a model's label and eleven flags; F_JokerRoyal must match the joker flag, and no
// model sets F_ThreeJA or R_DucesWild.
TEST_F(RuleModels, FlagsAndLabels)
{
    struct Case {
        int model;
        const char* label;
        bool jacks, kings, bonusQuads, high, low, ace, wheel, ranked, detail, twoPair, jokerAnything;
    };
    const Case cases[] = {
        {1, "JACKS OR BETTER", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, "KINGS OR BETTER", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, "DOUBLE BONUS", 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {4, "DOUBLE DOUBLE BONUS", 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0},
        {5, "DOUBLE DOUBLE JACKPOT", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {6, "TRIPLE DOUBLE BONUS", 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
        {12, "RANKED3K DELUXE JACKS+", 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {13, "RANKED 3K DELUXE KINGS+", 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {14, "JOKER WILD", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {15, "JOKER WILD DELUXE", 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
        {51, "ACES AND EIGHTS", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {52, "9's and 6's Bonus", 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model));
        install(c.model);
        EXPECT_EQ(eng().C_RuleName, c.label);
        EXPECT_EQ(eng().F_JacksorBetter, c.jacks);
        EXPECT_EQ(eng().F_KingsorBetter, c.kings);
        EXPECT_EQ(eng().F_BonusQuads, c.bonusQuads);
        EXPECT_EQ(eng().F_HighKicker, c.high);
        EXPECT_EQ(eng().F_LowKicker, c.low);
        EXPECT_EQ(eng().F_AceKicker, c.ace);
        EXPECT_EQ(eng().F_WheelSF, c.wheel);
        EXPECT_EQ(eng().F_Ranked3K, c.ranked);
        EXPECT_EQ(eng().F_QuadsDetail, c.detail);
        EXPECT_EQ(eng().F_2PwJB, c.twoPair);
        EXPECT_EQ(eng().F_JokerAnything, c.jokerAnything);
        EXPECT_EQ(eng().F_JokerRoyal, c.jokerAnything);
        EXPECT_FALSE(eng().F_ThreeJA);
        EXPECT_FALSE(eng().R_DucesWild);
    }
    // Models 51 and 52 fill qualifiedquads[1..3] with their own ranks. Model 52 gives 9, 6, 1,
    // which ninesAndSixesAsTheGameSetsIt in the agreement test swaps at indices 1 and 2.
    install(51);
    EXPECT_EQ((std::array{eng().qualifiedquads[1], eng().qualifiedquads[2], eng().qualifiedquads[3]}),
              (std::array{1, 8, 7}));
    install(52);
    EXPECT_EQ((std::array{eng().qualifiedquads[1], eng().qualifiedquads[2], eng().qualifiedquads[3]}),
              (std::array{9, 6, 1}));
}

// An unknown number only updates C_gamekind. For install(7) after install(12), C_gamekind becomes
// 7 while the installed model, the count of 29, the edited pay and F_AceKicker all stay as model
// 12 left them.
TEST_F(RuleModels, NumbersWithoutAModelInstallNothing)
{
    install(12);
    // The edit comes after install, so it survives only if the later unknown installs reset
    // nothing.
    eng().C_RHO[3] = 77.0;  // as a game's pays would
    for (int number : {0, 7, 11, 16, 31, 44, -1}) {
        install(number);
        EXPECT_EQ(eng().C_gamekind, number);
        EXPECT_EQ(eng().C_InstalledModel, 12);
        EXPECT_EQ(eng().C_N_HandswithReturn, 29);
        EXPECT_EQ(eng().C_RHO[3], 77.0);
        EXPECT_TRUE(eng().F_AceKicker);
    }
}

// Installing model 1 after model 12 lowers the count to 10 but does not clear codes 11..29, so
// they still hold model 12's values.
TEST_F(RuleModels, ASmallerModelLeavesTheCategoriesAboveItsOwn)
{
    install(12);
    const auto codes = eng().C_RH;
    install(1);
    EXPECT_EQ(eng().C_N_HandswithReturn, 10);
    for (int k = 11; k <= 29; ++k)
        EXPECT_EQ(eng().C_RH[k], codes[k]) << k;
}

// Models 12 and 13 share every code and column except category 28, the qualifying pair: code 11 in
// model 12 and code 16 in model 13.
TEST_F(RuleModels, ModelsThirteenAndTwelveDifferOnlyInThePairAndPays)
{
    install(12);
    const auto codes12 = eng().C_RH;
    const auto columns12 = eng().Inv_C;
    install(13);
    for (int k = 1; k <= 29; ++k) {
        if (k == 28)
            continue;
        EXPECT_EQ(eng().C_RH[k], codes12[k]) << k;
        EXPECT_EQ(eng().Inv_C[k], columns12[k]) << k;
    }
    EXPECT_EQ(codes12[28], 11);
    EXPECT_EQ(eng().C_RH[28], 16);
    EXPECT_EQ(eng().C_RHO[1], 800.0);
    EXPECT_EQ(eng().C_RHO[2], 250.0);
}

}  // namespace
