// The seeded random driver of the table, long: eight sequences of 5,000
// actions in each of the 26 games, 1,040,000 actions in all, each checked
// against the driver's model of the table and its ledger. The rare hands
// (a double-up round on a flush, a win above the limits, a counter at the
// top of its range) come up here often enough to be checked.

#include "play/random_driver.h"

#include "rules/game_catalogue.h"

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
    RandomDriver::Tally reached;
    for (std::uint64_t n = 1; n <= kSequences; ++n) {
        const std::uint64_t seed = 1'000'000 * n + static_cast<std::uint64_t>(kind);
        RandomDriver driver(seed);
        const std::string fault = driver.play(kind, kActionsPerSequence);
        ASSERT_EQ(fault, "") << "seed " << seed;
        reached += driver.tally();
    }
    EXPECT_GT(reached.hands, 0);
    EXPECT_GT(reached.automatic, 0);
    EXPECT_GT(reached.rounds, 0);
    EXPECT_GT(reached.fastGames, 0);
    EXPECT_GT(reached.refusedInside, 0);
}

std::vector<int> allGames()
{
    std::vector<int> kinds;
    for (const rules::GameRecord& game : rules::kCatalogue)
        kinds.push_back(game.kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RandomDriverLong, ::testing::ValuesIn(allGames()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Game" + std::to_string(info.param); });

}  // namespace
}  // namespace play_test
