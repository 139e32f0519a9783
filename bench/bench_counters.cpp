// The closed-form draw counters alone: all 31 counted holds of one dealt
// hand, without the frame around them. The count rows are cleared before
// each hand, as the frame clears them, so that the counts stay those of one
// hand however long the benchmark runs.

#include "engine/counters/closed_form_family.h"
#include "engine/engine_state.h"
#include "engine/hold_index.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

std::vector<std::array<int, 5>> randomHands(int n)
{
    std::mt19937 rng(42);
    std::vector<std::array<int, 5>> hands;
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i + 1;
    for (int i = 0; i < n; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return hands;
}

// The contexts of the 31 holds that draw, in strategy order.
std::array<engine::HoldContext, 31> holdContexts()
{
    std::array<engine::HoldContext, 31> contexts{};
    for (int h = 0; h < 31; ++h) {
        const engine::HoldShape& shape = engine::kHolds[h];
        engine::HoldContext& c = contexts[h];
        c.row = h;
        c.held = shape.held;
        std::copy_n(shape.positions.begin(), 4, c.positions.begin());
        c.draw = 5 - shape.held;
        c.stock = 47;
    }
    return contexts;
}

void countHand(Module_Count::Engine& e, engine::counters::ClosedFormFamily& family,
               const std::array<engine::HoldContext, 31>& contexts, const std::array<int, 5>& hand)
{
    for (int p = 1; p <= 5; ++p) {
        e.E[p] = (hand[p - 1] + 12) / 13;
        e.D[p] = hand[p - 1] - 13 * (e.E[p] - 1);
    }
    for (int row = 0; row < 31; ++row) {
        e.C_Count[row].fill(0);
        family.countRow(e, contexts[row]);
    }
}

void countHands(benchmark::State& state, Module_Count::Engine& e, engine::Family familyKind)
{
    engine::counters::ClosedFormFamily family(familyKind);
    const auto hands = randomHands(1024);
    const auto contexts = holdContexts();
    std::size_t i = 0;
    for (auto _ : state) {
        countHand(e, family, contexts, hands[i++ & 1023]);
        benchmark::DoNotOptimize(e.C_Count);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CountersJacksOrBetter(benchmark::State& state)
{
    Module_Count::Engine e;
    e.F_JacksorBetter = true;
    countHands(state, e, engine::Family::Base);
}
BENCHMARK(BM_CountersJacksOrBetter);

void BM_CountersKickerRanked(benchmark::State& state)
{
    Module_Count::Engine e;
    e.F_JacksorBetter = e.F_BonusQuads = e.F_HighKicker = e.F_LowKicker = e.F_AceKicker = e.F_WheelSF = e.F_Ranked3K =
        e.F_QuadsDetail = e.F_2PwJB = true;
    countHands(state, e, engine::Family::Kicker);
}
BENCHMARK(BM_CountersKickerRanked);

}  // namespace
