// Whole-game returns under optimal play against published figures.

#include "engine/engine.h"
#include "engine/return_cycle.h"

#include <gtest/gtest.h>

namespace {

void installPays(int model, std::initializer_list<double> pays)
{
    using namespace Module_Count;
    C_gamekind = model;
    Set_Rule();
    int k = 1;
    for (double pay : pays) C_RHO[k++] = pay;
}

TEST(OptimalReturn, JacksOrBetterNineSixIsPublishedFigure)
{
    Module_Count::COUNT_INITIALIZE();
    // Royal 800, straight flush 50, quads 25, full house 9, flush 6, straight 4,
    // trips 3, two pair 2, jacks or better 1: 99.5439% for optimal play.
    installPays(1, {800, 50, 25, 9, 6, 4, 3, 2, 1, 0});
    const auto r = engine::optimalReturn();
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, 0.995439043695, 1e-9);
}

TEST(OptimalReturn, RefusesModelsWithWildCards)
{
    Module_Count::COUNT_INITIALIZE();
    Module_Count::C_gamekind = 14;
    Module_Count::Set_Rule();
    EXPECT_FALSE(engine::optimalReturn().has_value());
}

}  // namespace
