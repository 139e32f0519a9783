// Millions of automatic games of Jacks or Better must come out as the game
// played perfectly does: its return, and how often each final hand comes.

#include "support/fake_platform.h"

#include "engine/engine.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/bonus_draw.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AutomaticGameReturn, JacksOrBetterPlaysToItsOptimalReturnAndFrequencies)
{
    testing_support::FakePlatform platform(987654321);
    // No teasers: their chances would draw from the seeded deals.
    Module_Animation::options() = {false, false, false};
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
    Module1::Clear_Statics();
    Module1::table().VeryFast = true;
    Module1::settings().P_DuringVFPlay = 0;
    Module1::settings().P_PayoutSpeed = 0;
    Module1::settings().N_RideMax = 500;
    Module1::settings().N_DoubleMax = 5000;
    Module1::table().N_Credits = 0;
    Module1::table().GameStatus = Module1::game_status::Ready;

    constexpr int games = 2000000;
    for (int g = 0; g < games; ++g)
        ASSERT_TRUE(Module1::Play_1Game());

    // The 9/6 game returns 99.544 % with a standard deviation of about 4.42
    // credits per game.
    const double ret = 1.0 + static_cast<double>(Module1::table().N_Credits) / games;
    EXPECT_NEAR(ret, 0.995439, 5 * 4.42 / std::sqrt(games));

    // Rows 1..10 against the expected counts of the perfectly played game.
    for (int row = 1; row <= 10; ++row) {
        const double expected = Module1::T0_FREQ[row] * games / 2598960.0;
        const double seen = Module1::table().S0_FREQ[row];
        EXPECT_NEAR(seen, expected, 5 * std::sqrt(expected) + 1) << "row " << row;
    }
    EXPECT_EQ(Module1::table().N_GamePlayed, games);
    Module1::table().VeryFast = false;
}

}  // namespace
