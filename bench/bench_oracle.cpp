// The brute-force oracle's time for one dealt hand of Jacks or Better, to put
// beside the closed-form analysis: every draw of every hold dealt out.

#include "engine/rule_models.h"
#include "support/oracle.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void BM_OracleJacksOrBetter(benchmark::State& state)
{
    Module_Count::Engine e;
    e.C_gamekind = 1;
    Module_Count::Set_Rule(e);
    std::mt19937 random(5);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i + 1;
    for (auto _ : state) {
        std::shuffle(deck.begin(), deck.end(), random);
        benchmark::DoNotOptimize(oracle::analyse(e, {deck[0], deck[1], deck[2], deck[3], deck[4]}));
    }
}
BENCHMARK(BM_OracleJacksOrBetter)->Unit(benchmark::kMillisecond);

}  // namespace
