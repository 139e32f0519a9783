// Time of the hold analysis of one dealt hand, per engine rule model, over
// seeded random hands; the frame's own share, with counters that count
// nothing; the analysis of the holds alone by counts by subset of the dealt
// hand, as the decision table works a class out, and the making of its
// tables; and a decision taken from the decision table.

#include "engine/analysis_cache.h"
#include "engine/counter_family.h"
#include "engine/counters/subset_family.h"
#include "engine/deal_classes.h"
#include "engine/hand_analysis.h"
#include "engine/rule_models.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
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

// The holds of one dealt hand counted and priced from the counts by subset
// of the dealt hand, as the decision table works out a new class.
void BM_AnalyseHoldsBySubsets(benchmark::State& state)
{
    Module_Count::Engine e;
    e.C_gamekind = static_cast<int>(state.range(0));
    Module_Count::Set_Rule(e);
    engine::counters::SubsetFamily subsets;
    if (!subsets.prepare(e)) {
        state.SkipWithError("no subset tables for this model");
        return;
    }
    const auto hands = randomHands(Module_Count::isOneJokerModel(e.C_gamekind) ? 53 : 52, 1024);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& hand = hands[i++ & 1023];
        for (int p = 0; p < 5; ++p)
            e.D_Cards[p + 1] = hand[p];
        if (!subsets.analyseHolds(e)) {
            state.SkipWithError("not analysed");
            break;
        }
        benchmark::DoNotOptimize(e.maxEVstrategy);
    }
}
BENCHMARK(BM_AnalyseHoldsBySubsets)->ArgName("model")->Arg(1)->Arg(4)->Arg(14)->Arg(15);

// Making the subset tables of a model, as an emptied decision table does
// before its first class.
void BM_SubsetTables(benchmark::State& state)
{
    Module_Count::Engine e;
    e.C_gamekind = static_cast<int>(state.range(0));
    Module_Count::Set_Rule(e);
    for (auto _ : state) {
        engine::counters::SubsetFamily subsets;
        benchmark::DoNotOptimize(subsets.prepare(e));
    }
}
BENCHMARK(BM_SubsetTables)->ArgName("model")->Arg(1)->Arg(4)->Arg(14)->Unit(benchmark::kMillisecond);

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

// A decision taken from the decision table, as the automatic game takes it:
// the class looked up while the hand is evaluated (here, at once), the best
// hold, then the returns, chance and running sums settled. Every class of
// the deck is in the table. The deals are 65,536 random ones, whose records
// mostly come from memory, or the first 64 of them, whose records stay in
// the processor's caches: what the look itself costs. Beside it, one read
// of a random entry of an array as long as the table.
const engine::AnalysisCache& fullTable(Module_Count::Engine& e, engine::AnalysisCache& cache, int model)
{
    e.C_gamekind = model;
    Module_Count::Set_Rule(e);
    engine::CachedAnalysisScope scope(cache);
    const bool joker = Module_Count::isOneJokerModel(model);
    for (const engine::DealClass& c : joker ? engine::oneJokerDealClasses() : engine::dealClasses()) {
        for (int p = 0; p < 5; ++p)
            e.D_Cards[p + 1] = c.cards[p];
        cache.analyse(e);
    }
    return cache;
}

void BM_DecisionFromTable(benchmark::State& state)
{
    const int model = static_cast<int>(state.range(0));
    const std::size_t deals = static_cast<std::size_t>(state.range(1));
    static std::map<int, std::pair<std::unique_ptr<Module_Count::Engine>, std::unique_ptr<engine::AnalysisCache>>>
        tables;
    auto& [engine, cache] = tables[model];
    if (!cache) {
        engine = std::make_unique<Module_Count::Engine>();
        cache = std::make_unique<engine::AnalysisCache>();
        fullTable(*engine, *cache, model);
    }
    Module_Count::Engine& e = *engine;
    const auto hands = randomHands(Module_Count::isOneJokerModel(model) ? 53 : 52, static_cast<int>(deals));
    engine::CachedAnalysisScope scope(*cache);
    std::size_t i = 0;
    const auto before = cache->counts().fromTable;
    for (auto _ : state) {
        const auto& hand = hands[i++ & (deals - 1)];
        for (int p = 0; p < 5; ++p)
            e.D_Cards[p + 1] = hand[p];
        cache->prepare(e.D_Cards);
        cache->analyse(e);
        cache->settle();
        benchmark::DoNotOptimize(e.maxEVstrategy);
    }
    state.counters["from_table"] = static_cast<double>(cache->counts().fromTable - before) / state.iterations();
}
BENCHMARK(BM_DecisionFromTable)
    ->ArgNames({"model", "deals"})
    ->Args({1, 65536})
    ->Args({1, 64})
    ->Args({4, 65536})
    ->Args({14, 65536})
    ->Args({14, 64});

void BM_ArrayRead(benchmark::State& state)
{
    std::vector<std::uint64_t> table(150891, 1);
    std::mt19937_64 random(kSeed);
    std::vector<std::uint32_t> at(1 << 16);
    for (auto& a : at)
        a = static_cast<std::uint32_t>(random() % table.size());
    std::size_t i = 0;
    std::uint64_t sum = 0;
    for (auto _ : state) {
        sum += table[at[i++ & 0xFFFF]];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ArrayRead);
