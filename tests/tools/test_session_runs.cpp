#include "tools/session_runs.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <vector>

namespace {

using tools::StopRequest;

// A game whose wins are scripted: every game costs one credit and pays the
// next scripted win (0 once the script is used up).
class ScriptedTable final : public tools::SessionTable {
public:
    bool playGame() override
    {
        if (refuseAfter >= 0 && played >= refuseAfter)
            return false;
        ++played;
        credits_ = credits_ - 1;
        if (!wins.empty()) {
            credits_ += wins.front();
            wins.pop_front();
        }
        if (afterGame)
            afterGame();
        return true;
    }
    int credits() override { return static_cast<int>(credits_); }
    int wager() override { return 1; }
    double returnFigure() override { return figure; }

    long long credits_ = 0;
    std::deque<int> wins;
    double figure = 0.0;
    long played = 0;
    long refuseAfter = -1;
    std::function<void()> afterGame;
};

class RecordingObserver final : public tools::RunObserver {
public:
    void afterGame() override { ++games; }
    StopRequest stopRequest() override { return stop; }
    void sampleTaken(const tools::Histogram& h) override
    {
        samples.push_back(h.samples());
        if (onSample)
            onSample(h);
    }
    void runBroken() override { ++breaks; }

    StopRequest stop = StopRequest::None;
    long games = 0;
    int breaks = 0;
    std::vector<long long> samples;
    std::function<void(const tools::Histogram&)> onSample;
};

TEST(ShortSessions, EachSessionIsItsReturnPerCreditBet)
{
    ScriptedTable table;
    table.credits_ = 1000;
    // Session 1 wins back exactly its 4 credits, session 2 nothing, session 3 doubles them.
    table.wins = {0, 4, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0};
    RecordingObserver observer;
    tools::Histogram h(tools::kSessionReturnScale);
    const tools::RunResult r = tools::runShortSessions({4, 3}, table, observer, h);
    EXPECT_EQ(r.games, 12);
    EXPECT_EQ(observer.games, 12);
    EXPECT_EQ(observer.samples, (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(h.counts()[15], 1);  // 100 %
    EXPECT_EQ(h.counts()[0], 1);   // 0 %
    EXPECT_EQ(h.counts()[31], 1);  // 200 %
    EXPECT_EQ(*h.minimum(), 0.0);
    EXPECT_EQ(*h.maximum(), 2.0);
    EXPECT_DOUBLE_EQ(*r.grandReturn, 1.0);  // 12 credits bet, 12 paid back
    EXPECT_FALSE(r.broken);
}

TEST(ShortSessions, TheKeyStopsTheRunAfterTheSessionIsCounted)
{
    ScriptedTable table;
    RecordingObserver observer;
    // Held from the middle of the third session.
    table.afterGame = [&] {
        if (table.played == 250)
            observer.stop = StopRequest::Key;
    };
    tools::Histogram h(tools::kSessionReturnScale);
    const tools::RunResult r = tools::runShortSessions({100, 100}, table, observer, h);
    EXPECT_TRUE(r.broken);
    EXPECT_EQ(observer.breaks, 1);
    EXPECT_EQ(h.samples(), 3);
    EXPECT_EQ(r.games, 300);  // a session always plays all its games
    EXPECT_DOUBLE_EQ(*r.grandReturn, 0.0);
}

TEST(ShortSessions, ClosingTheWindowEndsTheRunQuietlyAfterTheGameUnderWay)
{
    ScriptedTable table;
    RecordingObserver observer;
    table.afterGame = [&] {
        if (table.played == 15)
            observer.stop = StopRequest::Close;
    };
    tools::Histogram h(tools::kSessionReturnScale);
    const tools::RunResult r = tools::runShortSessions({10, 100}, table, observer, h);
    EXPECT_TRUE(r.broken);
    EXPECT_EQ(observer.breaks, 0);
    // A session may last a million games: the close does not wait for its
    // end, and the unfinished session is not counted.
    EXPECT_EQ(r.games, 15);
    EXPECT_EQ(h.samples(), 1);
}

TEST(Bankruptcy, SamplesLastUntilTheBankrollIsLost)
{
    ScriptedTable table;
    table.credits_ = 500;
    table.wins = {0, 0, 3};  // sample 1: two lost, two won back, then five lost: 8 games
    RecordingObserver observer;
    tools::Histogram h(tools::kBankrollScale);
    const tools::RunResult r = tools::runBankruptcy({5, 3}, table, observer, h);
    EXPECT_EQ(table.credits_, 500 - 15);  // exactly the bankroll per sample
    EXPECT_EQ(r.games, 8 + 5 + 5);
    EXPECT_EQ(h.samples(), 3);
    EXPECT_DOUBLE_EQ(*h.maximum(), 8.0 / 5.0);
    EXPECT_DOUBLE_EQ(*h.minimum(), 1.0);
    EXPECT_EQ(h.counts()[0], 2);  // exactly one bankroll
    EXPECT_EQ(h.counts()[1], 1);
    EXPECT_DOUBLE_EQ(*r.grandReturn, 1.0 - 15.0 / 18.0);
}

TEST(Bankruptcy, AReturnOfOneOrMoreSamplesUntilAhead)
{
    ScriptedTable table;
    table.figure = 1.0;
    table.wins = {0, 0, 4, 2};  // ahead after the third game, then after the fourth
    RecordingObserver observer;
    tools::Histogram h(tools::kBankrollScale);
    const tools::RunResult r = tools::runBankruptcy({50, 2}, table, observer, h);
    EXPECT_EQ(r.games, 4);
    EXPECT_DOUBLE_EQ(*h.maximum(), 3.0 / 50.0);
    EXPECT_DOUBLE_EQ(*h.minimum(), 1.0 / 50.0);
    EXPECT_EQ(table.credits_, 2);
}

TEST(Bankruptcy, TheKeyEndsTheSampleAfterAGameAndThenTheRun)
{
    ScriptedTable table;
    table.wins = std::deque<int>(100000, 1);  // never loses: only the key ends a sample
    RecordingObserver observer;
    table.afterGame = [&] {
        if (table.played == 30)
            observer.stop = StopRequest::Key;
    };
    tools::Histogram h(tools::kBankrollScale);
    const tools::RunResult r = tools::runBankruptcy({50, 100}, table, observer, h);
    EXPECT_TRUE(r.broken);
    EXPECT_EQ(observer.breaks, 1);
    EXPECT_EQ(h.samples(), 1);  // the interrupted sample is counted
    EXPECT_EQ(r.games, 30);
    EXPECT_DOUBLE_EQ(*h.maximum(), 30.0 / 50.0);
}

TEST(Bankruptcy, CreditsAtTheBottomOfTheirRangeEndTheSample)
{
    ScriptedTable table;
    table.credits_ = INT_MIN + 3;
    RecordingObserver observer;
    tools::Histogram h(tools::kBankrollScale);
    // A game at the bottom cannot lose more: the fake saturates like the money rules.
    table.afterGame = [&] {
        if (table.credits_ < INT_MIN)
            table.credits_ = INT_MIN;
    };
    const tools::RunResult r = tools::runBankruptcy({50, 2}, table, observer, h);
    EXPECT_EQ(r.games, 3);
    EXPECT_EQ(h.samples(), 2);
}

// A sample that ends neither way is stopped at the bound, counted with the
// games it played, and the run goes on: under either rule.
TEST(Bankruptcy, ASampleWithoutAnEndStopsAtTheBound)
{
    for (const double figure : {0.0, 1.0}) {
        SCOPED_TRACE(figure);
        ScriptedTable table;
        table.figure = figure;
        table.wins = std::deque<int>(10000, 1);  // every game pays its credit back
        RecordingObserver observer;
        tools::Histogram h(tools::kBankrollScale);
        const tools::RunResult r = tools::runBankruptcy({10, 3, 1000}, table, observer, h);
        EXPECT_EQ(r.samplesStopped, 3);
        EXPECT_EQ(r.games, 3000);
        EXPECT_EQ(h.samples(), 3);
        EXPECT_EQ(h.counts()[31], 3);
        EXPECT_DOUBLE_EQ(*h.maximum(), 100.0);
        EXPECT_FALSE(r.broken);
        EXPECT_EQ(table.credits_, 0);
        // Every sample was stopped: the minimum too is a lower bound.
        const tools::ExtremeTexts shown = tools::extremeTexts(h, r);
        EXPECT_EQ(shown.minimum, ">100BR");
        EXPECT_EQ(shown.maximum, ">100BR");
    }
    // A sample that ends with the bound's last game has ended; the next one
    // is stopped, and only the maximum is a lower bound.
    ScriptedTable table;
    table.wins = {1, 1, 1, 0, 1, 1, 1, 1, 1};
    RecordingObserver observer;
    tools::Histogram h(tools::kBankrollScale);
    const tools::RunResult r = tools::runBankruptcy({1, 2, 4}, table, observer, h);
    EXPECT_EQ(r.samplesStopped, 1);
    const tools::ExtremeTexts shown = tools::extremeTexts(h, r);
    EXPECT_EQ(shown.minimum, "4BR");
    EXPECT_EQ(shown.maximum, ">4BR");
}

TEST(Bankruptcy, TheBoundIsFarOver31Bankrolls)
{
    EXPECT_EQ((tools::BankruptcySettings{50, 100}.mostGamesPerSample), 100250000);
    EXPECT_EQ(tools::checkBankruptcy("1000000", "1").settings->mostGamesPerSample, 5100000000LL);
    for (const long long bankroll : {1LL, 50LL, 20000LL, static_cast<long long>(tools::kMostBankroll)})
        EXPECT_GT(tools::sampleBound(bankroll) / bankroll, 5000) << bankroll;

    EXPECT_EQ(tools::stoppedSamplesMessage(0, {50, 100}), "");
    EXPECT_EQ(tools::stoppedSamplesMessage(1, {50, 100}),
              "1 sample had not ended after 100250000 games (2005000BR) and was stopped there. It counts over 31BR.");
    EXPECT_EQ(tools::stoppedSamplesMessage(3, {3, 100}),
              "3 samples had not ended after 100015000 games (33338333BR) and were stopped there. They count over "
              "31BR.");
}

TEST(SessionRuns, AGameThatRefusesEndsTheRun)
{
    ScriptedTable table;
    table.refuseAfter = 5;
    RecordingObserver observer;
    tools::Histogram h(tools::kSessionReturnScale);
    const tools::RunResult r = tools::runShortSessions({3, 10}, table, observer, h);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(h.samples(), 1);
    EXPECT_EQ(r.games, 5);
    tools::Histogram b(tools::kBankrollScale);
    table.refuseAfter = table.played;
    EXPECT_TRUE(tools::runBankruptcy({5, 10}, table, observer, b).refused);
    EXPECT_EQ(b.samples(), 0);
}

}  // namespace
