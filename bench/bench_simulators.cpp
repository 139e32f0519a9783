// The session simulators' runs on the live automatic game of Jacks or Better,
// with the chart redrawn after every sample as the windows do: the default
// bankruptcy run (50 credits, 100 samples, about 1.1 million games) from an
// empty decision table, the default short-session run (100 sessions of 100
// games), and the games per second once the table is full.

#include "engine/hand_analysis.h"
#include "platform/services.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "tools/automatic_return.h"
#include "tools/chart_image.h"
#include "tools/module_statics.h"
#include "tools/simulator_link.h"

#include <benchmark/benchmark.h>

namespace {

class ChartObserver final : public tools::LiveRunObserver {
public:
    using LiveRunObserver::LiveRunObserver;
    void sampleTaken(const tools::Histogram& h) override
    {
        const int k = h.lastColumn();
        chart.drawGrowth(k, h.counts()[k] - 1, h.counts()[k]);
    }
    tools::ChartImage chart;
};

// Seed 25 makes the default bankruptcy run play 1,062,465 games, near the
// 1.1 million a run plays on average.
constexpr std::uint64_t kBankruptcySeed = 25;

platform::SeededRandom& random()
{
    static platform::SeededRandom r(20240611);
    return r;
}

void setUpJacksOrBetter()
{
    static const bool initialised = [] {
        Module_Count::COUNT_INITIALIZE(play::tableEngine());
        return true;
    }();
    (void)initialised;
    platform::services().random = &random();
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
    Module1::settings().P_DuringVFPlay = 0;
    Module1::settings().P_PayoutSpeed = 0;
    Module1::settings().N_RideMax = 500;
    Module1::settings().N_DoubleMax = 5000;
    Module1::table().GameStatus = Module1::game_status::Ready;
    Module1::table().N_Credits = 0;
    Module1::table().N_GamePlayed = 0;
}

tools::RunResult bankruptcyRun()
{
    Module_Statics::Calc_Originalpo();
    tools::SimulatorSession session;
    ChartObserver observer(session);
    tools::Histogram h(tools::kBankrollScale);
    tools::LiveTable table;
    return tools::runBankruptcy({50, 100}, table, observer, h);
}

tools::RunResult shortSessionRun(int period, int samples)
{
    tools::SimulatorSession session;
    ChartObserver observer(session);
    tools::Histogram h(tools::kSessionReturnScale);
    tools::LiveTable table;
    return tools::runShortSessions({period, samples}, table, observer, h);
}

// The whole default run, its preparation included: the table starts empty.
void BM_BankruptcyDefaultRun(benchmark::State& state)
{
    setUpJacksOrBetter();
    // The game's return, which chooses the samples' rule, is worked out on
    // the first run in a game and pays and then remembered.
    tools::automaticGameReturn();
    std::int64_t games = 0;
    for (auto _ : state) {
        platform::SeededRandom seeded(kBankruptcySeed);
        platform::services().random = &seeded;
        play::tableDecisions().clear();
        Module1::table().N_Credits = 0;
        games += bankruptcyRun().games;
        platform::services().random = &random();
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(games) / state.iterations());
    state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

void BM_ShortSession10000Games(benchmark::State& state)
{
    setUpJacksOrBetter();
    const bool emptyTable = state.range(0) != 0;
    if (!emptyTable)
        shortSessionRun(100, 2000);  // the table after a long run
    for (auto _ : state) {
        if (emptyTable)
            play::tableDecisions().clear();
        benchmark::DoNotOptimize(shortSessionRun(100, 100).games);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// Games per second with the table full: one short session of 100,000 games
// in samples of 100, the chart drawn after each.
void BM_SimulatorGamesPerSecond(benchmark::State& state)
{
    setUpJacksOrBetter();
    shortSessionRun(1000, 2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(shortSessionRun(100, 1000).games);
    state.SetItemsProcessed(state.iterations() * 100000);
}

}  // namespace

BENCHMARK(BM_BankruptcyDefaultRun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShortSession10000Games)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SimulatorGamesPerSecond)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
