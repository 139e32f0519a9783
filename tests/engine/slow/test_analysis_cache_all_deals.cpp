// Every deal of the model's deck decided from the engine's table and by the
// full analysis: the same decision and the same addition to the running
// sums. The one-joker models deal from 53 cards.

#include "engine/analysis_cache.h"
#include "engine/engine.h"
#include "engine/engine_fixture.h"

namespace {

using namespace engine_test;

// Fixture that owns one AnalysisCache for the test; TearDown empties it before the base fixture's
// teardown runs.
class AnalysisCacheAllDeals : public EngineTest {
protected:
    void TearDown() override
    {
        cache.clear();
        EngineTest::TearDown();
    }

    void expectEveryDeal(int model)
    {
        Module_Count::Engine& e = eng();
        install(model);
        cache.clear();
        // The scope lives to the end of this method, so it covers every deal of the enumeration
        // below.
        engine::CachedAnalysisScope scope{cache};
        // Card 53 is the joker, so the one-joker models enumerate C(53,5) = 2869685 ascending
        // five-card deals and the others C(52,5) = 2598960.
        const int top = Module_Count::isOneJokerModel(model) ? 53 : 52;
        long mismatches = 0;
        long deals = 0;
        std::array<int, 5> c;
        for (c[0] = 1; c[0] <= top - 4; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= top - 3; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= top - 2; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= top - 1; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= top; ++c[4]) {
                            // The joker dealt anywhere, not only last.
                            std::array<int, 5> d = c;
                            // Ascending order can put 53 only in the last slot, so the joker is
                            // swapped to slot deals % 5; for example, the deal counted 7th (deals
                            // = 7) gets it in slot 2, and slot 4 leaves it in place.
                            if (d[4] == 53)
                                std::swap(d[4], d[deals % 5]);
                            ++deals;
                            // Zeroed before each analysis, so the sums captured below hold only
                            // this deal's addition.
                            e.F_Count = {};
                            e.F_Count_J = {};
                            analyse(d);
                            // Reference figures from the full analysis, compared against the
                            // cached path after the deal is dealt again.
                            const int best = e.maxEVstrategy, second = e.max2EVstrategy;
                            const double bestReturn = e.C_EV[best], secondReturn = e.C_EV[second], hit = e.C_Hit[best];
                            const auto sums = e.F_Count;
                            const auto jokerSums = e.F_Count_J;
                            const int rank = e.HRank, jokers = e.HN_Jokers;
                            const auto jokerAt = e.XJoker;
                            const auto held = e.Hold_EVstrategy;
                            e.F_Count = {};
                            e.F_Count_J = {};
                            deal(d);
                            // The sums are zeroed again before this call, so the cached path must
                            // add exactly the same amount as the full analysis did.
                            cache.analyse(e);
                            // The holds at once, the rest once settled.
                            if (e.maxEVstrategy != best || e.max2EVstrategy != second || e.Hold_EVstrategy != held
                                || !e.C_Analysed)
                                ++mismatches;
                            cache.settle();
                            if (e.maxEVstrategy != best || e.max2EVstrategy != second || e.C_EV[best] != bestReturn
                                || e.C_EV[second] != secondReturn || e.C_Hit[best] != hit || e.F_Count != sums
                                || e.F_Count_J != jokerSums || e.HRank != rank || e.HN_Jokers != jokers
                                || e.XJoker != jokerAt || e.Hold_EVstrategy != held || !e.C_Analysed)
                                ++mismatches;
                        }
        EXPECT_EQ(mismatches, 0) << "model " << model;
        const auto counts = cache.counts();
        // Every deal is counted once, either as answered from the table or as analysed in full.
        EXPECT_EQ(counts.fromTable + counts.analysed, deals);
        // The deals are grouped into classes, and their number may not exceed 134459 for a 52-card
        // deck or 150891 for the joker deck.
        EXPECT_LE(counts.classes, top == 53 ? 150891 : 134459);
        // Nearly every deal came from the table.
        EXPECT_GT(counts.fromTable, deals * 9 / 10) << "model " << model;
    }

    engine::AnalysisCache cache;
};

TEST_F(AnalysisCacheAllDeals, JacksOrBetter) { expectEveryDeal(1); }

TEST_F(AnalysisCacheAllDeals, DoubleDoubleBonus) { expectEveryDeal(4); }

TEST_F(AnalysisCacheAllDeals, JokerWild) { expectEveryDeal(14); }

TEST_F(AnalysisCacheAllDeals, JokerWildDeluxe) { expectEveryDeal(15); }

}  // namespace
