// Expected returns, hit chances and the order of the holds.

#include "engine_fixture.h"
#include "support/brute_force_family.h"

#include <random>

using namespace engine_test;
namespace M = Module_Count;

namespace {

class Pricing : public EngineTest {};

TEST_F(Pricing, ReturnAndHitFromTheCounts)
{
    install(1);
    for (auto& row : eng().C_Count)
        row.fill(0);
    // Hold 31 of a dealt two pair; hold 26 with 3 full houses, 44 others.
    eng().C_Count[31][8] = 1;
    eng().C_Count[26][4] = 3;
    eng().C_Count[26][10] = 44;
    eng().C_RHO[8] = 2.0;
    eng().C_RHO[4] = 9.0;
    eng().C_RHO[7] = 0.0;  // a paying category set to 0 is no hit
    eng().C_Count[25][7] = 47;
    M::Calc_EV(eng());
    EXPECT_EQ(eng().C_EV[31], 2.0);
    EXPECT_EQ(eng().C_Hit[31], 1.0);
    EXPECT_DOUBLE_EQ(eng().C_EV[26], 27.0 / 47.0);
    EXPECT_DOUBLE_EQ(eng().C_Hit[26], 3.0 / 47.0);
    EXPECT_EQ(eng().C_EV[25], 0.0);
    EXPECT_EQ(eng().C_Hit[25], 0.0);

    // Pays that are not whole numbers take the same path to the same value.
    eng().C_RHO[4] = 8.5;
    M::Calc_EV(eng());
    EXPECT_DOUBLE_EQ(eng().C_EV[26], 25.5 / 47.0);
}

// The reference order: an exchange sort that also exchanges on
// equal returns.
std::array<int, 33> exchangeSortOrder()
{
    std::array<double, 32> w{};
    std::array<int, 33> order{};
    for (int i = 0; i < 32; ++i) {
        w[i] = eng().C_EV[i];
        order[i] = i;
    }
    for (int i = 0; i <= 30; ++i)
        for (int j = i + 1; j <= 31; ++j)
            if (w[i] <= w[j]) {
                std::swap(w[i], w[j]);
                std::swap(order[i], order[j]);
            }
    return order;
}

TEST_F(Pricing, OrderRunsFromTheBestReturnWithHigherIndicesFirstAmongEquals)
{
    eng().C_EV.fill(0.5);
    eng().C_EV[3] = eng().C_EV[17] = 2.0;
    M::Sort_EV(eng());
    EXPECT_EQ(eng().Order[0], 17);
    EXPECT_EQ(eng().Order[1], 3);
    EXPECT_EQ(eng().Order[2], 31);

    eng().C_EV.fill(0.0);
    M::Sort_EV(eng());
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(eng().Order[i], 31 - i);

    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        for (int h = 0; h < 32; ++h)
            eng().C_EV[h] = static_cast<double>(random() % 6) / 4.0;  // many ties
        const auto before = eng().C_EV;
        M::Sort_EV(eng());
        const auto expected = exchangeSortOrder();
        for (int i = 0; i < 32; ++i)
            ASSERT_EQ(eng().Order[i], expected[i]) << "round " << round << " at " << i;
        EXPECT_EQ(eng().C_EV, before);
        const auto order = eng().Order;
        M::Sort_EV(eng());
        EXPECT_EQ(eng().Order, order);
    }
}

// The worked examples of the one-joker merge: a joker-made win pays its
// category's pay times the joker multiplier.
TEST_F(Pricing, OneJokerMergeWorkedExamples)
{
    testing_support::UseBruteForce bruteForce{eng()};
    install(14);
    const double pays[] = {0, 1000, 100, 100, 50, 20, 8, 6, 5, 2, 1, 1, 0};
    for (int k = 1; k <= 12; ++k)
        eng().C_RHO[k] = pays[k];
    for (int k = 0; k <= 12; ++k)
        eng().C_RHOM[k] = 2.0;

    // No joker dealt: keep the four spades, draw one of 47 naturals and the joker.
    analyse(hand("Ks Qs Js Ts 3d"));
    ASSERT_TRUE(eng().C_Analysed);
    EXPECT_DOUBLE_EQ(eng().C_EV[26], 1322.0 / 48.0);
    EXPECT_DOUBLE_EQ(eng().C_Hit[26], 16.0 / 48.0);
    EXPECT_EQ(eng().C_Count_T[26][3], 1);  // joker royal
    EXPECT_EQ(eng().C_Count_Multi[26][3], 1);
    EXPECT_EQ(eng().C_Count_T[26][12], 32);  // nothing: joker-free draws only
    EXPECT_EQ(eng().C_Count_Multi[26][12], 0);
    for (int h = 0; h <= 31; ++h) {
        long long total = 0;
        for (int k = 1; k <= 12; ++k)
            total += eng().C_Count_T[h][k];
        EXPECT_EQ(total, M::C_Variation_J[h]) << h;
    }
    EXPECT_EQ(eng().C_Count_T[31][12], 1);  // keeping a natural hand of nothing
    EXPECT_EQ(eng().C_EV[31], 0.0);

    // The joker dealt and kept with three spades: every draw is joker-made.
    analyse(hand("W Ks Qs Js 3d"));
    ASSERT_TRUE(eng().C_Analysed);
    EXPECT_DOUBLE_EQ(eng().C_EV[26], 750.0 / 48.0);
    EXPECT_DOUBLE_EQ(eng().C_Hit[26], 1.0);
    EXPECT_EQ(eng().C_Count_T[26][11], 20);  // joker alone
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(eng().C_Count_T[26][k], eng().C_Count_Multi[26][k]) << k;
    // Keeping all five: the joker-made class of the dealt hand, a joker alone.
    EXPECT_EQ(eng().HRank, 12);
    EXPECT_DOUBLE_EQ(eng().C_EV[31], 1.0 * 2.0);

    // With every multiplier 1.0 the split changes nothing.
    for (int k = 0; k <= 12; ++k)
        eng().C_RHOM[k] = 1.0;
    analyse(hand("Ks Qs Js Ts 3d"));
    EXPECT_DOUBLE_EQ(eng().C_EV[26], 1222.0 / 48.0);
    for (const auto& v : bruteForce.family.violations)
        ADD_FAILURE() << v;
}

}  // namespace
