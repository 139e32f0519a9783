// Pays on both sides of each limit of the whole-number pricing by subsets of
// the dealt hand: a pay of at most 10^9 either way and without a fraction,
// pays whose sizes add up to at most 2 * 10^9, one joker multiplier shared by
// every paying category of at most 1000 either way and without a fraction,
// or a multiplier per category whose joker pays are whole. A row inside the
// limits is priced in whole numbers, bit for bit as the engine prices it; a
// row outside is left to the engine's analysis, with the subsets counting
// the draws as a counter family. Either way the decision table decides as
// the full analysis does.

#include "engine/analysis_cache.h"
#include "engine/counters/subset_family.h"
#include "engine/holds_comparison.h"
#include "hand_generator.h"
#include "oracle_agreement.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace engine_test;
namespace M = Module_Count;

constexpr int kJacksOrBetter = 1;
constexpr int kJokerWild = 14;

// Pays whose sizes add up to `total`: `first` on the royal flush, the straight
// flush whatever makes up the rest (with the sign of `sign`).
void paysAddingUpTo(M::Engine& e, double first, double total, double sign)
{
    double others = 0;
    for (int k = 3; k <= e.C_N_HandswithReturn; ++k)
        others += std::abs(e.C_RHO[k]);
    e.C_RHO[1] = first;
    e.C_RHO[2] = sign * (total - first - others);
}

void jokerMultiplier(M::Engine& e, double times)
{
    for (int k = 1; k <= e.C_N_HandswithReturn; ++k)
        e.C_RHOM[k] = times;
}

// Only the royal flush pays, joker-made ones `times` as much.
void onlyTheRoyalPays(M::Engine& e, double pay, double times)
{
    for (int k = 1; k <= e.C_N_HandswithReturn; ++k)
        e.C_RHO[k] = 0;
    e.C_RHO[1] = pay;
    jokerMultiplier(e, times);
}

struct PayEdit {
    const char* name;
    int model;
    void (*edit)(M::Engine&);
    bool whole;  // priced in whole numbers; else left to the engine's analysis
};

const PayEdit kPayEdits[] = {
    {"FactoryPays", kJacksOrBetter, [](M::Engine&) {}, true},
    {"PayOfTenToTheNine", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[1] = 1e9; }, true},
    {"PayOverTenToTheNine", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[1] = 1e9 + 1; }, false},
    {"PayOfMinusTenToTheNine", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[2] = -1e9; }, true},
    {"PayUnderMinusTenToTheNine", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[2] = -1e9 - 1; }, false},
    {"PayWithAFraction", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[8] = 2.5; }, false},
    {"NothingPaysOne", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[10] = 1; }, true},
    {"NothingPaysLessThanNothing", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[10] = -1; }, true},
    {"NothingPaysAFraction", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[10] = 0.5; }, false},
    {"AWinPaysZero", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[7] = 0; }, true},
    {"AWinPaysLessThanNothing", kJacksOrBetter, [](M::Engine& e) { e.C_RHO[9] = -3; }, true},
    {"EveryPayZero", kJacksOrBetter,
     [](M::Engine& e) {
         for (double& pay : e.C_RHO)
             pay = 0;
     },
     true},
    {"PaysAddingUpToTwiceTenToTheNine", kJacksOrBetter, [](M::Engine& e) { paysAddingUpTo(e, 1e9, 2e9, 1); }, true},
    {"PaysAddingUpToMore", kJacksOrBetter, [](M::Engine& e) { paysAddingUpTo(e, 1e9, 2e9 + 1, 1); }, false},
    {"NegativePaysAddingUpToTwiceTenToTheNine", kJacksOrBetter, [](M::Engine& e) { paysAddingUpTo(e, 1e9, 2e9, -1); },
     true},
    {"NegativePaysAddingUpToMore", kJacksOrBetter, [](M::Engine& e) { paysAddingUpTo(e, 1e9, 2e9 + 1, -1); }, false},

    {"JokerFactoryPays", kJokerWild, [](M::Engine&) {}, true},
    {"JokerWinsTimesThousand", kJokerWild, [](M::Engine& e) { jokerMultiplier(e, 1000); }, true},
    {"JokerWinsTimesThousandAndOne", kJokerWild, [](M::Engine& e) { jokerMultiplier(e, 1001); }, false},
    {"JokerWinsTimesMinusThousand", kJokerWild, [](M::Engine& e) { jokerMultiplier(e, -1000); }, true},
    {"JokerWinsTimesMinusThousandAndOne", kJokerWild, [](M::Engine& e) { jokerMultiplier(e, -1001); }, false},
    {"JokerWinsTimesZero", kJokerWild, [](M::Engine& e) { jokerMultiplier(e, 0); }, true},
    {"JokerWinsTimesMinusTwo", kJokerWild, [](M::Engine& e) { jokerMultiplier(e, -2); }, true},
    {"JokerWinsTimesAFraction", kJokerWild, [](M::Engine& e) { jokerMultiplier(e, 2.5); }, false},
    {"JokerPaySumsUpToTwiceTenToTheNine", kJokerWild, [](M::Engine& e) { onlyTheRoyalPays(e, 2e6, 999); }, true},
    {"JokerPaySumsUpToMore", kJokerWild, [](M::Engine& e) { onlyTheRoyalPays(e, 2e6 + 1, 999); }, false},
    // A multiplier of each category's own: what counts is that each joker
    // pay (pay times multiplier) is whole and at most 10^9 either way.
    {"MultiplierPerCategory", kJokerWild,
     [](M::Engine& e) {
         for (int k = 1; k <= e.C_N_HandswithReturn; ++k)
             e.C_RHOM[k] = k % 4 - 1;
     },
     true},
    // Three of a kind pays 2, with the joker 1 or 0.5.
    {"MultiplierPerCategoryWithAFractionMakingWholePays", kJokerWild, [](M::Engine& e) { e.C_RHOM[9] = 0.5; }, true},
    {"MultiplierPerCategoryMakingAPayWithAFraction", kJokerWild, [](M::Engine& e) { e.C_RHOM[9] = 0.25; }, false},
    // The paying categories share one multiplier, 1.
    {"MultiplierOfACategoryThatPaysNothing", kJokerWild,
     [](M::Engine& e) {
         e.C_RHO[2] = 0;
         e.C_RHOM[2] = 2.5;
     },
     true},
    {"JokerPayOfTenToTheNineByItsMultiplier", kJokerWild,
     [](M::Engine& e) {
         e.C_RHO[1] = 5e8;
         e.C_RHOM[1] = 2;
     },
     true},
    {"JokerPayOverTenToTheNineByItsMultiplier", kJokerWild,
     [](M::Engine& e) {
         e.C_RHO[1] = 5e8 + 1;
         e.C_RHOM[1] = 2;
     },
     false},
};

std::vector<std::array<int, 5>> dealsOf(int model)
{
    std::vector<std::array<int, 5>> deals;
    for (const char* text : {"As Ks Qs Js Ts", "Ah 2h 3h 4h 5h", "Ks Qs Js Ts 2d", "9s Ts Js Qs 2d", "7s 7d 7c 7h 2s",
                             "Ks Kd 4c 4h 4s", "Ah Qd 7c 5s 3h", "Ts Th 9s 8s 2d", "Jd Jc 6h 3s 2c", "2s 3d 4c 5h 7s"})
        deals.push_back(hand(text));
    if (model == kJokerWild)
        for (const char* text : {"W Ks Qs Js 3d", "Ks W Qs 3d Ts", "W As Ks Qs Js", "W 7s 7d 7c 2h", "2c W 5d 9h Jd",
                                 "6h 5h W 4h 3h", "W 4s 4d Kc Kh"})
            deals.push_back(hand(text));
    std::mt19937_64 random(8100 + static_cast<unsigned>(model));
    for (int i = 0; i < 30; ++i)
        deals.push_back(biasedHand(random, model == kJokerWild));
    return deals;
}

// The deal with its suits renamed: another deal of its class.
std::array<int, 5> suitsRenamed(const std::array<int, 5>& cards)
{
    const int renamed[4] = {2, 0, 3, 1};
    std::array<int, 5> d;
    for (int p = 0; p < 5; ++p)
        d[p] = cards[p] == 53 ? 53 : renamed[(cards[p] - 1) / 13] * 13 + (cards[p] - 1) % 13 + 1;
    return d;
}

struct Decision {
    int best, second, handRank, jokers;
    double bestReturn, secondReturn, bestHit;
    std::array<bool, 6> held;
    std::array<int, 6> jokerAt;
    std::array<double, 71> sums, jokerSums;
    bool analysed;
    bool operator==(const Decision&) const = default;
};

Decision decision()
{
    const M::Engine& e = eng();
    return {e.maxEVstrategy,
            e.max2EVstrategy,
            e.HRank,
            e.HN_Jokers,
            e.C_EV[e.maxEVstrategy],
            e.C_EV[e.max2EVstrategy],
            e.C_Hit[e.maxEVstrategy],
            e.Hold_EVstrategy,
            e.XJoker,
            e.F_Count,
            e.F_Count_J,
            e.C_Analysed};
}

class SubsetFamilyPayLimits : public EngineTest {
protected:
    void TearDown() override
    {
        cache.clear();
        EngineTest::TearDown();
    }

    void expectPricedOrLeftToTheEngine(const PayEdit& row)
    {
        M::Engine& e = eng();
        install(row.model);
        row.edit(e);
        ASSERT_TRUE(family.prepare(e));
        for (const auto& cards : dealsOf(row.model)) {
            SCOPED_TRACE(describe(cards));
            deal(cards);
            spoilResults(e);
            M::analyseHolds(e);
            ASSERT_TRUE(e.C_Analysed);
            const HoldsAnalysis full = holdsAnalysis(e);

            spoilResults(e);
            ASSERT_EQ(family.analyseHolds(e), row.whole);
            if (row.whole) {
                EXPECT_EQ(firstDifference(e, full, holdsAnalysis(e), Rows::TiedForTheBest), "");
            }
            spoilResults(e);
            M::analyseHolds(e, &family);
            EXPECT_EQ(firstDifference(e, full, holdsAnalysis(e), Rows::Every), "");
        }
    }

    void expectTheTableToDecideAsTheFullAnalysis(const PayEdit& row)
    {
        M::Engine& e = eng();
        install(row.model);
        row.edit(e);
        const auto before = cache.counts().fromTable;
        for (const auto& dealt : dealsOf(row.model)) {
            // The class worked out, then decided from the table.
            for (const auto& cards : {dealt, suitsRenamed(dealt)}) {
                SCOPED_TRACE(describe(cards));
                e.F_Count = e.F_Count_J = {};
                analyse(cards);
                const Decision full = decision();
                e.F_Count = e.F_Count_J = {};
                engine::CachedAnalysisScope scope{cache};
                deal(cards);
                cache.analyse(e);
                cache.settle();
                ASSERT_EQ(decision(), full);
            }
        }
        // Where nothing pays, every hold ties at 0 with different chances
        // and is analysed every time.
        if (std::any_of(e.C_RHO.begin(), e.C_RHO.end(), [](double pay) { return pay != 0; })) {
            EXPECT_GT(cache.counts().fromTable, before);
        }
    }

    engine::counters::SubsetFamily family;
    engine::AnalysisCache cache;
};

TEST_F(SubsetFamilyPayLimits, PricedBitForBitOrLeftToTheEngine)
{
    for (const PayEdit& row : kPayEdits) {
        SCOPED_TRACE(row.name);
        expectPricedOrLeftToTheEngine(row);
    }
}

TEST_F(SubsetFamilyPayLimits, TheDecisionTableDecidesAsTheFullAnalysis)
{
    for (const PayEdit& row : kPayEdits) {
        SCOPED_TRACE(row.name);
        expectTheTableToDecideAsTheFullAnalysis(row);
    }
}

}  // namespace
