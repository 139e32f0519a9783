// Auto Very Fast Play as the menu command runs it, with no window shown:
// the run's step guard, the key looks and the event pump paced by the
// clock, around the automatic game. The clock moves one tick every thousand
// readings (a few hundred games), so the run lets its (empty) events run
// more often than the real clock would, and the few games the settings show
// (a royal flush) wait for a moment instead of the second or so they take
// on the table.

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/commands/fast_play.h"
#include "play/settings.h"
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

void veryFastRuns(benchmark::State& state, int kind)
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
    long long games = 0;
    for (auto _ : state) {
        keys.stopAt = Module1::table().N_GamePlayed + gamesPerRun;
        play::commands::runFastPlay(play::commands::FastMode::VeryFast);
        games += play::commands::lastRunGames();
        if (Module1::table().N_GamePlayed > 1'000'000'000)
            Module1::table().N_GamePlayed = 0;
    }
    state.SetItemsProcessed(games);
    platform::services() = {};
}

void BM_VeryFast_JacksOrBetter(benchmark::State& state) { veryFastRuns(state, 1); }

void BM_VeryFast_DoubleDoubleBonus(benchmark::State& state) { veryFastRuns(state, 4); }

}  // namespace

BENCHMARK(BM_VeryFast_JacksOrBetter)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_VeryFast_DoubleDoubleBonus)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
