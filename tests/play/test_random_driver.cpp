// The seeded random driver in every game: long random sequences of every
// entry point and menu command, with calls back into the table from the
// ports and the event pump, checked against the driver's own model of the
// table and its ledger.

#include "random_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace play_test {
namespace {

// Three sequences of 400 actions per game (seeds 1000 + kind, 2000 + kind,
// 3000 + kind): well under a second per game under the sanitizers.
constexpr int kActionsPerSequence = 400;
constexpr std::uint64_t kSeeds[] = {1, 2, 3};

class RandomDriverTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomDriverTest, TheTableFollowsItsRulesAndNoStepRunsInsideAnother)
{
    const int kind = GetParam();
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed : kSeeds)
        seeds.push_back(seed * 1000 + static_cast<std::uint64_t>(kind));
    const RandomDriver::Tally reached = playSequences(kind, seeds, kActionsPerSequence);
    if (HasFailure())
        return;
    // The sequences reach the draw, the automatic game, the double-up, the
    // menu commands and the calls back into a running step.
    EXPECT_GT(reached.hands, 0);
    EXPECT_GT(reached.automatic, 0);
    EXPECT_GT(reached.rounds, 0);
    EXPECT_GT(reached.commands, 0);
    EXPECT_GT(reached.refusedInside, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RandomDriverTest, ::testing::ValuesIn(allGameKinds()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Game" + std::to_string(info.param); });

}  // namespace
}  // namespace play_test
