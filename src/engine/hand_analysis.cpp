// The engine's entry points: the one-time start-up and the analysis of one
// dealt hand.

#include "engine/hand_analysis.h"

#include "engine/detail/counting_frame.h"
#include "engine/hold_pictures.h"
#include "engine/rule_models.h"
#include "engine/startup_tables.h"
#include "engine/strategy_phrase.h"

namespace Module_Count {

namespace {

AnalysisFault checkRequest(const Engine& e)
{
    if (e.C_gamekind != e.C_InstalledModel || !isEngineModel(e.C_InstalledModel))
        return AnalysisFault::NoModel;
    const bool oneJoker = isOneJokerModel(e.C_InstalledModel);
    const auto& D_Cards = e.D_Cards;
    for (int i = 1; i <= 5; ++i) {
        const int code = D_Cards[i];
        if (code >= 1 && code <= 52)
            continue;
        if (code == 53 && oneJoker)
            continue;
        if (code >= 53 && code <= 56)
            return AnalysisFault::WildCard;
        return AnalysisFault::InvalidCard;
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (D_Cards[i] == D_Cards[j])
                return AnalysisFault::RepeatedCard;
    return AnalysisFault::None;
}

// A request that cannot be analysed must not leave the results of an
// earlier hand looking like this one's.
void forgetResults(Engine& e)
{
    e.HRank = 0;
    for (auto& row : e.C_Count)
        row.fill(0);
    for (auto& row : e.C_Count_J)
        row.fill(0);
    e.C_EV.fill(0.0);
    e.C_Hit.fill(0.0);
    for (int h = 0; h <= 31; ++h)
        e.Order[h] = 31 - h;
    e.maxEVstrategy = 0;
    e.max2EVstrategy = 0;
    e.Hold_EVstrategy.fill(false);
    e.Predrawhand.clear();
}

}  // namespace

void COUNT_INITIALIZE(Engine& e)
{
    Initialize_Discards(e);
    Initialize_Count_J(e);
}

namespace {

// The analysis proper; false when the hand was not analysed.
bool analyse(Engine& e, bool order, engine::CounterFamily* counters = nullptr)
{
    e.C_Analysed = false;
    AnalysisFault fault = checkRequest(e);
    if (fault == AnalysisFault::None)
        fault = Seek_Strategy(e, order, counters);
    e.C_AnalysisFault = fault;
    if (fault != AnalysisFault::None) {
        forgetResults(e);
        return false;
    }
    MaxEVstgy_2_holdcard(e, e.maxEVstrategy);
    return true;
}

}  // namespace

void analyseHolds(Engine& e, engine::CounterFamily* counters) { e.C_Analysed = analyse(e, false, counters); }

void COUNT_HANDANALYSIS(Engine& e)
{
    // The texts always describe the hand asked about, analysed or not.
    Textize_5Cards(e);
    Generate_Index(e);

    if (!analyse(e, true))
        return;
    if (e.HN_Jokers == 0)
        Predraw_Description(e);
    else
        Predraw_Description_JW(e);
    // The driver has ordered the holds (Sort_EV) to choose the best ones.
    e.C_Analysed = true;
}

std::string_view faultText(AnalysisFault fault)
{
    switch (fault) {
    case AnalysisFault::None: return "analysed";
    case AnalysisFault::NotRequested: return "no hand analysed yet";
    case AnalysisFault::InvalidCard: return "a card code is not a card of this game's deck";
    case AnalysisFault::WildCard: return "the hand holds a wild card this game's analysis cannot count";
    case AnalysisFault::RepeatedCard: return "the same card appears twice";
    case AnalysisFault::NoModel: return "no engine rule model is installed for this game";
    case AnalysisFault::NoCounters: return "the counters of this game's model are not available";
    case AnalysisFault::AmbiguousModel: return "two pay categories claim the dealt hand";
    }
    return "unknown";
}

}  // namespace Module_Count
