// The closed-form draw counters alone: all 31 counted holds of one dealt
// hand, without the frame around them.

#include "engine/counters/closed_form_family.h"
#include "engine/engine_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<std::array<int, 5>> randomHands(int n)
{
    std::mt19937 rng(42);
    std::vector<std::array<int, 5>> hands;
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    for (int i = 0; i < n; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return hands;
}

const engine::HoldContext* holdContexts()
{
    static engine::HoldContext contexts[31];
    int row = 0;
    auto add = [&](std::initializer_list<int> positions) {
        auto& c = contexts[row];
        c.row = row;
        c.held = int(positions.size());
        int i = 0;
        for (int p : positions) c.positions[i++] = p;
        c.draw = 5 - c.held;
        c.stock = 47;
        ++row;
    };
    add({});
    for (int a = 1; a <= 5; ++a) add({a});
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 5; ++b) add({a, b});
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 4; ++b)
            for (int c = b + 1; c <= 5; ++c) add({a, b, c});
    for (int a = 1; a <= 2; ++a)
        for (int b = a + 1; b <= 3; ++b)
            for (int c = b + 1; c <= 4; ++c)
                for (int d = c + 1; d <= 5; ++d) add({a, b, c, d});
    return contexts;
}

void countHand(engine::counters::ClosedFormFamily& family, const std::array<int, 5>& hand)
{
    using namespace Module_Count;
    for (int p = 1; p <= 5; ++p) {
        E[p] = (hand[p - 1] + 12) / 13;
        D[p] = hand[p - 1] - 13 * (E[p] - 1);
    }
    const engine::HoldContext* contexts = holdContexts();
    for (int row = 0; row < 31; ++row) family.countRow(contexts[row]);
}

void countHands(benchmark::State& state, engine::Family familyKind)
{
    engine::counters::ClosedFormFamily family(familyKind);
    const auto hands = randomHands(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        countHand(family, hands[i++ & 1023]);
        benchmark::DoNotOptimize(Module_Count::C_Count);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CountersJacksOrBetter(benchmark::State& state)
{
    Module_Count::F_JacksorBetter = true;
    countHands(state, engine::Family::Base);
}
BENCHMARK(BM_CountersJacksOrBetter);

void BM_CountersKickerRanked(benchmark::State& state)
{
    using namespace Module_Count;
    F_JacksorBetter = F_BonusQuads = F_HighKicker = F_LowKicker = F_AceKicker = F_WheelSF = F_Ranked3K =
        F_QuadsDetail = F_2PwJB = true;
    countHands(state, engine::Family::Kicker);
}
BENCHMARK(BM_CountersKickerRanked);

}  // namespace
