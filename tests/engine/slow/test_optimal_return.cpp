// Whole-game returns under optimal play against published figures.

#include "engine/deal_classes.h"
#include "engine/engine_under_test.h"

#include <gtest/gtest.h>

namespace {

using engine_test::eng;

void installPays(int model, std::initializer_list<double> pays)
{
    Module_Count::Engine& e = eng();
    e.C_gamekind = model;
    Module_Count::Set_Rule(e);
    int k = 1;
    for (double pay : pays)
        e.C_RHO[k++] = pay;
}

TEST(OptimalReturn, JacksOrBetterNineSixIsPublishedFigure)
{
    Module_Count::COUNT_INITIALIZE(eng());
    // Royal 800, straight flush 50, quads 25, full house 9, flush 6, straight 4,
    // trips 3, two pair 2, jacks or better 1: 99.5439% for optimal play.
    installPays(1, {800, 50, 25, 9, 6, 4, 3, 2, 1, 0});
    const auto r = engine::optimalReturn(eng());
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, 0.995439043695, 1e-9);

    // Shared among threads, each with an engine of its own, the sum comes
    // out the same to the last bit.
    for (int threads : {2, 3, 7}) {
        const auto shared = engine::optimalReturn(eng(), threads);
        ASSERT_TRUE(shared.has_value()) << threads;
        EXPECT_EQ(*shared, *r) << threads;
    }
}

TEST(OptimalReturn, RefusesAGameWithoutAModel)
{
    Module_Count::COUNT_INITIALIZE(eng());
    eng().C_gamekind = 31;  // the bonus-draw game names no model
    EXPECT_FALSE(engine::optimalReturn(eng()).has_value());
}

// Joker Wild as the game shows it: "Game Payout : 97.34%".
TEST(OptimalReturn, JokerWildIsTheFigureTheGameShows)
{
    Module_Count::COUNT_INITIALIZE(eng());
    installPays(14, {1000, 100, 100, 50, 20, 8, 6, 5, 2, 1, 0, 0});
    const auto r = engine::optimalReturn(eng());
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, 0.9734, 0.00005);

    // Each thread's engine counts the joker draws with a family of its own:
    // shared among threads, the figure is the same to the last bit.
    const auto shared = engine::optimalReturn(eng(), 4);
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(*shared, *r);
}

// The deals that hold the joker, taken once per class of suit renaming, give
// the same return as all 270,725 of them.
TEST(OptimalReturn, JokerDealsBySuitClassesAreAllDeals)
{
    Module_Count::Engine& e = eng();
    Module_Count::COUNT_INITIALIZE(e);
    installPays(15, {1000, 400, 200, 100, 100, 100, 50, 40, 20, 10, 10, 8, 6, 5, 2, 1, 1, 0});
    for (int k = 0; k <= e.C_N_HandswithReturn; ++k)
        e.C_RHOM[k] = 2.0;
    auto best = [&e](const std::array<int, 5>& cards) {
        for (int p = 1; p <= 5; ++p)
            e.D_Cards[p] = cards[p - 1];
        Module_Count::COUNT_HANDANALYSIS(e);
        EXPECT_TRUE(e.C_Analysed);
        return e.C_EV[e.maxEVstrategy];
    };
    double byClass = 0.0, all = 0.0;
    for (const auto& deal : engine::oneJokerDealClasses())
        if (deal.cards[0] == 53)
            byClass += deal.weight * best(deal.cards);
    int c[4];
    for (c[0] = 1; c[0] <= 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 52; ++c[3])
                    all += best({c[0], c[1], 53, c[2], c[3]});
    EXPECT_NEAR(byClass / 270725.0, all / 270725.0, 1e-9);  // sums in another order
}

}  // namespace
