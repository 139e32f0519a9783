// One complete automatic game (Module1::Play_1Game) in Very Fast mode, as
// the fast play modes and the session simulators run it: deal, the engine's
// analysis, the best hold, draw, price, count and pay. With "Show Topline
// Only" a game is shown only for a royal flush; the clock here moves one
// tick per yield, so even those games do not wait.

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <benchmark/benchmark.h>

namespace {

class StepClock final : public platform::Clock, public platform::EventPump {
public:
    std::int64_t ticks() override { return now_; }
    void yield() override { ++now_; }

private:
    std::int64_t now_ = 0;
};

void setUpGame(int kind, platform::RandomSource& random, StepClock& clock)
{
    platform::services().random = &random;
    platform::services().clock = &clock;
    platform::services().pump = &clock;
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    Module1::table() = {};
    Module1::table().VeryFast = true;
    Module1::settings() = {};
    Module1::settings().P_DuringVFPlay = 0;
    Module1::settings().P_PayoutSpeed = 0;
    // No animations or teasers: they only stage the rare game that is shown,
    // and their chances would draw from the seeded deals.
    Module_Animation::options() = {false, false, false};
}

void playGames(benchmark::State& state, int kind)
{
    platform::SeededRandom random(20240611);
    StepClock clock;
    setUpGame(kind, random, clock);
    for (auto _ : state) {
        Module1::Play_1Game();
        benchmark::DoNotOptimize(Module1::table().N_Credits);
    }
    state.SetItemsProcessed(state.iterations());
    const Module1::Table& t = Module1::table();
    state.counters["return"] = 1.0 + static_cast<double>(t.N_Credits) / static_cast<double>(t.N_GamePlayed);
    platform::services() = {};
}

void BM_Play1Game_JacksOrBetter(benchmark::State& state) { playGames(state, 1); }

void BM_Play1Game_DoubleBonus(benchmark::State& state) { playGames(state, 2); }

}  // namespace

BENCHMARK(BM_Play1Game_JacksOrBetter)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Play1Game_DoubleBonus)->Repetitions(5)->ReportAggregatesOnly(true);
