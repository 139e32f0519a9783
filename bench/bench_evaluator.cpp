// How fast the hand evaluator classifies: random valid hands of a 52-card
// game (Jacks or Better, Double Double Quads Bonus), a one-joker game and a
// deuces-wild game, dealt beforehand so that only Description() is timed.

#include "rules/count_shared.h"
#include "rules/deal.h"
#include "rules/evaluator.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include "platform/services.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

std::vector<std::array<int, 5>> dealHands(int kind, int count)
{
    platform::SeededRandom random(20240601);
    platform::services().random = &random;
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    std::vector<std::array<int, 5>> hands(count);
    for (auto& hand : hands) {
        Module1::Generate_5Cards();
        for (int i = 0; i < 5; ++i)
            hand[i] = Module1::rules().RowCards[i];
    }
    platform::services().random = nullptr;
    return hands;
}

void evaluate(benchmark::State& state, int kind)
{
    const auto hands = dealHands(kind, 1 << 14);
    std::size_t next = 0;
    auto& cards = Module_Count::shared().D_Cards;
    const Module1::Rules& state_ = Module1::rules();
    for (auto _ : state) {
        const auto& hand = hands[next];
        next = (next + 1) & (hands.size() - 1);
        for (int i = 0; i < 5; ++i)
            cards[i + 1] = hand[i];
        benchmark::DoNotOptimize(Module1::Description());
        benchmark::DoNotOptimize(state_.HRank);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(evaluate, JacksOrBetter, 1);
BENCHMARK_CAPTURE(evaluate, DoubleDoubleQuadsBonus, 17);
BENCHMARK_CAPTURE(evaluate, NinesAndSixes, 23);
BENCHMARK_CAPTURE(evaluate, JokerWild, 8);
BENCHMARK_CAPTURE(evaluate, DeucesWild, 12);
