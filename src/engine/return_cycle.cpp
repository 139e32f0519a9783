#include "engine/return_cycle.h"

#include "engine/deal_classes.h"
#include "engine/hand_analysis.h"
#include "engine/rule_models.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine {

namespace {

const std::vector<DealClass>& allDealClasses()
{
    static const std::vector<DealClass> classes = dealClasses();
    return classes;
}

// The best hold's return of every deal class in [first, last), with an
// engine of its own set up like `model`; false when a deal is refused.
bool analyseClasses(const Module_Count::Engine& model, std::size_t first, std::size_t last, std::vector<double>& best,
                    const std::atomic<bool>& failed)
{
    const std::vector<DealClass>& classes = allDealClasses();
    Module_Count::Engine e;
    Module_Count::installModel(e, model);
    for (std::size_t i = first; i < last && !failed.load(std::memory_order_relaxed); ++i) {
        for (int p = 1; p <= 5; ++p)
            e.D_Cards[p] = classes[i].cards[p - 1];
        Module_Count::COUNT_HANDANALYSIS(e);
        if (!e.C_Analysed)
            return false;
        best[i] = e.C_EV[e.maxEVstrategy];
    }
    return true;
}

}  // namespace

std::optional<double> optimalReturn(const Module_Count::Engine& model, int threads)
{
    if (!Module_Count::isEngineModel(model.C_gamekind) || Module_Count::isOneJokerModel(model.C_gamekind))
        return std::nullopt;
    const std::vector<DealClass>& classes = allDealClasses();
    std::vector<double> best(classes.size());
    std::atomic<bool> failed = false;

    const std::size_t workers = static_cast<std::size_t>(std::max(1, threads));
    const std::size_t share = (classes.size() + workers - 1) / workers;
    auto run = [&](std::size_t w) {
        const std::size_t first = std::min(classes.size(), w * share);
        const std::size_t last = std::min(classes.size(), first + share);
        if (!analyseClasses(model, first, last, best, failed))
            failed = true;
    };
    std::vector<std::thread> pool;
    for (std::size_t w = 1; w < workers; ++w)
        pool.emplace_back(run, w);
    run(0);
    for (std::thread& t : pool)
        t.join();
    if (failed)
        return std::nullopt;

    double total = 0.0;
    std::uint64_t deals = 0;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        total += classes[i].weight * best[i];
        deals += classes[i].weight;
    }
    return total / static_cast<double>(deals);
}

}  // namespace engine
