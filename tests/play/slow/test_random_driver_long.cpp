// The seeded random driver of the table, long: eight sequences of 5,000
// actions in each of the 26 games, 1,040,000 actions in all, each checked
// against the driver's model of the table and its ledger. The rare hands
// (a double-up round on a flush, a win above the limits, a counter at the
// top of its range) come up here often enough to be checked.

#include "play/random_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace play_test {
namespace {

constexpr int kActionsPerSequence = 5000;
constexpr std::uint64_t kSequences = 8;

class RandomDriverLong : public ::testing::TestWithParam<int> {};

TEST_P(RandomDriverLong, TheTableFollowsItsRulesOverLongSequences)
{
    const int kind = GetParam();
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t n = 1; n <= kSequences; ++n)
        seeds.push_back(1'000'000 * n + static_cast<std::uint64_t>(kind));
    const RandomDriver::Tally reached = playSequences(kind, seeds, kActionsPerSequence);
    if (HasFailure())
        return;
    EXPECT_GT(reached.hands, 0);
    EXPECT_GT(reached.automatic, 0);
    EXPECT_GT(reached.rounds, 0);
    EXPECT_GT(reached.fastGames, 0);
    EXPECT_GT(reached.refusedInside, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RandomDriverLong, ::testing::ValuesIn(allGameKinds()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Game" + std::to_string(info.param); });

}  // namespace
}  // namespace play_test
