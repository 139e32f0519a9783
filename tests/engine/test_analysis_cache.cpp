// The engine's decisions from its table against the full analysis: the same
// best and second hold, returns, chance and running sums for every deal of a
// class, whatever its suits and the order of its cards.

#include "engine/analysis_cache.h"
#include "engine/deal_classes.h"
#include "engine/engine.h"
#include "engine_fixture.h"

#include <algorithm>
#include <random>

namespace {

using namespace engine_test;

struct Decided {
    int best, second, handRank;
    double bestReturn, secondReturn, bestHit;
    std::array<bool, 6> held;
    bool analysed;
    bool operator==(const Decided&) const = default;
};

Decided decided()
{
    const Module_Count::Engine& e = eng();
    return {e.maxEVstrategy,          e.max2EVstrategy,         e.HRank,           e.C_EV[e.maxEVstrategy],
            e.C_EV[e.max2EVstrategy], e.C_Hit[e.maxEVstrategy], e.Hold_EVstrategy, e.C_Analysed};
}

// Deals of the same classes over and over: a random deal, then the same
// deal with its suits renamed and its cards in another order.
std::vector<std::array<int, 5>> dealsWithRepeats(std::uint64_t seed, int count)
{
    std::mt19937_64 random(seed);
    std::vector<std::array<int, 5>> deals;
    while (static_cast<int>(deals.size()) < count) {
        std::array<int, 52> deck;
        for (int i = 0; i < 52; ++i)
            deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<int, 5> base{deck[0], deck[1], deck[2], deck[3], deck[4]};
        for (int variant = 0; variant < 4; ++variant) {
            std::array<int, 4> suits{0, 1, 2, 3};
            std::shuffle(suits.begin(), suits.end(), random);
            std::array<int, 5> d;
            for (int p = 0; p < 5; ++p)
                d[p] = suits[(base[p] - 1) / 13] * 13 + (base[p] - 1) % 13 + 1;
            std::shuffle(d.begin(), d.end(), random);
            deals.push_back(d);
        }
    }
    return deals;
}

class AnalysisCache : public EngineTest {
protected:
    void TearDown() override
    {
        cache.clear();
        EngineTest::TearDown();
    }

    engine::AnalysisCache cache;

    // Every deal decided by the full analysis and from the table, each way
    // from the same running sums.
    void expectSameDecisions(const std::vector<std::array<int, 5>>& deals)
    {
        for (const auto& d : deals) {
            eng().F_Count = {};
            analyse(d);
            const Decided full = decided();
            const auto fullSums = eng().F_Count;
            const auto fullReturns = eng().C_EV;
            const auto fullOrder = eng().Order;
            const auto fullPhrase = eng().Predrawhand;

            eng().F_Count = {};
            engine::CachedAnalysisScope scope{cache};
            deal(d);
            cache.analyse(eng());
            ASSERT_EQ(decided(), full) << eng().Dealthand_long;
            ASSERT_EQ(eng().F_Count, fullSums) << eng().Dealthand_long;
            cache.complete();
            ASSERT_EQ(eng().C_EV, fullReturns);
            ASSERT_EQ(eng().Order, fullOrder);
            ASSERT_EQ(eng().Predrawhand, fullPhrase);
            ASSERT_EQ(eng().F_Count, fullSums);  // the completion adds nothing
        }
    }
};

TEST_F(AnalysisCache, EveryModelWithoutJokers)
{
    for (int model : kModels) {
        if (Module_Count::isOneJokerModel(model))
            continue;
        install(model);
        expectSameDecisions(dealsWithRepeats(static_cast<std::uint64_t>(model), 400));
        const auto counts = cache.counts();
        EXPECT_GT(counts.fromTable, 250) << "model " << model;
    }
}

TEST_F(AnalysisCache, HoldsTiedForTheBestWithDifferentChancesAreAnalysedEveryTime)
{
    install(1);
    // Nothing pays: every hold returns 0 and the highest strategy index
    // (keep all five) is the best, the next one the runner-up.
    for (int k = 1; k <= eng().C_N_HandswithReturn; ++k)
        eng().C_RHO[k] = 0.0;
    expectSameDecisions(dealsWithRepeats(3, 40));
    EXPECT_EQ(eng().maxEVstrategy, 31);
    EXPECT_EQ(eng().max2EVstrategy, 30);
    EXPECT_EQ(cache.counts().fromTable, 0);
}

TEST_F(AnalysisCache, CompletingLeavesTheCardsInPlayAsTheyAre)
{
    install(1);
    engine::CachedAnalysisScope scope{cache};
    const auto first = hand("As Ad 7c 8h 2s");
    deal(first);
    cache.analyse(eng());
    deal(hand("Ah Ac 7s 8d 2h"));  // the same class, from the table
    cache.analyse(eng());
    EXPECT_EQ(cache.counts().fromTable, 1);
    // The draw puts other cards in play and decodes them.
    const auto drawn = hand("Ah Ac Kd Qd Js");
    deal(drawn);
    Module_Count::Textize_5Cards(eng());
    const auto ranks = eng().D;
    const auto suits = eng().E;
    cache.complete();
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(eng().D_Cards[p + 1], drawn[p]);
    EXPECT_EQ(eng().D, ranks);
    EXPECT_EQ(eng().E, suits);
    EXPECT_EQ(eng().Dealthand_long.substr(0, 2), "Ah");
}

// The table is checked against the engine's pays at every decision: a pay
// changed inside one scope empties it, and the next deal of a class decided
// before is analysed under the new pays.
TEST_F(AnalysisCache, APayChangedInsideAScopeLeavesNoStaleDecision)
{
    install(1);
    engine::CachedAnalysisScope scope{cache};
    deal(hand("As Ad 7c 8h 2s"));
    cache.analyse(eng());
    deal(hand("Ah Ac 7s 8d 2h"));
    cache.analyse(eng());
    ASSERT_EQ(cache.counts().fromTable, 1);
    const int pairOfAces = eng().maxEVstrategy;

    // A flush pays a fortune: the two suited cards beat the pair of aces.
    eng().C_RHO[5] = 5000.0;
    const auto d = hand("Ac As 7d 8s 2c");
    deal(d);
    cache.analyse(eng());
    EXPECT_EQ(cache.counts().fromTable, 1);
    const Decided cached = decided();
    analyse(d);
    EXPECT_EQ(cached, decided());
    EXPECT_NE(eng().maxEVstrategy, pairOfAces);
}

TEST(DealClassNumbers, OneNumberPerClassAndTheSameForEveryDealOfIt)
{
    std::vector<bool> seen(134459, false);
    for (const engine::DealClass& c : engine::dealClasses()) {
        const auto number = engine::dealClassNumber(c.cards);
        ASSERT_TRUE(number);
        ASSERT_LT(*number, 134459u);
        EXPECT_FALSE(seen[*number]) << *number;
        seen[*number] = true;
    }
    for (const auto& d : dealsWithRepeats(11, 200)) {
        std::array<int, 5> sorted = d;
        std::sort(sorted.begin(), sorted.end());
        std::array<int, 4> suitsRenamed{2, 0, 3, 1};
        std::array<int, 5> renamed;
        for (int p = 0; p < 5; ++p)
            renamed[p] = suitsRenamed[(d[p] - 1) / 13] * 13 + (d[p] - 1) % 13 + 1;
        EXPECT_EQ(engine::dealClassNumber(d), engine::dealClassNumber(sorted));
        EXPECT_EQ(engine::dealClassNumber(d), engine::dealClassNumber(renamed));
    }
    EXPECT_FALSE(engine::dealClassNumber({1, 1, 2, 3, 4}));
    EXPECT_FALSE(engine::dealClassNumber({53, 1, 2, 3, 4}));
}

TEST_F(AnalysisCache, WithoutAScopeEveryHandIsAnalysed)
{
    install(1);
    for (const auto& d : dealsWithRepeats(8, 20)) {
        deal(d);
        cache.analyse(eng());
    }
    EXPECT_EQ(cache.counts().fromTable, 0);
    EXPECT_EQ(cache.counts().classes, 0);
}

}  // namespace
