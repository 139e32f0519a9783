// The engine's entry points: the one-time start-up and the analysis of one
// dealt hand.

#include "engine/engine.h"

namespace Module_Count {

namespace {

AnalysisFault checkRequest()
{
    if (C_gamekind != C_InstalledModel || !isEngineModel(C_InstalledModel))
        return AnalysisFault::NoModel;
    const bool oneJoker = isOneJokerModel(C_InstalledModel);
    for (int i = 1; i <= 5; ++i) {
        const int code = D_Cards[i];
        if (code >= 1 && code <= 52) continue;
        if (code == 53 && oneJoker) continue;
        if (code >= 53 && code <= 56) return AnalysisFault::WildCard;
        return AnalysisFault::InvalidCard;
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (D_Cards[i] == D_Cards[j]) return AnalysisFault::RepeatedCard;
    return AnalysisFault::None;
}

AnalysisFault runDriver()
{
    const int model = C_InstalledModel;
    if (model <= 3) return Seek_Strategy_BP();
    if (model <= 13) return Seek_Strategy_DB();
    if (model <= 15) return Seek_Strategy_JK();
    if (model == 51) return Seek_Strategy_96();
    return Seek_Strategy_96B();
}

// A request that cannot be analysed must not leave the results of an
// earlier hand looking like this one's.
void forgetResults()
{
    HRank = 0;
    for (auto& row : C_Count) row.fill(0);
    for (auto& row : C_Count_J) row.fill(0);
    C_EV.fill(0.0);
    C_Hit.fill(0.0);
    for (int h = 0; h <= 31; ++h) Order[h] = 31 - h;
    maxEVstrategy = 0;
    max2EVstrategy = 0;
    Hold_EVstrategy.fill(false);
    Predrawhand.clear();
}

}  // namespace

void COUNT_INITIALIZE()
{
    Make_CombinB();
    Set_C_Variation();
    Set_C_Variation_J();
    Set_K_SF();
    Set_K_SF_J();
    Set_Hands();
    Initialize_Discards();  // the straight-flush tables leave marks in it
    Initialize_Count_J();
}

void COUNT_HANDANALYSIS()
{
    // The texts always describe the hand asked about, analysed or not.
    Textize_5Cards();
    Generate_Index();

    C_Analysed = false;
    AnalysisFault fault = checkRequest();
    if (fault == AnalysisFault::None) fault = runDriver();
    C_AnalysisFault = fault;
    if (fault != AnalysisFault::None) {
        forgetResults();
        return;
    }
    MaxEVstgy_2_holdcard(maxEVstrategy);
    if (HN_Jokers == 0) Predraw_Description();
    else Predraw_Description_JW();
    // The driver has ordered the holds (Sort_EV) to choose the best ones.
    C_Analysed = true;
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
