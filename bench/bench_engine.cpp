// Time of the hold analysis of one dealt hand, per engine rule model, over
// seeded random hands; and the frame's own share, with counters that count
// nothing.

#include "engine/counter_family.h"
#include "engine/hand_analysis.h"
#include "engine/rule_models.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 20240611;

std::vector<std::array<int, 5>> randomHands(int deckSize, int count)
{
    std::mt19937_64 random(kSeed);
    std::vector<std::array<int, 5>> hands;
    std::vector<int> deck(deckSize);
    for (int i = 0; i < deckSize; ++i)
        deck[i] = i + 1;
    for (int n = 0; n < count; ++n) {
        // The first five cards of a partial shuffle.
        for (int i = 0; i < 5; ++i) {
            std::uniform_int_distribution<int> pick(i, deckSize - 1);
            std::swap(deck[i], deck[pick(random)]);
        }
        hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return hands;
}

void analyseHands(benchmark::State& state, Module_Count::Engine& e, int model)
{
    e.C_gamekind = model;
    Module_Count::Set_Rule(e);
    const bool joker = Module_Count::isOneJokerModel(model);
    const auto hands = randomHands(joker ? 53 : 52, 1024);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& hand = hands[i++ & 1023];
        for (int p = 0; p < 5; ++p)
            e.D_Cards[p + 1] = hand[p];
        Module_Count::COUNT_HANDANALYSIS(e);
        if (!e.C_Analysed) {
            state.SkipWithError("this model's counters are not available");
            break;
        }
        benchmark::DoNotOptimize(e.maxEVstrategy);
    }
}

void BM_AnalyseHand(benchmark::State& state)
{
    Module_Count::Engine e;
    analyseHands(state, e, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AnalyseHand)
    ->ArgName("model")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(12)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
    ->Arg(51)
    ->Arg(52);

// Counters that count nothing: what is left is the frame's own work
// (preparation, moves between holds, closing, pricing, order, flags, phrase).
class NothingCounted final : public engine::CounterFamily {
public:
    void countRow(Module_Count::Engine&, const engine::HoldContext&) override {}
};

void BM_FrameOverhead(benchmark::State& state)
{
    NothingCounted nothing;
    Module_Count::Engine e;
    constexpr engine::Family kFamilies[] = {engine::Family::Base, engine::Family::Kicker, engine::Family::OneJoker,
                                            engine::Family::QualifiedQuads, engine::Family::NinesAndSixes};
    for (auto f : kFamilies)
        e.setCounterFamily(f, &nothing);
    analyseHands(state, e, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FrameOverhead)->ArgName("model")->Arg(1)->Arg(12)->Arg(14);

}  // namespace
