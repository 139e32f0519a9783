// Millions of automatic games of Jacks or Better must come out as the game
// played perfectly does: its return, and how often each final hand comes.

#include "support/fake_platform.h"

#include "engine/engine.h"
#include "play/game_controls.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "rules/game_rules.h"
#include "rules/module1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AutomaticGameReturn, JacksOrBetterPlaysToItsOptimalReturnAndFrequencies)
{
    testing_support::FakePlatform platform(987654321);
    Module_Count::COUNT_INITIALIZE();
    Module1::gamekind = 1;
    Module1::Set_Games();
    Module1::Clear_Statics();
    Module1::VeryFast = true;
    Module1::P_DuringVFPlay = 0;
    Module1::P_PayoutSpeed = 0;
    Module1::N_RideMax = 500;
    Module1::N_DoubleMax = 5000;
    Module1::N_Credits = 0;
    Module1::GameStatus = 0;

    constexpr int games = 2000000;
    for (int g = 0; g < games; ++g)
        ASSERT_TRUE(Module1::Play_1Game());

    // The 9/6 game returns 99.544 % with a standard deviation of about 4.42
    // credits per game.
    const double ret = 1.0 + static_cast<double>(Module1::N_Credits) / games;
    EXPECT_NEAR(ret, 0.995439, 5 * 4.42 / std::sqrt(games));

    // Rows 1..10 against the expected counts of the perfectly played game.
    for (int row = 1; row <= 10; ++row) {
        const double expected = Module1::T0_FREQ[row] * games / 2598960.0;
        const double seen = Module1::S0_FREQ[row];
        EXPECT_NEAR(seen, expected, 5 * std::sqrt(expected) + 1) << "row " << row;
    }
    EXPECT_EQ(Module1::N_GamePlayed, games);
    Module1::VeryFast = false;
}

}  // namespace
