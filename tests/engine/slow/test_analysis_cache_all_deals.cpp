// Every deal of 52 cards decided from the engine's table and by the full
// analysis: the same decision and the same addition to the running sums.

#include "engine/analysis_cache.h"
#include "engine/engine.h"
#include "engine/engine_fixture.h"

namespace {

using namespace engine_test;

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
        engine::CachedAnalysisScope scope{cache};
        long mismatches = 0;
        std::array<int, 5> c;
        for (c[0] = 1; c[0] <= 48; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= 49; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= 50; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 51; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) {
                            e.F_Count = {};
                            analyse(c);
                            const int best = e.maxEVstrategy, second = e.max2EVstrategy;
                            const double bestReturn = e.C_EV[best], secondReturn = e.C_EV[second], hit = e.C_Hit[best];
                            const auto sums = e.F_Count;
                            e.F_Count = {};
                            deal(c);
                            cache.analyse(e);
                            if (e.maxEVstrategy != best || e.max2EVstrategy != second || e.C_EV[best] != bestReturn
                                || e.C_EV[second] != secondReturn || e.C_Hit[best] != hit || e.F_Count != sums
                                || !e.C_Analysed)
                                ++mismatches;
                        }
        EXPECT_EQ(mismatches, 0) << "model " << model;
        const auto counts = cache.counts();
        EXPECT_EQ(counts.fromTable + counts.analysed, 2598960);
        EXPECT_LE(counts.classes, 134459);
    }

    engine::AnalysisCache cache;
};

TEST_F(AnalysisCacheAllDeals, JacksOrBetter) { expectEveryDeal(1); }

TEST_F(AnalysisCacheAllDeals, DoubleDoubleBonus) { expectEveryDeal(4); }

}  // namespace
