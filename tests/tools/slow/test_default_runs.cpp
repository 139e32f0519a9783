// The simulators' default runs on Jacks or Better 9/6: their returns agree
// with the game's exact return under the best hold within a few standard
// errors, and the bankruptcy run loses exactly its bankrolls.

#include "engine/hand_analysis.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "support/fake_platform.h"
#include "tools/module_statics.h"
#include "tools/simulator_link.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kJacksReturn = 0.99543904;
constexpr double kJacksDeviation = 4.42;  // of one game's return

class Quiet final : public tools::LiveRunObserver {
public:
    using LiveRunObserver::LiveRunObserver;
    void sampleTaken(const tools::Histogram&) override {}
};

class DefaultRuns : public ::testing::Test {
protected:
    DefaultRuns() : platform(31337)
    {
        Module_Count::COUNT_INITIALIZE(play::tableEngine());
        Module1::rules().gamekind = 1;
        Module1::Set_Games();
        Module1::table().GameStatus = Module1::game_status::Ready;
        Module1::table().N_Credits = 0;
        Module1::table().N_GamePlayed = 0;
        Module1::settings().P_DuringVFPlay = 0;
        Module1::settings().N_DoubleMax = 5000;
        Module1::settings().N_RideMax = 500;
        play::tableDecisions().clear();
    }
    testing_support::FakePlatform platform;
};

TEST_F(DefaultRuns, Bankruptcy)
{
    Module_Statics::Calc_Originalpo();
    tools::SimulatorSession session;
    ASSERT_TRUE(session);
    Quiet observer(session);
    tools::Histogram h(tools::kBankrollScale);
    tools::LiveTable table;
    const tools::RunResult r = tools::runBankruptcy({50, 100}, table, observer, h);
    EXPECT_EQ(Module1::table().N_Credits, -5000);
    EXPECT_EQ(h.samples(), 100);
    EXPECT_GE(*h.minimum(), 1.0);
    const auto q = h.quartiles();
    ASSERT_TRUE(q);
    EXPECT_LE(q->q1, q->q2);
    EXPECT_LE(q->q2, q->q3);
    EXPECT_NEAR(*r.grandReturn, kJacksReturn, 4 * kJacksDeviation / std::sqrt(static_cast<double>(r.games)));
}

TEST_F(DefaultRuns, ShortSessions)
{
    tools::SimulatorSession session;
    ASSERT_TRUE(session);
    Quiet observer(session);
    tools::Histogram h(tools::kSessionReturnScale);
    tools::LiveTable table;
    const tools::RunResult r = tools::runShortSessions({1000, 1000}, table, observer, h);
    EXPECT_EQ(r.games, 1000000);
    EXPECT_NEAR(*r.grandReturn, kJacksReturn, 4 * kJacksDeviation / 1000.0);
    // Sessions of 1,000 games spread around the return; the median lies below
    // the mean, which the rare large wins lift.
    const auto q = h.quartiles();
    EXPECT_LT(q->q2, *r.grandReturn);
    EXPECT_GT(q->q3, q->q1);
}

}  // namespace
