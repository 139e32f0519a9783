// The draw: the tutor's check of the hold, the unheld cards turned down and
// replaced by the cards prepared at the deal, the final hand evaluated and
// priced and revealed with its teasers, then the bonus draw and the
// multi-times multipliers where the game has them.

#include "play/detail/draw_step.h"

#include "play/animation_options.h"
#include "play/detail/bonus_draw.h"
#include "play/detail/controller_state.h"
#include "play/detail/hand_accounting.h"
#include "play/detail/multi_times.h"
#include "play/detail/pacing.h"
#include "play/detail/pays.h"
#include "play/detail/sounds.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/evaluator.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"
#include "rules/teasers.h"

namespace play::detail {

namespace {

// The player's hold gives up expected return against the best hold.
bool misHold()
{
    // Without the engine's analysis of this hand there is no best hold to compare with, so no
    // mishold is reported.
    if (!controller().handAnalysed)
        return false;
    // The player's hold is used as an index into C_EV, so an index outside 0..31 is not looked up
    // and counts as no mishold.
    const int yours = ports::tutor().Calc_YourPlay();
    if (yours < 0 || yours > 31)
        return false;
    const Module_Count::Engine& e = tableEngine();
    // Strictly less, so a hold that ties the best expected return is not a mishold.
    return e.C_EV[yours] < e.C_EV[e.maxEVstrategy];
}

}  // namespace

// Plays the bonus draws the final hand earns under the installed rule features. F_Retrigger is
// cleared first and set only where a trigger below sets it. quadsDetailCounts lets the
// quads-detail ranks add a draw under the high kicker.
void bonusDrawTriggers(bool quadsDetailCounts)
{
    Module1::Table& t = Module1::table();
    const Module1::Rules& rs = Module1::rules();
    namespace hand_rank = rules::hand_rank;
    using Module1::Play_BonusDraw;
    t.F_Retrigger = false;
    if (rs.F_BonusDraw) {
        // Only a plain three of a kind with no wild card, or three jacks to aces with one joker,
        // earns this draw.
        if ((rs.N_Jokers == 0 && rs.HRank == hand_rank::ThreeOfAKind)
            || (rs.N_Jokers == 1 && rs.HRank == hand_rank::ThreeJacksToAces)) {
            Play_BonusDraw();
            t.F_Retrigger = true;
        }
    }
    if (rs.F_KickerBonusDraw) {
        // High kicker, no wild card: four aces or four jacks to kings draw. The low quads ranks
        // draw only when both quadsDetailCounts and F_QuadsDetail hold.
        if (rs.N_Jokers == 0 && rs.F_HighKicker) {
            if (rs.HRank == hand_rank::FourAces || rs.HRank == hand_rank::FourJacksToKings)
                Play_BonusDraw();
            if (quadsDetailCounts && rs.F_QuadsDetail
                && (rs.HRank == hand_rank::Four2sTo4s || rs.HRank == hand_rank::Four5sTo10s))
                Play_BonusDraw();
        } else if (rs.N_Jokers == 0 && rs.F_LowKicker) {
            // Low kicker, no wild card: four aces or four 2s to 4s draw.
            if (rs.HRank == hand_rank::FourAces || rs.HRank == hand_rank::Four2sTo4s)
                Play_BonusDraw();
        } else if (rs.N_Jokers == 1 || rs.N_Jokers == 2) {
            // With one or two jokers, any of the three four-of-a-kind ranks draws.
            if (rs.HRank == hand_rank::FourOfAKind || rs.HRank == hand_rank::FourAces
                || rs.HRank == hand_rank::FourJacksToKings)
                Play_BonusDraw();
        } else if (rs.N_Jokers == 4) {
            // Deuces wild: with F_BonusDeuces, four deuces with another card draws. Otherwise a
            // plain four of a kind draws.
            if (rs.F_BonusDeuces && rs.HRank == hand_rank::FourDeucesWithOther) {
                Play_BonusDraw();
            } else if (rs.HRank == hand_rank::FourOfAKind) {
                Play_BonusDraw();
                if (rs.HRank == hand_rank::FourDeucesWithOther) {
                    t.F_Retrigger = true;
                    Play_BonusDraw();
                }
            }
        }
    }
}

// Builds the final hand. Held cards fill H_cards from index 1, and replacements follow in the
// order of the discards, taken from RowCards starting at index 5. D_Cards is 1-based, so position
// i is D_Cards[i + 1]. Example: holding positions 0 and 3 gives H_cards[1..2] = D_Cards[1],
// D_Cards[4], and positions 1, 2 and 4 receive RowCards[5], [6], [7].
void replaceDiscards(const Holds& held)
{
    Module1::Table& t = Module1::table();
    Module1::Rules& rs = Module1::rules();
    Module_Count::Shared& sh = Module_Count::shared();
    // N_Holdcard is recounted here, and revealReplacements reads it afterwards.
    t.N_Holdcard = 0;
    for (int i = 0; i < 5; ++i)
        if (held[i])
            rs.H_cards[++t.N_Holdcard] = sh.D_Cards[i + 1];
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        sh.D_Cards[i + 1] = rs.RowCards[5 + k];
        rs.H_cards[t.N_Holdcard + 1 + k] = rs.RowCards[5 + k];
        ++k;
    }
}

// Changes only the display: each unheld card is shown with code 0, its back, after a pause of
// `ticks` that is skipped while the command key is held. Each yield lets the window's events run
// between cards.
void turnDownDiscards(const Holds& held, long long ticks)
{
    ports::TableDisplay& d = ports::display();
    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        if (!commandHeld())
            wait(ticks);
        if (Module_Animation::options().Animation) {
            d.A_iOpenCard(i);
            d.A_iEraseCardCanvas(i);
        }
        d.Show_Cardi(i, 0);
        yield();
    }
}

void revealReplacements(const Holds& held, Variant variant)
{
    const Module_Animation::Options& anim = Module_Animation::options();
    ports::TableDisplay& d = ports::display();
    // remaining is the number of replacements still face down after the current one, which is what
    // drawTeaser receives. Example: with two cards held it starts at 3, so the first reveal passes
    // 2 and the last passes 0.
    int remaining = 5 - Module1::table().N_Holdcard;
    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        --remaining;
        if (!commandHeld())
            wait(Module1::settings().P_DealSpeed * 3LL + 3);
        if (anim.Animation) {
            if (anim.Notice)
                drawTeaser(i, remaining, variant);
            d.A_iOpenCard(i);
            d.A_iEraseCardCanvas(i);
        }
        // D_Cards already holds the replacement, because drawStep runs replaceDiscards before
        // this.
        d.Show_Cardi(i, Module_Count::shared().D_Cards[i + 1]);
        playSound(ports::Sound::DealACard);
        yield();
    }
}

// The draw from the hold phase. It ends in handAccounting, which leaves the status WinPending or
// Ready. A retried draw returns to Dealt instead.
void drawStep()
{
    Module1::Table& t = Module1::table();
    const Module1::Settings& set = Module1::settings();
    const Module1::Rules& rs = Module1::rules();
    Module_StatStrategy::Modes& modes = Module_StatStrategy::modes();
    ports::TableDisplay& d = ports::display();

    // The holds are fixed from here on.
    Module_DoubleDown::B_SelectDisable();
    // The holds are copied only after the select buttons are disabled, so a later toggle cannot
    // change this draw.
    Holds held{};
    for (int i = 0; i < 5; ++i)
        held[i] = Module_DoubleDown::doubleDown().Btn_Select[i];

    // The tutor's check of the hold.
    const bool inferior = misHold();
    // The warning sound plays on every mishold. With F_StopOnMiss, a true answer from the stop
    // dialog turns the draw into a retry.
    if (inferior) {
        playSound(ports::Sound::Bubibubi);
        if (modes.F_StopOnMiss && ports::tutor().Show_StopDialog())
            modes.F_RetryDraw = true;
    }

    // A retry goes back to the hold phase with nothing changed.
    if (modes.F_RetryDraw) {
        t.GameStatus = Module1::game_status::Dealt;
        Module_DoubleDown::B_SelectEnable();
        overLimitPayout();
        return;
    }

    // The tutor's verdict.
    d.Draw_Instruction();
    if (controller().handAnalysed) {
        if (modes.F_ShowEV) {
            ports::tutor().Show_Return();
            ports::tutor().Show_TutorMsg();
        }
        if (modes.F_ShowBestPlay) {
            ports::tutor().Show_BestPlay();
            d.updateNow();
        }
        // This extra pause comes only after a mishold, and only when the tutor had an analysis to
        // show.
        if (inferior && set.F_Pause_beforeDraw)
            wait(set.P_DealSpeed * 5LL + 40);
    }

    // The discarded cards face down, and their replacements.
    turnDownDiscards(held, set.P_DealSpeed * 2LL + 1);
    // The replacements enter D_Cards only after the discards show their backs. The hand is then
    // evaluated and priced while the replacements are still face down.
    replaceDiscards(held);

    // The final hand and its win.
    Module1::Description_3();
    Module1::Description_4();
    Module1::Description_Or_Report();
    t.N_Win = wildCardWin(priceHand(), WinAt::Draw);

    // The replacements face up.
    wait(5);
    revealReplacements(held, Variant::Interactive);

    // The bonus draw.
    bonusDrawTriggers(true);

    // The multi-times multipliers, won or not.
    if (rs.F_JokerMultiTimes && !rs.R_DucesWild && rs.HN_Jokers > 0)
        Module1::Play_JokerMultiTimes();

    // Runs last, after any bonus draw and multipliers. It counts the final HRank, sets the outcome
    // status from N_Win and pays a win above the double maximum at once.
    handAccounting();
}

}  // namespace play::detail
