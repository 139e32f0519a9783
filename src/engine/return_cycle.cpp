/*
 * Computes the average best-hold return over all deals by analysing one representative deal per
 * class and weighting it by the class's count. cycle splits the class list into contiguous chunks,
 * one per thread. Each chunk fills its own slice of a shared result vector, using private engines
 * set up from the chooser and, when given, the payer. A shared flag makes every chunk stop after
 * any refusal. The weighted sum is then taken serially once all threads have joined.
 */
#include "engine/return_cycle.h"

#include "engine/deal_classes.h"
#include "engine/hand_analysis.h"
#include "engine/rule_models.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

namespace {

const std::vector<DealClass>& classesOfDeck(bool joker)
{
    // Each list is built on first use and kept afterwards. C++ runs a function-local static's
    // initializer once, even when several threads make the first call together.
    if (joker) {
        static const std::vector<DealClass> withJoker = oneJokerDealClasses();
        return withJoker;
    }
    static const std::vector<DealClass> natural = dealClasses();
    return natural;
}

// The return of every deal class in [first, last) of the hold the chooser
// finds best, priced by the payer (none: the chooser's own pays), with
// engines of their own set up like them; false when a deal is refused.
bool analyseClasses(const Module_Count::Engine& chooser, const Module_Count::Engine* payer,
                    const std::vector<DealClass>& classes, std::size_t first, std::size_t last,
                    std::vector<double>& best, const std::atomic<bool>& failed)
{
    // The chooser is const and read by every thread, so each chunk works on its own engine with
    // the same model and pays installed.
    Module_Count::Engine e;
    Module_Count::installModel(e, chooser);
    std::optional<Module_Count::Engine> p;
    if (payer) {
        p.emplace();
        Module_Count::installModel(*p, *payer);
    }
    // Checking the shared flag before each class lets other chunks quit soon after one fails. The
    // relaxed load is enough because the flag only ever turns true.
    for (std::size_t i = first; i < last && !failed.load(std::memory_order_relaxed); ++i) {
        for (int c = 1; c <= 5; ++c)
            e.D_Cards[c] = classes[i].cards[c - 1];
        // The returns and the best hold are all a cycle reads: the analysis
        // without the texts gives them as the whole one does.
        Module_Count::analyseHolds(e);
        // A refused deal ends this chunk at once, and run then raises the shared flag.
        if (!e.C_Analysed)
            return false;
        if (!p) {
            best[i] = e.C_EV[e.maxEVstrategy];
            continue;
        }
        // The payer analyses the same five cards, but the return taken is at the chooser's best
        // hold index. The result can therefore fall below the payer's own optimum for that deal.
        p->D_Cards = e.D_Cards;
        Module_Count::analyseHolds(*p);
        if (!p->C_Analysed)
            return false;
        best[i] = p->C_EV[e.maxEVstrategy];
    }
    return true;
}

bool samePays(const Module_Count::Engine& a, const Module_Count::Engine& b)
{
    return a.C_RHO == b.C_RHO && a.C_RHOM == b.C_RHOM;
}

std::optional<double> cycle(const Module_Count::Engine& chooser, const Module_Count::Engine* payer, int threads)
{
    if (!Module_Count::isEngineModel(chooser.C_gamekind))
        return std::nullopt;
    const std::vector<DealClass>& classes = classesOfDeck(Module_Count::isOneJokerModel(chooser.C_gamekind));
    std::vector<double> best(classes.size());
    std::atomic<bool> failed = false;

    const std::size_t workers = static_cast<std::size_t>(std::max(1, threads));
    // Ceiling division. For example, 10 classes on 4 workers gives a share of 3 and chunks [0,3),
    // [3,6), [6,9) and [9,10). Surplus workers get empty ranges through the min clamps.
    const std::size_t share = (classes.size() + workers - 1) / workers;
    auto run = [&](std::size_t w) {
        const std::size_t first = std::min(classes.size(), w * share);
        const std::size_t last = std::min(classes.size(), first + share);
        if (!analyseClasses(chooser, payer, classes, first, last, best, failed))
            failed = true;
    };
    std::vector<std::thread> pool;
    for (std::size_t w = 1; w < workers; ++w)
        pool.emplace_back(run, w);
    // The calling thread runs chunk 0 itself, so one thread means no extra threads are started.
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

}  // namespace

std::optional<double> optimalReturn(const Module_Count::Engine& model, int threads)
{
    return cycle(model, nullptr, threads);
}

std::optional<double> returnOfBestHolds(const Module_Count::Engine& chooser, const Module_Count::Engine& payer,
                                        int threads)
{
    // Only the pays may differ between the two engines. When they match, cycle prices with the
    // chooser alone and analyses each deal once.
    if (payer.C_gamekind != chooser.C_gamekind || payer.qualifiedquads != chooser.qualifiedquads)
        return std::nullopt;
    return cycle(chooser, samePays(chooser, payer) ? nullptr : &payer, threads);
}

}  // namespace engine
