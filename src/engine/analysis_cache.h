#pragma once

// Decisions of the automatic game remembered per class of deal. The best
// hold of a deal, the returns the hard-hand deal mode compares and the
// chances the engine adds to its running sums depend only on the deal up
// to a renaming of the suits and on the engine's rule model and pays. While
// a CachedAnalysisScope is open, analyseDealtHand() works each class out
// once with the full analysis and then takes its decision from the table,
// mapped back onto the positions of the cards as dealt.
//
// A decision from the table fills what the automatic game reads of the
// analysis: C_Analysed, maxEVstrategy and max2EVstrategy with their C_EV,
// C_Hit of the best hold, Hold_EVstrategy, the dealt hand's HRank and the
// running sums F_Count. The rest of the per-hand results (the other holds'
// returns, the order, the texts) is brought up to date by
// completeCachedAnalysis(), which the scope's users call before anything
// else may read it (events, a game shown on the table, the scope's end).
//
// The table belongs to one set of engine inputs (model, rule flags, pay
// categories and pays, qualified ranks, counter families): any change of
// them empties it before the next decision. Deals with a joker, the
// one-joker models and classes whose best holds tie with different chances
// always get the full analysis.

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// Analyses the hand in Module_Count::D_Cards like COUNT_HANDANALYSIS(), from
// the table while a scope is open.
void analyseDealtHand();

// Starts fetching the decision of the hand in Module_Count::D_Cards, so
// that work done before analyseDealtHand() (evaluating the hand) hides the
// wait for memory. Changes nothing else.
void prepareDealtHand();

// The full analysis of the last hand decided from the table, when its
// results are not complete yet; the engine's running sums and the decoded
// cards (D_Cards, D, E) are left as they are. Does nothing otherwise.
void completeCachedAnalysis();

// Switches the table on for its lifetime (scopes nest) and completes the
// last decision when the last one closes. While one is open, only
// analyseDealtHand() may analyse hands.
class CachedAnalysisScope {
public:
    CachedAnalysisScope();
    ~CachedAnalysisScope();
    CachedAnalysisScope(const CachedAnalysisScope&) = delete;
    CachedAnalysisScope& operator=(const CachedAnalysisScope&) = delete;
};

struct AnalysisCacheCounts {
    std::int64_t fromTable = 0;  // decisions taken from the table
    std::int64_t analysed = 0;   // full analyses while a scope was open
    std::int64_t classes = 0;    // classes in the table now
};
AnalysisCacheCounts analysisCacheCounts();

// Empties the table (and the counts); the next decisions are worked out anew.
void clearAnalysisCache();

// The number 0 .. 134,458 of the class of five distinct cards 1..52 (deals
// that differ only by the names of their suits share it); none for other
// hands.
std::optional<std::uint32_t> dealClassNumber(const std::array<int, 5>& cards);

}  // namespace engine
