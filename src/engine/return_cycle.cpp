#include "engine/return_cycle.h"

#include "engine/deal_classes.h"
#include "engine/engine.h"

namespace engine {

std::optional<double> optimalReturn()
{
    using namespace Module_Count;
    if (!isEngineModel(C_gamekind) || isOneJokerModel(C_gamekind)) return std::nullopt;
    static const std::vector<DealClass> classes = dealClasses();
    double total = 0.0;
    std::uint64_t deals = 0;
    for (const DealClass& deal : classes) {
        for (int p = 1; p <= 5; ++p) D_Cards[p] = deal.cards[p - 1];
        COUNT_HANDANALYSIS();
        if (!C_Analysed) return std::nullopt;
        total += deal.weight * C_EV[maxEVstrategy];
        deals += deal.weight;
    }
    return total / static_cast<double>(deals);
}

}  // namespace engine
