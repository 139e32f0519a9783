#include "engine/return_cycle.h"

#include "engine/deal_classes.h"
#include "engine/engine.h"

namespace engine {

namespace {

const std::vector<DealClass>& classesOfDeck(bool joker)
{
    if (joker) {
        static const std::vector<DealClass> withJoker = oneJokerDealClasses();
        return withJoker;
    }
    static const std::vector<DealClass> natural = dealClasses();
    return natural;
}

}  // namespace

std::optional<double> optimalReturn()
{
    using namespace Module_Count;
    if (!isEngineModel(C_gamekind)) return std::nullopt;
    const std::vector<DealClass>& classes = classesOfDeck(isOneJokerModel(C_gamekind));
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
