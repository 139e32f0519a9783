#include "tutor/current_state.h"

#include "engine/engine.h"
#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "rules/module1.h"

#include <algorithm>

namespace tutor {

bool currentGameTutored()
{
    return play::isTutorEligible();
}

HandAnalysis currentAnalysis()
{
    HandAnalysis hand;
    hand.analysed = play::currentHandAnalysed() && currentGameTutored();
    hand.ev = Module_Count::C_EV;
    hand.hit = Module_Count::C_Hit;
    hand.best = Module_Count::maxEVstrategy;
    return hand;
}

HoldFlags currentHolds()
{
    HoldFlags held{};
    for (int p = 0; p < 5; ++p)
        held[p] = Module_DoubleDown::Btn_Select[p];
    return held;
}

void setCurrentHolds(const HoldFlags& held)
{
    for (int p = 0; p < 5; ++p)
        Module_DoubleDown::Btn_Select[p] = held[p];
}

BoxMoment currentMoment()
{
    BoxMoment m;
    m.tutored = currentGameTutored();
    m.status = Module1::GameStatus;
    m.doubleRounds = Module_DoubleDown::DD_TryLuck;
    m.flags.showEV = Module_StatStrategy::F_ShowEV;
    m.flags.showEVBeforeDraw = Module_StatStrategy::F_ShowEV_beforeDraw;
    m.flags.showBestPlay = Module_StatStrategy::F_ShowBestPlay;
    m.flags.showBestPlayBeforeDraw = Module_StatStrategy::F_ShowBestPlay_beforeDraw;
    return m;
}

BoxLook currentLook()
{
    BoxLook look;
    look.background = Module1::back_color;
    look.font = Module1::DrawTextFont[1];
    look.size = Module1::DrawTextSize[1] > 0 ? Module1::DrawTextSize[1] : 12;
    return look;
}

rules::Rgb bestPlayMarkColour()
{
    return Module1::DrawColor[5];
}

int currentGameKind()
{
    return Module1::gamekind;
}

std::vector<FrequencyRow> currentFrequencyRows()
{
    using namespace Module1;
    // Rows 1..N of the game's own table; the count arrays end at row 40.
    const int n = std::clamp(N_HandswithReturn_Main, 0, static_cast<int>(S0_FREQ.size()) - 1);
    std::vector<FrequencyRow> rows;
    rows.reserve(n);
    for (int i = 1; i <= n; ++i) {
        FrequencyRow row;
        const int name = RH[i];
        if (name >= 0 && name < static_cast<int>(HS.size()))
            row.name = HS[name];
        row.pay = RHO[i];
        row.multiplier = RHOM[i];
        row.plain = S0_FREQ[i];
        row.oneWild = S1_FREQ[i];
        row.manyWild = S2_FREQ[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

bool decisionFiguresLive()
{
    return Module1::N_Jokers < 2;
}

HandDetail currentHandDetail()
{
    HandDetail detail;
    const HandAnalysis hand = currentAnalysis();
    if (hand.usable()) {
        Module_Count::Sort_EV();
        detail.rows = detailRows(hand, std::span<const int>(Module_Count::Order.data(), 32), Module_Count::C_Hands);
    }
    detail.handText = Module_Count::Dealthand_long;
    return detail;
}

}  // namespace tutor
