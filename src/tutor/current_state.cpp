/*
 * Reads the program's shared module objects and copies what the tutor needs into its own value
 * types; setCurrentHolds is the only function that writes back. Every value is read at the moment
 * of the call. The spans that currentAnalysis returns view the engine's arrays rather than copy
 * them, so they follow any later change to those arrays. currentHandDetail builds on
 * currentAnalysis and on the engine's ranking of the holds.
 */
#include "tutor/current_state.h"

#include "play/analysis_gate.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/rules_state.h"

#include <algorithm>

namespace tutor {

namespace {

// Before the first deal the table holds no cards.
bool noCardsDealt()
{
    // Positions 1..5 hold the five cards; a code of 0 at all of them is taken as no card dealt.
    const auto& cards = Module_Count::shared().D_Cards;
    return std::all_of(cards.begin() + 1, cards.begin() + 6, [](int code) { return code == 0; });
}

}  // namespace

bool currentGameTutored() { return play::isTutorEligible(); }

HandAnalysis currentAnalysis()
{
    const Module_Count::Engine& e = play::tableEngine();
    HandAnalysis hand;
    // Both conditions must hold: the engine analysed this hand, and the game is one the tutor
    // analyses; otherwise every tutor routine ignores the arrays.
    hand.analysed = play::currentHandAnalysed() && currentGameTutored();
    hand.ev = e.C_EV;
    hand.hit = e.C_Hit;
    hand.best = e.maxEVstrategy;
    return hand;
}

HoldFlags currentHolds()
{
    const Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    HoldFlags held{};
    // Hold buttons 0..4 map one to one onto the tutor's hold flags.
    for (int p = 0; p < 5; ++p)
        held[p] = dd.Btn_Select[p];
    return held;
}

void setCurrentHolds(const HoldFlags& held)
{
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    for (int p = 0; p < 5; ++p)
        dd.Btn_Select[p] = held[p];
}

BoxMoment currentMoment()
{
    const Module_StatStrategy::Modes& modes = Module_StatStrategy::modes();
    BoxMoment m;
    m.tutored = currentGameTutored();
    m.status = Module1::table().GameStatus;
    m.doubleRounds = Module_DoubleDown::doubleDown().DD_TryLuck;
    m.flags.showEV = modes.F_ShowEV;
    m.flags.showEVBeforeDraw = modes.F_ShowEV_beforeDraw;
    m.flags.showBestPlay = modes.F_ShowBestPlay;
    m.flags.showBestPlayBeforeDraw = modes.F_ShowBestPlay_beforeDraw;
    return m;
}

BoxLook currentLook()
{
    const Module1::Settings& s = Module1::settings();
    BoxLook look;
    look.background = s.back_color;
    look.font = s.DrawTextFont[1];
    // A stored size of zero or less falls back to 12 points.
    look.size = s.DrawTextSize[1] > 0 ? s.DrawTextSize[1] : 12;
    return look;
}

rules::Rgb bestPlayMarkColour() { return Module1::rules().DrawColor[5]; }

int currentGameKind() { return Module1::rules().gamekind; }

std::vector<FrequencyRow> currentFrequencyRows()
{
    const Module1::Rules& r = Module1::rules();
    const Module1::Table& t = Module1::table();
    // Rows 1..N of the game's own table; the count arrays end at row 40.
    const int n = std::clamp(r.N_HandswithReturn_Main, 0, static_cast<int>(t.S0_FREQ.size()) - 1);
    std::vector<FrequencyRow> rows;
    rows.reserve(n);
    for (int i = 1; i <= n; ++i) {
        FrequencyRow row;
        const int name = r.RH[i];
        // A name index outside HS leaves the row's name empty rather than reading past the list.
        if (name >= 0 && name < static_cast<int>(r.HS.size()))
            row.name = r.HS[name];
        row.pay = r.RHO[i];
        row.multiplier = r.RHOM[i];
        row.plain = t.S0_FREQ[i];
        row.oneWild = t.S1_FREQ[i];
        row.manyWild = t.S2_FREQ[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

bool decisionFiguresLive() { return Module1::rules().N_Jokers < 2; }

HandDetail currentHandDetail()
{
    const Module_Count::Engine& e = play::tableEngine();
    HandDetail detail;
    const HandAnalysis hand = currentAnalysis();
    // The placeholder rows appear only when there is no analysis and no card on the table; a dealt
    // hand that was not analysed gets empty rows but still gets its hand text.
    if (!hand.usable() && noCardsDealt()) {
        detail.rows = noHandRows();
        return detail;
    }
    // The analysis leaves the holds ordered by their returns.
    if (hand.usable())
        detail.rows = detailRows(hand, std::span<const int>(e.Order.data(), 32), e.C_Hands);
    detail.handText = e.Dealthand_long;
    return detail;
}

}  // namespace tutor
