#pragma once

// Decisions of the automatic game remembered per class of deal. The best
// hold of a deal, the returns the hard-hand deal mode compares and the
// chances the engine adds to its running sums depend only on the deal up
// to a renaming of the suits and on the engine's rule model and pays. While
// a CachedAnalysisScope is open on an AnalysisCache, analyse() works each
// class out once with the analysis of its holds (Module_Count::analyseHolds)
// and then takes its decision from the table, mapped back onto the
// positions of the cards as dealt.
//
// A decision from the table fills what the automatic game reads of the
// engine's analysis in two steps. analyse() gives at once what the play
// needs: C_Analysed, maxEVstrategy, max2EVstrategy, Hold_EVstrategy,
// HN_Jokers and XJoker. settle() adds what the statistics read: C_EV of
// the best and second hold, C_Hit of the best, the dealt hand's HRank and
// the running sums F_Count (and F_Count_J in the one-joker models); the
// next analyse(), complete() and clear() settle first, so the running sums
// grow in the order of the hands. Between the two the table's record has
// come from memory while the hand was played. The rest of the per-hand
// results (the other holds' returns, the order, the texts) is brought up
// to date by complete(), which the cache's users call before anything else
// may read it (events, a game shown on the table, the scope's end).
//
// The table belongs to one set of the inputs the engine analyses with (its
// model, pays and counters: engine/detail/engine_inputs.h): any change of
// them empties it before the next decision, so a change of pays never
// leaves a stale decision. The one-joker models have the classes
// of their 53-card deck: those of five natural cards, and those of the
// joker with four. Classes whose best holds tie with different chances
// always get the full analysis.
//
// One cache serves one engine at a time (the play layer keeps the table
// engine's, play::tableDecisions()); it is not shared between threads.

#include "engine/engine_state.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

struct AnalysisCacheCounts {
    std::int64_t fromTable = 0;  // decisions taken from the table
    std::int64_t analysed = 0;   // full analyses while a scope was open
    std::int64_t classes = 0;    // classes in the table now
    std::int64_t bytes = 0;      // memory the table holds now, with the subset tables it fills classes with
};

class AnalysisCache {
public:
    AnalysisCache();
    ~AnalysisCache();
    AnalysisCache(const AnalysisCache&) = delete;
    AnalysisCache& operator=(const AnalysisCache&) = delete;

    // Analyses the hand in e.D_Cards like COUNT_HANDANALYSIS(e), from the
    // table while a scope is open.
    void analyse(Module_Count::Engine& e);

    // Starts fetching the decision of the hand `cards` (positions 1..5), so
    // that work done before analyse() (evaluating the hand) hides the wait
    // for memory. Changes nothing else.
    void prepare(const std::array<int, 14>& cards);

    // The returns, chance, code and running sums of the last decision from
    // the table, in the engine it was decided for, when they are not there
    // yet. Does nothing otherwise.
    void settle();

    // The full analysis of the last hand decided while a scope was open, on
    // the engine it was decided for, when its results are not complete yet
    // (settled first); the engine's running sums and cards in play
    // (D_Cards) are left as they are, and its decoding (D, E) describes the
    // hand as dealt, as its texts do. Does nothing otherwise.
    void complete();

    // Empties the table (and the counts) after completing the last decision;
    // the next decisions are worked out anew.
    void clear();

    AnalysisCacheCounts counts() const;

private:
    friend class CachedAnalysisScope;
    class Table;
    std::unique_ptr<Table> table_;
};

// Switches a cache's table on for its lifetime (scopes nest) and completes
// the last decision when the last one closes. While one is open, only the
// cache's analyse() may analyse hands with the engine it serves.
class CachedAnalysisScope {
public:
    explicit CachedAnalysisScope(AnalysisCache& cache);
    ~CachedAnalysisScope();
    CachedAnalysisScope(const CachedAnalysisScope&) = delete;
    CachedAnalysisScope& operator=(const CachedAnalysisScope&) = delete;

private:
    AnalysisCache& cache_;
};

}  // namespace engine
