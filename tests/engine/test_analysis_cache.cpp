// The engine's decisions from its table against the full analysis: the same
// best and second hold, returns, chance and running sums for every deal of a
// class, whatever its suits and the order of its cards.

#include "engine/analysis_cache.h"
#include "engine/deal_classes.h"
#include "engine/engine.h"
#include "engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace {

using namespace engine_test;

struct Decided {
    int best, second, handRank, jokers;
    double bestReturn, secondReturn, bestHit;
    std::array<bool, 6> held;
    std::array<int, 6> jokerAt;
    bool analysed;
    bool operator==(const Decided&) const = default;
};

Decided decided()
{
    const Module_Count::Engine& e = eng();
    return {e.maxEVstrategy,          e.max2EVstrategy,         e.HRank,           e.HN_Jokers, e.C_EV[e.maxEVstrategy],
            e.C_EV[e.max2EVstrategy], e.C_Hit[e.maxEVstrategy], e.Hold_EVstrategy, e.XJoker,    e.C_Analysed};
}

// Another deal of the class of `deal`: its suits renamed at random and its
// cards in another order (the joker, 53, stays itself).
std::array<int, 5> sameClass(const std::array<int, 5>& deal, std::mt19937_64& random)
{
    std::array<int, 4> suits{0, 1, 2, 3};
    std::shuffle(suits.begin(), suits.end(), random);
    std::array<int, 5> d;
    for (int p = 0; p < 5; ++p)
        d[p] = deal[p] == 53 ? 53 : suits[(deal[p] - 1) / 13] * 13 + (deal[p] - 1) % 13 + 1;
    std::shuffle(d.begin(), d.end(), random);
    return d;
}

// Deals of the same classes over and over: a random deal, then the same
// deal with its suits renamed and its cards in another order. With a joker
// in the deck (53), about every tenth deal holds it.
std::vector<std::array<int, 5>> dealsWithRepeats(std::uint64_t seed, int count, bool joker = false)
{
    std::mt19937_64 random(seed);
    std::vector<std::array<int, 5>> deals;
    const int deckSize = joker ? 53 : 52;
    while (static_cast<int>(deals.size()) < count) {
        std::vector<int> deck(deckSize);
        for (int i = 0; i < deckSize; ++i)
            deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), random);
        const std::array<int, 5> base{deck[0], deck[1], deck[2], deck[3], deck[4]};
        for (int variant = 0; variant < 4; ++variant)
            deals.push_back(sameClass(base, random));
    }
    return deals;
}

// Deals that all hold the joker, in the same way.
std::vector<std::array<int, 5>> jokerDealsWithRepeats(std::uint64_t seed, int count)
{
    std::vector<std::array<int, 5>> deals;
    for (auto d : dealsWithRepeats(seed, count * 3, true))
        if (std::find(d.begin(), d.end(), 53) != d.end())
            deals.push_back(d);
    std::mt19937_64 random(seed);
    while (static_cast<int>(deals.size()) < count) {
        // Four natural cards of a shuffled deck with the joker among them.
        std::array<int, 52> deck;
        for (int i = 0; i < 52; ++i)
            deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<int, 5> d{deck[0], deck[1], deck[2], deck[3], 53};
        std::shuffle(d.begin(), d.end(), random);
        for (int variant = 0; variant < 3; ++variant)
            deals.push_back(sameClass(d, random));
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

    // Deals `d` through the table, which has then taken `fromTable` deals
    // from itself, and checks that the decision is the full analysis's under
    // the pays now installed.
    void expectFromTableAsAnalysed(const std::array<int, 5>& d, int fromTable)
    {
        deal(d);
        cache.analyse(eng());
        EXPECT_EQ(cache.counts().fromTable, fromTable);
        const Decided cached = decided();
        analyse(d);
        EXPECT_EQ(cached, decided());
    }

    // Every deal decided by the full analysis and from the table, each way
    // from the same running sums.
    void expectSameDecisions(const std::vector<std::array<int, 5>>& deals)
    {
        for (const auto& d : deals) {
            eng().F_Count = {};
            eng().F_Count_J = {};
            analyse(d);
            const Decided full = decided();
            const auto fullSums = eng().F_Count;
            const auto fullJokerSums = eng().F_Count_J;
            const auto fullReturns = eng().C_EV;
            const auto fullOrder = eng().Order;
            const auto fullPhrase = eng().Predrawhand;

            eng().F_Count = {};
            eng().F_Count_J = {};
            engine::CachedAnalysisScope scope{cache};
            deal(d);
            cache.analyse(eng());
            // The best hold at once, the rest once settled.
            ASSERT_EQ(eng().maxEVstrategy, full.best) << eng().Dealthand_long;
            ASSERT_EQ(eng().max2EVstrategy, full.second) << eng().Dealthand_long;
            ASSERT_EQ(eng().Hold_EVstrategy, full.held) << eng().Dealthand_long;
            ASSERT_TRUE(eng().C_Analysed);
            cache.settle();
            ASSERT_EQ(decided(), full) << eng().Dealthand_long;
            ASSERT_EQ(eng().F_Count, fullSums) << eng().Dealthand_long;
            ASSERT_EQ(eng().F_Count_J, fullJokerSums) << eng().Dealthand_long;
            cache.complete();
            ASSERT_EQ(eng().C_EV, fullReturns);
            ASSERT_EQ(eng().Order, fullOrder);
            ASSERT_EQ(eng().Predrawhand, fullPhrase);
            ASSERT_EQ(eng().F_Count, fullSums);  // the completion adds nothing
            ASSERT_EQ(eng().F_Count_J, fullJokerSums);
        }
    }
};

TEST_F(AnalysisCache, EveryModel)
{
    for (int model : kModels) {
        install(model);
        const bool joker = Module_Count::isOneJokerModel(model);
        expectSameDecisions(dealsWithRepeats(static_cast<std::uint64_t>(model), 400, joker));
        const auto counts = cache.counts();
        EXPECT_GT(counts.fromTable, 250) << "model " << model;
    }
}

// Each decision goes back from the class's cards to the positions as dealt:
// every one of the 120 orders of a deal's cards, with the best holds alone
// or with the runners-up tied, gets the holds the full analysis gives.
TEST_F(AnalysisCache, EveryOrderOfTheCardsGetsTheHoldsOfItsOwnPositions)
{
    install(1);
    for (const char* text : {"Ks Kd 4c 4h 4s", "Ts Th 9s 8s 2d", "Ah Qd 7c 5s 3h", "W Ks Kd 7c 2h"}) {
        if (text[0] == 'W')
            install(14);
        std::array<int, 5> cards = hand(text);
        std::sort(cards.begin(), cards.end());
        std::vector<std::array<int, 5>> orders;
        do
            orders.push_back(cards);
        while (std::next_permutation(cards.begin(), cards.end()));
        ASSERT_EQ(orders.size(), 120u);
        const auto before = cache.counts().fromTable;
        expectSameDecisions(orders);
        EXPECT_EQ(cache.counts().fromTable - before, 119) << text;
    }
}

// The one-joker models' deals that hold the joker: the joker stays itself
// when the suits are renamed, wherever it was dealt.
TEST_F(AnalysisCache, DealsWithTheJoker)
{
    for (int model : {14, 15}) {
        install(model);
        const auto before = cache.counts().fromTable;
        expectSameDecisions(jokerDealsWithRepeats(static_cast<std::uint64_t>(model) + 100, 300));
        EXPECT_GT(cache.counts().fromTable - before, 150) << "model " << model;
    }
}

// Pays that are not whole numbers (and a joker multiplier with a fraction)
// are priced by the engine's own pricing, with the table's counts by subset
// of the dealt hand standing in for the engine's counters.
TEST_F(AnalysisCache, PaysWithFractionsGiveTheFullAnalysisDecisions)
{
    install(1);
    eng().C_RHO[8] = 2.5;  // two pair
    eng().C_RHO[4] = 8.75;
    expectSameDecisions(dealsWithRepeats(31, 200));
    install(14);
    for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
        eng().C_RHOM[k] = 1.5;
    expectSameDecisions(dealsWithRepeats(32, 200, true));
    expectSameDecisions(jokerDealsWithRepeats(33, 100));
    EXPECT_GT(cache.counts().fromTable, 250);
}

// A change of the one-joker pays' multipliers, which the returns of the
// draws with the joker use, empties the table like a change of pays.
TEST_F(AnalysisCache, AChangedJokerMultiplierLeavesNoStaleDecision)
{
    install(14);
    engine::CachedAnalysisScope scope{cache};
    const auto first = hand("W Ks Kd 7c 2h");
    deal(first);
    cache.analyse(eng());
    deal(hand("W Kh Kc 7d 2s"));
    cache.analyse(eng());
    ASSERT_EQ(cache.counts().fromTable, 1);
    // Hands made with the joker pay forty times.
    for (int k = 1; k <= eng().C_N_HandswithReturn; ++k)
        eng().C_RHOM[k] = 40.0;
    eng().C_RHOM[2] = 1.0;
    expectFromTableAsAnalysed(hand("W Kc Ks 7h 2d"), 1);
}

// The running sums of a long series of deals, decided from the table and
// settled only by the next decision, equal the full analysis's to the last
// bit: every hand adds its chances in the order of the deals.
TEST_F(AnalysisCache, RunningSumsGrowInTheOrderOfTheDeals)
{
    for (int model : {4, 15}) {
        install(model);
        const auto deals = dealsWithRepeats(static_cast<std::uint64_t>(model) + 7, 1200, model == 15);
        eng().F_Count = {};
        eng().F_Count_J = {};
        for (const auto& d : deals)
            analyse(d);
        const auto sums = eng().F_Count;
        const auto jokerSums = eng().F_Count_J;

        eng().F_Count = {};
        eng().F_Count_J = {};
        {
            engine::CachedAnalysisScope scope{cache};
            for (const auto& d : deals) {
                deal(d);
                cache.analyse(eng());
            }
        }
        EXPECT_EQ(eng().F_Count, sums) << "model " << model;
        EXPECT_EQ(eng().F_Count_J, jokerSums) << "model " << model;
        EXPECT_GT(cache.counts().fromTable, 700) << "model " << model;
        cache.clear();
    }
}

// The table works a class out with the holds' analysis alone: the same
// counts, returns, chances, best and second hold and running sums as the
// whole analysis, without its texts and order. The best and second hold
// follow the order's rule when holds tie (nothing pays) and when a return
// is not a number.
TEST_F(AnalysisCache, TheHoldsAnalysisGivesWhatTheWholeAnalysisGives)
{
    struct Holds {
        Module_Count::CountTable counts, jokerCounts;
        std::array<double, 33> ev, hit;
        int best, second, rank;
        std::array<bool, 6> held;
        std::array<double, 71> sums, jokerSums;
        bool analysed;
        // Bit for bit, so that returns that are not numbers compare too.
        bool operator==(const Holds& o) const
        {
            auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
            return same(counts, o.counts) && same(jokerCounts, o.jokerCounts) && same(ev, o.ev) && same(hit, o.hit)
                   && best == o.best && second == o.second && rank == o.rank && held == o.held && same(sums, o.sums)
                   && same(jokerSums, o.jokerSums) && analysed == o.analysed;
        }
    };
    auto holds = [] {
        const Module_Count::Engine& e = eng();
        return Holds{e.C_Count, e.C_Count_J,       e.C_EV,    e.C_Hit,     e.maxEVstrategy, e.max2EVstrategy,
                     e.HRank,   e.Hold_EVstrategy, e.F_Count, e.F_Count_J, e.C_Analysed};
    };
    auto check = [&](const std::vector<std::array<int, 5>>& deals, const std::string& what) {
        for (const auto& d : deals) {
            eng().F_Count = eng().F_Count_J = {};
            analyse(d);
            const Holds whole = holds();
            const auto texts = eng().C_Hands;
            analyse(hand("2s 3d 4c 5h 7s"));  // other texts and order
            const auto otherOrder = eng().Order;
            eng().F_Count = eng().F_Count_J = {};
            deal(d);
            Module_Count::analyseHolds(eng());
            ASSERT_EQ(holds(), whole) << what;
            EXPECT_EQ(eng().Order, otherOrder) << what;
            EXPECT_NE(eng().C_Hands, texts) << what;
        }
    };
    for (int model : kModels) {
        install(model);
        check(dealsWithRepeats(static_cast<std::uint64_t>(model) + 50, 40, Module_Count::isOneJokerModel(model)),
              "model " + std::to_string(model));
    }
    install(1);
    for (int k = 1; k <= eng().C_N_HandswithReturn; ++k)
        eng().C_RHO[k] = 0.0;
    check(dealsWithRepeats(5, 12), "nothing pays");
    install(1);
    eng().C_RHO[3] = std::nan("");
    check(dealsWithRepeats(6, 12), "a pay that is not a number");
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

// Holds tied for the best with the same chance and number of draws may
// still reach other final hands (of equal pay). In Joker Wild Deluxe, 7d 9d
// and 4c 6c beside As return the same, as do W Ts 9h and W 5d 4s; the dealt
// positions decide which of them is the best, so the same cards in another
// order would take the other hold's running sums from the table.
TEST_F(AnalysisCache, HoldsTiedForTheBestThatReachOtherHandsAreAnalysedEveryTime)
{
    install(15);
    struct Case {
        const char* first;
        const char* reordered;
    };
    for (const Case& c : {Case{"As 4c 6c 7d 9d", "As 7d 9d 4c 6c"}, Case{"W 5d Ts 9h 4s", "W Ts 5d 9h 4s"}}) {
        const auto before = cache.counts().fromTable;
        expectSameDecisions({hand(c.first), hand(c.reordered)});
        EXPECT_EQ(cache.counts().fromTable, before) << c.reordered;
    }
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
    // The draw puts other cards in play.
    const auto drawn = hand("Ah Ac Kd Qd Js");
    deal(drawn);
    Module_Count::Textize_5Cards(eng());
    cache.complete();
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(eng().D_Cards[p + 1], drawn[p]);
    // The results, the texts and the decoding are those of the hand as dealt.
    EXPECT_EQ(eng().Dealthand_long, "AhAc7s8d2h");
    EXPECT_EQ(eng().D, (std::array<int, 6>{eng().D[0], 1, 1, 7, 8, 2}));
    EXPECT_EQ(eng().E, (std::array<int, 6>{eng().E[0], 4, 3, 1, 2, 4}));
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
    expectFromTableAsAnalysed(hand("Ac As 7d 8s 2c"), 1);
    EXPECT_NE(eng().maxEVstrategy, pairOfAces);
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
