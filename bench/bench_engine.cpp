// Time of the hold analysis of one dealt hand, per engine rule model, over
// seeded random hands; and the frame's own share, with counters that count
// nothing.

#include "engine/counter_family.h"
#include "engine/hand_analysis.h"
#include "engine/rule_models.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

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

// The timed loop: one dealt hand analysed per iteration, from 1024 seeded
// hands of the deck the engine's model deals from.
void analyseDealtHands(benchmark::State& state, Module_Count::Engine& e, int deckSize, const char* notAnalysed)
{
    const auto hands = randomHands(deckSize, 1024);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& hand = hands[i++ & 1023];
        for (int p = 0; p < 5; ++p)
            e.D_Cards[p + 1] = hand[p];
        Module_Count::COUNT_HANDANALYSIS(e);
        if (!e.C_Analysed) {
            state.SkipWithError(notAnalysed);
            break;
        }
        benchmark::DoNotOptimize(e.maxEVstrategy);
    }
}

void analyseHands(benchmark::State& state, Module_Count::Engine& e, int model)
{
    e.C_gamekind = model;
    Module_Count::Set_Rule(e);
    analyseDealtHands(state, e, Module_Count::isOneJokerModel(model) ? 53 : 52,
                      "this model's counters are not available");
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

// A game as the table plays it, with its factory pays: Jacks or Better
// (kind 1) beside Joker Wild (kind 8), whose hands are dealt from 53 cards
// and counted twice, without and with the joker.
void BM_AnalyseGame(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const rules::GameRecord* game = rules::findGame(kind);
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    Module_Count::Engine e;
    Module_Count::installModel(e, Module_Count::shared());
    analyseDealtHands(state, e, game->jokers == 1 ? 53 : 52, "this game's hands are not analysed");
}
BENCHMARK(BM_AnalyseGame)->ArgName("kind")->Arg(1)->Arg(8);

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
