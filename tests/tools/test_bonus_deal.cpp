#include "tools/bonus_deal.h"
#include "tools/module_statics.h"

#include "rules/rules_state.h"

#include <gtest/gtest.h>

namespace {

using tools::RowValues;

long long sum(const tools::DealtHandTable& t, int weight = 1)
{
    long long s = 0;
    for (const auto& row : t)
        for (int v : row)
            s += static_cast<long long>(v) * weight;
    return s;
}

TEST(DealtHandTables, AddUpToEveryDeal)
{
    EXPECT_EQ(sum(tools::kDealtNoJoker), 2598960);
    EXPECT_EQ(sum(tools::kDealtOneJoker), 270725);
    EXPECT_EQ(sum(tools::kDealtTwoJokers), 22100);
    EXPECT_EQ(sum(tools::kDealtNoJoker) + sum(tools::kDealtOneJoker, 2) + sum(tools::kDealtTwoJokers), 3162510);
}

TEST(DealtHandTables, WeightedClassesAndRows)
{
    const auto weighted = [](int row, int c) {
        return tools::kDealtNoJoker[row][c] + 2 * tools::kDealtOneJoker[row][c] + tools::kDealtTwoJokers[row][c];
    };
    const int classes[6] = {3106488, 12, 780, 1260, 19530, 34440};
    for (int c = 0; c < 6; ++c) {
        int s = 0;
        for (int row = 0; row <= 16; ++row)
            s += weighted(row, c);
        EXPECT_EQ(s, classes[c]) << "class " << c;
    }
    const int rows[12] = {0, 78, 84, 540, 9360, 9360, 11388, 34704, 232968, 123552, 339696, 2400780};
    for (int row = 0; row <= 11; ++row) {
        int s = 0;
        for (int c = 0; c < 6; ++c)
            s += weighted(row, c);
        EXPECT_EQ(s, rows[row]) << "row " << row;
    }
    for (int row : {0, 12, 13, 14, 15, 16})
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(weighted(row, c), 0);
}

TEST(RowFrequencies, WeighOneJokerTwiceAndTakeBonusDealsFromNoJokerDeals)
{
    RowValues t0{}, t1{}, t2{};
    t1[3] = 1.0;
    t1[12] = 1.0;
    t2[4] = 3.0;
    t0[13] = 7.0;
    const RowValues f = tools::rowFrequencies(t0, t1, t2);
    EXPECT_EQ(f[3], 2.0);
    EXPECT_EQ(f[4], 3.0);
    EXPECT_EQ(f[12], 0.0);
    EXPECT_EQ(f[13], 7.0);
}

TEST(TheoreticalReturn, NothingKnownGivesZeroEverywhere)
{
    RowValues pays = tools::kDefaultPays;
    const tools::ReturnFigures r = tools::theoreticalReturn(RowValues{}, pays, RowValues{});
    EXPECT_EQ(r.freqtotal, 0.0);
    EXPECT_EQ(r.exptotal, 0.0);
    EXPECT_EQ(r.hittotal, 0.0);
    EXPECT_EQ(r.addfree, 0.0);
    EXPECT_EQ(r.mainpototal, 0.0);
    EXPECT_EQ(r.freepototal, 0.0);  // (1 / 1 - 1) x (0 + 1 - 0)
}

// The final-hand frequencies of Jacks or Better (the straight at
// 29,184.56225) with the Jacks or Better pays in rows 1..10: the ten
// frequencies add up to every deal of 52 cards, and the straight, paying 4,
// adds 4 x 7,199.88225 to the 2,558,306.32 of the transposed value.
TEST(TheoreticalReturn, JacksOrBetterFrequencies)
{
    RowValues freq{};
    for (int i = 1; i <= 10; ++i)
        freq[i] = Module1::T0_FREQ[i];
    const RowValues pays{0, 800, 50, 25, 9, 6, 4, 3, 2, 1, 0, 0};
    const tools::ReturnFigures r = tools::theoreticalReturn(freq, pays, RowValues{});
    EXPECT_DOUBLE_EQ(r.freqtotal, 2598960.0);
    EXPECT_NEAR(r.exptotal, 2558306.32 + 4 * 7199.88225, 1e-6);
    EXPECT_DOUBLE_EQ(r.mainpototal, 2587105.849 / 3162510.0);
    EXPECT_NEAR(r.mainpototal, 0.8180545987206365, 1e-15);
    // Rows 1..9 pay: 0.37128645213770073 and the straight's extra 7,199.88225 deals.
    EXPECT_NEAR(r.hittotal, 0.37128645213770073 + 7199.88225 / 3162510.0, 1e-15);
    EXPECT_EQ(r.addfree, 0.0);
    EXPECT_EQ(r.freepototal, 0.0);
}

TEST(TheoreticalReturn, FreePlaysAwardFreePlays)
{
    RowValues freq{}, pays{}, bonus{};
    freq[1] = 0.45 * 3162510.0;  // hit 0.45
    pays[1] = 2.0;               // main return 0.9
    bonus[12] = 0.5 * 3162510.0;
    pays[12] = 1.0;  // half a free play per game
    const tools::ReturnFigures r = tools::theoreticalReturn(freq, pays, bonus);
    EXPECT_DOUBLE_EQ(r.addfree, 0.5);
    EXPECT_DOUBLE_EQ(r.mainpototal, 0.9);
    EXPECT_DOUBLE_EQ(r.hittotal, 0.45);
    EXPECT_DOUBLE_EQ(r.freepototal, 2.35);  // 1 x (1.8 + 0.55)
    EXPECT_EQ((r.mainpototal + r.freepototal) * 100.0, 325.0);
}

TEST(TheoreticalReturn, NegativeAndZeroPays)
{
    RowValues freq{}, pays{};
    freq[2] = 100.0;
    pays[2] = -1.0;  // a hit that costs
    freq[11] = 50.0;
    pays[11] = 0.0;  // garbage: counted, neither return nor hit
    const tools::ReturnFigures r = tools::theoreticalReturn(freq, pays, RowValues{});
    EXPECT_EQ(r.freqtotal, 150.0);
    EXPECT_EQ(r.exptotal, -100.0);
    EXPECT_DOUBLE_EQ(r.hittotal, 100.0 / 3162510.0);
    pays[11] = 3.0;  // row 11 counts like any other hand row when it pays
    EXPECT_EQ(tools::theoreticalReturn(freq, pays, RowValues{}).exptotal, 50.0);
}

// The figures the promotions and bankruptcy windows read, from the final-hand
// counts of Jacks or Better and the pays that Set Default writes. Worked out
// by hand from the two tables, row by row (pay x count):
//    1   500 x     64.34575 =    32,172.875
//    2   400 x    284.09    =   113,636
//    3   100 x  6,140.162   =   614,016.2
//    4    16 x 29,919.77    =   478,716.32
//    5    10 x 28,626.27    =   286,262.7
//    6     8 x 29,184.56225 =   233,476.498
//    7     5 x 193,489.2    =   967,446
//    8     3 x 335,990.7    = 1,007,972.1
//    9     2 x 557,697.9    = 1,115,395.8
//   10     1 x 1,417,563    = 1,417,563
//                     total   6,266,657.493 credits over 3,162,510 deals.
// Every one of the ten rows pays, so the hit chance is that of all the
// 2,598,960 deals of 52 cards, and with no bonus deal known there are no
// free plays.
TEST(ModuleStatics, FrequenciesFromTheGameCoreAndReturnFromThePayTable)
{
    const auto savedRho = Module1::rules().RHO;
    Module_Statics::statics().freq = {};
    Module_Statics::statics().freq[5] = 99.0;
    Module_Statics::Set_freq();
    const double jacksOrBetter[11] = {0,           64.34575, 284.09,   6140.162, 29919.77, 28626.27,
                                      29184.56225, 193489.2, 335990.7, 557697.9, 1417563.0};
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Module_Statics::statics().freq[i], jacksOrBetter[i]) << "row " << i;
    for (int i = 11; i <= 16; ++i)
        EXPECT_EQ(Module_Statics::statics().freq[i], 0.0);

    Module1::rules().RHO = {};
    const double setDefault[17] = {0, 500, 400, 100, 16, 10, 8, 5, 3, 2, 1, 0, 100, 40, 25, 10, 5};
    for (int i = 1; i <= 16; ++i)
        Module1::rules().RHO[i] = setDefault[i];
    Module1::rules().RHO[17] = 1e6;  // rows above 16 are no part of the game
    Module_Statics::Calc_Originalpo();
    const tools::ReturnFigures& figures = Module_Statics::statics().figures;
    EXPECT_NEAR(figures.exptotal, 6266657.493, 1e-6);
    EXPECT_NEAR(figures.mainpototal, 6266657.493 / 3162510.0, 1e-14);
    EXPECT_NEAR(figures.mainpototal, 1.98154551068613, 1e-14);
    EXPECT_NEAR(figures.hittotal, 2598960.0 / 3162510.0, 1e-14);
    EXPECT_EQ(figures.addfree, 0.0);
    EXPECT_EQ(figures.freepototal, 0.0);  // no bonus deal is known
    EXPECT_EQ(Module_Statics::returnFigure(), figures.mainpototal);
    Module1::rules().RHO = savedRho;
    Module_Statics::statics().freq = {};
    Module_Statics::statics().figures = {};
}

}  // namespace
