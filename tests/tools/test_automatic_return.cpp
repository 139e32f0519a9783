// The return the bankruptcy analysis chooses its rule by, in a game whose
// pays hold a fraction: the automatic game plays at one credit and pays only
// the whole credits of a win, while it holds by the pays as the table shows
// them.

#include "support/fake_platform.h"

#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "tools/automatic_return.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

void setTwoPairPay(double pay)
{
    Module1::rules().RHO[8] = pay;  // Jacks or Better's two pair
    Module1::Set_C_RHO();
}

// Jacks or Better with two pair at 2.9 instead of 2: the automatic game
// holds each deal the best way for 2.9 but pays a two pair 2 credits. Its
// return is then a little below the 9/6 game's, whose holds are the best for
// a pay of 2, and far below the 111.19 % the engine finds for the table's
// pays. Its figure was worked out over every deal and agrees with 2 million
// automatic games (the slow bankruptcy test of this game).
TEST(AutomaticGameReturn, AFractionOfAPayIsNotPaidAtOneCredit)
{
    testing_support::FakePlatform platform;
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
    const std::optional<double> whole = tools::automaticGameReturn();
    ASSERT_TRUE(whole);
    EXPECT_NEAR(*whole, 0.99543904, 1e-8);

    setTwoPairPay(2.9);
    const std::optional<double> fraction = tools::automaticGameReturn();
    ASSERT_TRUE(fraction);
    EXPECT_NEAR(*fraction, 0.99537746, 1e-8);
    EXPECT_LT(*fraction, *whole) << "holds chosen for 2.9 return less when a two pair pays 2";

    // Back at a pay of 2 the figure is the 9/6 game's again.
    setTwoPairPay(2.0);
    EXPECT_EQ(tools::automaticGameReturn(), whole);
}

}  // namespace
