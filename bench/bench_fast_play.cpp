// Auto Very Fast Play as the menu command runs it, with no window shown:
// the run's step guard, the key looks and the event pump paced by the
// clock, around the automatic game. The clock moves one tick every thousand
// readings (a few hundred games), so the run lets its (empty) events run
// more often than the real clock would, and the few games the settings show
// (a royal flush) wait for a moment instead of the second or so they take
// on the table.
//
// Each run of 100,000 games starts from an empty decision table, so its
// time holds the full analysis of every class of deal the run meets first
// (about 69,000 of them); the runs "FullTable" start from the table a
// million games have filled, as a long run or a later run of the same game
// finds it.

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/commands/fast_play.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <benchmark/benchmark.h>

namespace {

class ReadingClock final : public platform::Clock {
public:
    std::int64_t ticks() override { return ++readings_ / 1000; }

private:
    std::int64_t readings_ = 0;
};

class SilentBox final : public platform::MessageBox {
public:
    void show(const std::string&) override {}
};

// Ctrl is "held" once the run has played its games.
class StopAfter final : public platform::KeyState {
public:
    bool command() override { return Module1::table().N_GamePlayed >= stopAt; }
    bool option() override { return false; }
    bool shift() override { return false; }
    bool isDown(platform::Key) override { return false; }
    int stopAt = 0;
};

void veryFastRuns(benchmark::State& state, int kind, bool emptyTable)
{
    platform::SeededRandom random(20240611);
    SilentBox box;
    StopAfter keys;
    ReadingClock clock;
    platform::services().random = &random;
    platform::services().clock = &clock;
    platform::services().messageBox = &box;
    platform::services().keys = &keys;
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    Module1::table() = {};
    Module1::settings() = {};
    Module1::settings().P_DuringVFPlay = 0;
    Module1::settings().P_PayoutSpeed = 0;
    // No animations or teasers, as in the automatic game's own benchmark.
    Module_Animation::options() = {false, false, false};

    const int gamesPerRun = static_cast<int>(state.range(0));
    auto run = [&] {
        keys.stopAt = Module1::table().N_GamePlayed + gamesPerRun;
        const long games = play::commands::runFastPlay(play::commands::FastMode::VeryFast).value_or(0);
        if (Module1::table().N_GamePlayed > 1'000'000'000)
            Module1::table().N_GamePlayed = 0;
        return games;
    };
    // A full table: a million games meet all but a few hundred classes.
    play::tableDecisions().clear();
    if (!emptyTable)
        for (int i = 0; i < 1'000'000 / gamesPerRun; ++i)
            run();
    long long games = 0;
    for (auto _ : state) {
        if (emptyTable)
            play::tableDecisions().clear();
        games += run();
    }
    state.SetItemsProcessed(games);
    const engine::AnalysisCacheCounts counts = play::tableDecisions().counts();
    state.counters["classes"] = static_cast<double>(counts.classes);
    state.counters["analysed"] = static_cast<double>(counts.analysed);
    state.counters["fromTable"] = static_cast<double>(counts.fromTable);
    state.counters["table_MB"] = static_cast<double>(counts.bytes) / (1 << 20);
    play::tableDecisions().clear();
    platform::services() = {};
}

void BM_VeryFast_JacksOrBetter(benchmark::State& state) { veryFastRuns(state, 1, true); }
void BM_VeryFast_DoubleDoubleBonus(benchmark::State& state) { veryFastRuns(state, 4, true); }
void BM_VeryFast_JokerWild(benchmark::State& state) { veryFastRuns(state, 8, true); }
void BM_VeryFastFullTable_JacksOrBetter(benchmark::State& state) { veryFastRuns(state, 1, false); }
void BM_VeryFastFullTable_DoubleDoubleBonus(benchmark::State& state) { veryFastRuns(state, 4, false); }
void BM_VeryFastFullTable_JokerWild(benchmark::State& state) { veryFastRuns(state, 8, false); }

}  // namespace

#define VERY_FAST_BENCHMARK(name)                                                                                      \
    BENCHMARK(name)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

VERY_FAST_BENCHMARK(BM_VeryFast_JacksOrBetter);
VERY_FAST_BENCHMARK(BM_VeryFast_DoubleDoubleBonus);
VERY_FAST_BENCHMARK(BM_VeryFast_JokerWild);
VERY_FAST_BENCHMARK(BM_VeryFastFullTable_JacksOrBetter);
VERY_FAST_BENCHMARK(BM_VeryFastFullTable_DoubleDoubleBonus);
VERY_FAST_BENCHMARK(BM_VeryFastFullTable_JokerWild);
