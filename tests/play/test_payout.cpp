// The payout of a pending win and the best records it keeps.

#include "play_fixture.h"

#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace play_test {
namespace {

class PayoutTest : public PlayTest {
protected:
    // Puts the table in WinPending with the given win, collects it, and checks the status returns
    // to Ready with N_Win still holding the win.
    void collect(int win)
    {
        Module1::table().GameStatus = Module1::game_status::WinPending;
        Module1::table().N_Win = win;
        ASSERT_TRUE(Module1::Ctrl_Collect());
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
        EXPECT_EQ(Module1::table().N_Win, win);
    }
};

TEST_F(PayoutTest, AtSkipSpeedTheWinIsCreditedAtOnceWithoutWaitingForTheFanfare)
{
    // The fanfare stays playing for the whole test, so collect can only return if it does not wait
    // for the sound.
    ports.sound.playing = {play::ports::Sound::Fanfare};  // would never end
    Module1::table().N_Credits = 3;
    collect(6000);
    EXPECT_EQ(Module1::table().N_Credits, 6003);
    EXPECT_FALSE(log.has("Show_Msg 10"));
    // The last log line is the message cleared back to 0.
    EXPECT_EQ(log.lines.back(), "Show_Msg 0");
}

TEST_F(PayoutTest, ABigWinWaitsForItsFanfareBeforeTheCountUp)
{
    Module1::settings().P_PayoutSpeed = 3;
    // The sound is cleared on the twentieth pump yield, so the collect must keep yielding while it
    // waits.
    ports.sound.playing = {play::ports::Sound::Newsintro};
    long waited = 0;
    pump.hook = [&] {
        if (++waited == 20)
            ports.sound.playing.clear();
    };
    collect(5001);
    pump.hook = nullptr;
    EXPECT_EQ(Module1::table().N_Credits, 5001);
    // The wait message must come first and the credits redraw after it.
    const long message = log.find("Show_Msg 10");
    ASSERT_GE(message, 0);
    EXPECT_GT(log.find("Show_Credits", message), message);
    EXPECT_GE(waited, 20);
}

TEST_F(PayoutTest, AWinOfExactlyTheDoubleMaximumCountsUpAtOnce)
{
    Module1::settings().P_PayoutSpeed = 1;
    // At 5000 no wait message appears, while 5001 above gets one, so the wait starts only above
    // 5000.
    collect(5000);
    EXPECT_FALSE(log.has("Show_Msg 10"));
    EXPECT_EQ(Module1::table().N_Credits, 5000);
}

// The count-up's steps as the meters showed them, as runs of equal steps
// ("1x200 10x4": two hundred steps of one credit, then four of ten). Every
// step must show the whole win between the two meters.
std::string countedSteps(const std::vector<std::pair<int, int>>& shown, int credits, int win)
{
    std::string runs;
    int paid = 0;
    int last = 0;
    int repeats = 0;
    auto flush = [&] {
        if (repeats > 0)
            runs += (runs.empty() ? "" : " ") + std::to_string(last) + "x" + std::to_string(repeats);
    };
    for (const auto& [winShown, creditsShown] : shown) {
        // Each step is what this frame added beyond what was already paid: with 7 credits and a
        // win of 250, a first pair of (249, 8) is a step of 1 leaving 249 on the win meter.
        const int step = creditsShown - credits - paid;
        paid += step;
        EXPECT_EQ(winShown, win - paid) << "after " << paid << " paid";
        // A new step size closes the run before it, so "1x200 10x4" means 200 steps of 1, then 4
        // of 10.
        if (step != last) {
            flush();
            last = step;
            repeats = 0;
        }
        ++repeats;
    }
    // The final run is flushed after the loop, as no later size change closes it.
    flush();
    return runs;
}

TEST_F(PayoutTest, TheCountUpStepsGrowWithThePaidAmountAndOneStepTakesAFrame)
{
    struct Case {
        int speed;
        int win;
        const char* steps;
    };
    // For a win of 250 the steps pay 200 plus 40, 240 in all; the last 10 show only in the final
    // meters, which are popped off before counting.
    const Case cases[] = {
        {1, 1, "1x1"},  // the one step shows a win of 0
        {2, 5, "1x4"},  // the last step shows a win of 1
        {1, 250, "1x200 10x4"},
        {1, 2500, "1x200 10x180 100x4"},
        {3, 2500, "1x600 10x189"},  // no steps of 100 at the slowest speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        Module1::settings().P_PayoutSpeed = c.speed;
        Module1::table().N_Credits = 7;
        ports.display.metersShown.clear();
        const long yieldsBefore = pump.yields;
        collect(c.win);
        EXPECT_EQ(Module1::table().N_Credits, 7 + c.win);
        // The steps, then the meters with the totals.
        auto shown = ports.display.metersShown;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), std::make_pair(c.win, 7 + c.win));
        // Dropped so only the steps are counted, the totals having been checked on the line
        // before.
        shown.pop_back();
        EXPECT_EQ(countedSteps(shown, 7, c.win), c.steps);
        // At least one pump yield for each shown step, so every step gets its own frame.
        EXPECT_GE(pump.yields - yieldsBefore, static_cast<long>(shown.size()));
    }
}

TEST_F(PayoutTest, SpaceOrCtrlHeldEndsTheCountUpAfterItsFirstStepWithTheWholeWinCredited)
{
    Module1::settings().P_PayoutSpeed = 1;
    for (const bool space : {true, false}) {
        SCOPED_TRACE(space ? "space" : "Ctrl");
        for (const int win : {1, 300}) {
            Module1::table().N_Credits = 7;
            platform.keys.down.clear();
            if (space)
                platform.keys.down = {platform::Key::Space};
            platform.keys.commandHeld = !space;
            ports.display.metersShown.clear();
            collect(win);
            EXPECT_EQ(Module1::table().N_Credits, 7 + win);
            // The first step pays one credit, 7 to 8, then the whole win shows at once; for a win
            // of 1 that is (0, 8) then (1, 8).
            const std::vector<std::pair<int, int>> shown{{win - 1, 8}, {win, 7 + win}};
            EXPECT_EQ(ports.display.metersShown, shown);
        }
    }
    // Released so later tests do not see the keys held.
    platform.keys.down.clear();
    platform.keys.commandHeld = false;
}

TEST_F(PayoutTest, PayMusicPlaysOnlyForAWinBeyondTheFastCount)
{
    Module1::settings().P_PayoutSpeed = 1;
    Module1::settings().F_PayMusic = true;
    // 200 is the length of the one-credit run at speed 1; a win of 201 goes past it, starts the
    // music and stops it again.
    collect(200);
    EXPECT_FALSE(log.has("loop PayMusic"));
    collect(201);
    EXPECT_TRUE(log.has("loop PayMusic"));
    EXPECT_TRUE(log.has("stop PayMusic"));
}

TEST_F(PayoutTest, CreditsSaturateAtTheTopOfTheRange)
{
    Module1::table().N_Credits = std::numeric_limits<int>::max() - 5;
    collect(100);
    EXPECT_EQ(Module1::table().N_Credits, std::numeric_limits<int>::max());
}

TEST_F(PayoutTest, TheBestWinIsReplacedOnlyByALargerOne)
{
    // A win equal to the record is not larger, so the stamp stays and nothing is written; 41
    // replaces both value and stamp and writes once.
    Module_Records::records().MaxWins_MainorFG = {"40", "2010/1/1  0:0:0"};
    collect(40);
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[1], "2010/1/1  0:0:0");
    EXPECT_FALSE(log.has("files Write_Records"));
    collect(41);
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[0], "41");
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[1], "2024/3/7  7:5:3");
    EXPECT_EQ(log.count("files Write_Records"), 1);
}

TEST_F(PayoutTest, AfterADoubleUpBothDoubleRecordsAreCheckedAndTheMainOneNot)
{
    // With DD_TryLuck at 4 and a win of 80, the double win record of 500 stays, the success count
    // becomes 4, the main win record stays 0, and one write covers both.
    Module_Records::records().MaxWins_Doublegame = {"500", "x"};
    Module_DoubleDown::doubleDown().DD_TryLuck = 4;
    collect(80);
    EXPECT_EQ(Module_Records::records().MaxWins_Doublegame[0], "500");
    EXPECT_EQ(Module_Records::records().MaxSucceeds_Doublegame[0], "4");
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[0], "0");
    EXPECT_EQ(log.count("files Write_Records"), 1);
}

TEST(RecordDateStamp, NumbersWithoutLeadingZeros)
{
    EXPECT_EQ(play::recordDateStamp({2024, 3, 7, 7, 5, 3}), "2024/3/7  7:5:3");
    EXPECT_EQ(play::recordDateStamp({2003, 12, 31, 23, 59, 0}), "2003/12/31  23:59:0");
}

TEST(RecordValue, ReadsTheLeadingNumberAndNothingElse)
{
    // Leading spaces are skipped and reading stops at the first non-number, so " 42abc" gives 42;
    // text with no leading number, "inf" included, gives 0.
    const std::pair<const char*, double> cases[] = {
        {"0", 0.0}, {"123", 123.0}, {" 42abc", 42.0}, {"abc", 0.0},
        {"", 0.0},  {"-5", -5.0},   {"12.5", 12.5},   {"inf", 0.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(play::recordValue(text), value) << text;
}

}  // namespace
}  // namespace play_test
