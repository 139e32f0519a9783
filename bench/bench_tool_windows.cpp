// The simulators run from their windows, offscreen, with the program's Qt
// services: the event loop runs about every 16 ms, Ctrl is asked of the
// window system, and the chart is drawn and painted as the run goes. Built
// with the Qt program only.

#include "engine/hand_analysis.h"
#include "platform/qt/qt_services.h"
#include "platform/services.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "tools/automatic_return.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_short.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

namespace {

constexpr std::uint64_t kBankruptcySeed = 25;  // 1,062,465 games in the default run

struct Program {
    Program()
    {
        static int argc = 1;
        static char name[] = "bench_tool_windows";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        services = new platform::qt::QtServices();
        Module_Count::COUNT_INITIALIZE(play::tableEngine());
    }
    QApplication* app;
    platform::qt::QtServices* services;
};

void setUpJacksOrBetter(std::uint64_t seed, platform::SeededRandom*& random)
{
    static Program program;
    delete random;
    random = new platform::SeededRandom(seed);
    platform::services().random = random;
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
    Module1::table().GameStatus = Module1::game_status::Ready;
    Module1::table().N_Credits = 0;
    Module1::table().N_GamePlayed = 0;
    Module1::settings().P_DuringVFPlay = 0;
}

// The default bankruptcy run from an empty decision table, started by the
// window's Analyze.
void BM_BankruptcyWindowDefaultRun(benchmark::State& state)
{
    platform::SeededRandom* random = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        setUpJacksOrBetter(kBankruptcySeed, random);
        play::tableDecisions().clear();
        tools::qt::Tool_Bankruptcy_Action();
        // The game's return, which chooses the samples' rule, is worked out
        // on the first run in a game and pays and then remembered.
        tools::automaticGameReturn();
        state.ResumeTiming();
        tools::qt::bankruptcyWindow()->Analyze();
    }
    state.counters["games"] = Module1::table().N_GamePlayed;
}

// 10,000 games in the short-session window, the table empty and full.
void BM_ShortSessionWindow10000Games(benchmark::State& state)
{
    platform::SeededRandom* random = nullptr;
    setUpJacksOrBetter(7, random);
    tools::qt::Tool_Short_Action();
    const bool emptyTable = state.range(0) != 0;
    if (!emptyTable) {
        tools::qt::shortSessionWindow()->settingField(1)->setText("3000");
        tools::qt::shortSessionWindow()->Analyze();
        tools::qt::shortSessionWindow()->settingField(1)->setText("100");
    }
    for (auto _ : state) {
        if (emptyTable)
            play::tableDecisions().clear();
        tools::qt::shortSessionWindow()->Analyze();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

}  // namespace

BENCHMARK(BM_BankruptcyWindowDefaultRun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShortSessionWindow10000Games)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
