// Sequences in which the credits once went wrong when the table was driven
// hard: money entry points called in the wrong status or from inside a step.

#include "play_fixture.h"

#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/table_state.h"

namespace play_test {
namespace {

class CreditsKeptTest : public PlayTest {
protected:
    void pending(int win, int credits)
    {
        Module1::table().GameStatus = Module1::game_status::WinPending;
        Module1::table().N_Win = win;
        Module1::table().N_Credits = credits;
    }
};

// Payout_Game pays a pending win once, and only while no step runs.
struct PayoutCall {
    const char* when;
    void (*before)(CreditsKeptTest&);  // what has happened to the pending win of 30 (credits 100)
    bool duringTheCountUp;             // called from an event handler while a collect counts up
    int credits;
    int status;
};

class PayoutCallTest : public CreditsKeptTest, public ::testing::WithParamInterface<PayoutCall> {};

TEST_P(PayoutCallTest, PaysAPendingWinOnceAndOnlyWhileNoStepRuns)
{
    const PayoutCall c = GetParam();
    pending(30, 100);
    Module1::settings().P_PayoutSpeed = 1;
    c.before(*this);
    if (c.duringTheCountUp) {
        bool called = false;
        pump.hook = [&] {
            if (!called) {
                called = true;
                Module1::Payout_Game();
            }
        };
        ASSERT_TRUE(Module1::Ctrl_Collect());
        pump.hook = nullptr;
        EXPECT_TRUE(called);
    } else {
        Module1::Payout_Game();
    }
    EXPECT_EQ(Module1::table().N_Credits, c.credits);
    EXPECT_EQ(Module1::table().GameStatus, c.status);
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, PayoutCallTest,
    ::testing::Values(PayoutCall{"pending", [](CreditsKeptTest&) {}, false, 130, 0},
                      PayoutCall{"collected", [](CreditsKeptTest&) { ASSERT_TRUE(Module1::Ctrl_Collect()); }, false,
                                 130, 0},
                      PayoutCall{"in the hold phase",
                                 [](CreditsKeptTest&) {
                                     Module1::table().GameStatus = Module1::game_status::Dealt;
                                     Module1::table().N_Wager = 1;
                                 },
                                 false, 100, 2},
                      PayoutCall{"counting up", [](CreditsKeptTest&) {}, true, 130, 0}),
    [](const ::testing::TestParamInfo<PayoutCall>& info) {
        std::string name = info.param.when;
        std::erase(name, ' ');
        return name;
    });

}  // namespace
}  // namespace play_test
