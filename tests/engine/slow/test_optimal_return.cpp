// Whole-game returns under optimal play against published figures.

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

TEST(OptimalReturn, RefusesModelsWithWildCards)
{
    Module_Count::COUNT_INITIALIZE(eng());
    eng().C_gamekind = 14;
    Module_Count::Set_Rule(eng());
    EXPECT_FALSE(engine::optimalReturn(eng()).has_value());
}

}  // namespace
