// The draw: the tutor's check of the hold, the unheld cards turned down and
// replaced by the cards prepared at the deal, the final hand evaluated and
// priced and revealed with its teasers, then the bonus draw and the
// multi-times multipliers where the game has them.

#include "engine/engine_state.h"
#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/hold_toggles.h"
#include "play/internal.h"
#include "play/money.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "rules/evaluator.h"
#include "rules/module1.h"
#include "rules/teasers.h"

namespace play::detail {

namespace {

using Module_DoubleDown::Btn_Select;

// The player's hold gives up expected return against the best hold.
bool misHold()
{
    if (!handAnalysed)
        return false;
    const int yours = tutor().Calc_YourPlay();
    if (yours < 0 || yours > 31)
        return false;
    return Module_Count::C_EV[yours] < Module_Count::C_EV[Module_Count::maxEVstrategy];
}

// The wild-card multiplier of the draw's win, where the game has one.
void applyWildMultiplier()
{
    using namespace Module1;
    if ((gamekind == 9 || gamekind == 10) && HN_Jokers == 1) {
        N_Win = multiplyCredits(N_Win, J_PayMulti[1]);
    } else if (gamekind == 22 && HN_Jokers > 0) {
        bool firstJoker = false;
        for (int p = 1; p <= 5; ++p)
            if (Module_Count::D_Cards[p] == 53)
                firstJoker = true;
        if (firstJoker)
            N_Win = multiplyCredits(N_Win, 2);
    }
}

}  // namespace

void bonusDrawTriggers(bool quadsDetailCounts)
{
    using namespace Module1;
    F_Retrigger = false;
    if (F_BonusDraw) {
        if ((N_Jokers == 0 && HRank == 3) || (N_Jokers == 1 && HRank == 35)) {
            Play_BonusDraw();
            F_Retrigger = true;
        }
    }
    if (F_KickerBonusDraw) {
        if (N_Jokers == 0 && F_HighKicker) {
            if (HRank == 18 || HRank == 29)
                Play_BonusDraw();
            if (quadsDetailCounts && F_QuadsDetail && (HRank == 26 || HRank == 27))
                Play_BonusDraw();
        } else if (N_Jokers == 0 && F_LowKicker) {
            if (HRank == 18 || HRank == 26)
                Play_BonusDraw();
        } else if (N_Jokers == 1 || N_Jokers == 2) {
            if (HRank == 7 || HRank == 18 || HRank == 29)
                Play_BonusDraw();
        } else if (N_Jokers == 4) {
            if (F_BonusDeuces && HRank == 24) {
                Play_BonusDraw();
            } else if (HRank == 7) {
                Play_BonusDraw();
                if (HRank == 24) {
                    F_Retrigger = true;
                    Play_BonusDraw();
                }
            }
        }
    }
}

void replaceDiscards(const Holds& held)
{
    using namespace Module1;
    N_Holdcard = 0;
    for (int i = 0; i < 5; ++i)
        if (held[i])
            H_cards[++N_Holdcard] = Module_Count::D_Cards[i + 1];
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        Module_Count::D_Cards[i + 1] = RowCards[5 + k];
        H_cards[N_Holdcard + 1 + k] = RowCards[5 + k];
        ++k;
    }
}

void turnDownDiscards(const Holds& held, long long ticks)
{
    TableDisplay& d = display();
    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        if (!commandHeld())
            wait(ticks);
        if (Module_Animation::Animation) {
            d.A_iOpenCard(i);
            d.A_iEraseCardCanvas(i);
        }
        d.Show_Cardi(i, 0);
        yield();
    }
}

void revealReplacements(const Holds& held, Variant variant)
{
    TableDisplay& d = display();
    int remaining = 5 - Module1::N_Holdcard;
    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        --remaining;
        if (!commandHeld())
            wait(Module1::P_DealSpeed * 3LL + 3);
        if (Module_Animation::Animation) {
            if (Module_Animation::Notice)
                drawTeaser(i, remaining, variant);
            d.A_iOpenCard(i);
            d.A_iEraseCardCanvas(i);
        }
        d.Show_Cardi(i, Module_Count::D_Cards[i + 1]);
        playSound(Sound::DealACard);
        yield();
    }
}

void drawStep()
{
    using namespace Module1;
    TableDisplay& d = display();

    // The holds are fixed from here on.
    Module_DoubleDown::B_SelectDisable();
    Holds held{};
    for (int i = 0; i < 5; ++i)
        held[i] = Btn_Select[i];

    // The tutor's check of the hold.
    const bool inferior = misHold();
    if (inferior) {
        playSound(Sound::Bubibubi);
        if (window().isChecked("Tutor_Stop") && tutor().Show_StopDialog())
            Module_StatStrategy::F_RetryDraw = true;
    }

    // A retry goes back to the hold phase with nothing changed.
    if (Module_StatStrategy::F_RetryDraw) {
        GameStatus = 2;
        Module_DoubleDown::B_SelectEnable();
        overLimitPayout();
        return;
    }

    // The tutor's verdict.
    d.Draw_Instruction();
    if (handAnalysed) {
        if (Module_StatStrategy::F_ShowEV) {
            tutor().Show_Return();
            tutor().Show_TutorMsg();
        }
        if (Module_StatStrategy::F_ShowBestPlay) {
            tutor().Show_BestPlay();
            d.updateNow();
        }
        if (inferior && F_Pause_beforeDraw)
            wait(P_DealSpeed * 5LL + 40);
    }

    // The discarded cards face down, and their replacements.
    turnDownDiscards(held, P_DealSpeed * 2LL + 1);
    replaceDiscards(held);

    // The final hand and its win.
    Description_3();
    Description_4();
    Description_Or_Report();
    N_Win = priceHand();
    applyWildMultiplier();

    // The replacements face up.
    wait(5);
    revealReplacements(held, Variant::Interactive);

    // The bonus draw.
    bonusDrawTriggers(true);

    // The multi-times multipliers, won or not.
    if (F_JokerMultiTimes && !R_DucesWild && HN_Jokers > 0)
        Play_JokerMultiTimes();

    handAccounting();
}

}  // namespace play::detail
