// One whole hand at one credit without any input, for Auto Fast, Very Fast
// and the simulators: deal, the engine's best hold, draw, price, count and
// pay. The hand is settled before anything is shown; a game worth showing
// is then played out on the table with the interactive game's reveals.

#include "play/automatic_game.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/detail/bonus_draw.h"
#include "play/detail/controller_state.h"
#include "play/detail/deal_step.h"
#include "play/detail/draw_step.h"
#include "play/detail/hand_accounting.h"
#include "play/detail/multi_times.h"
#include "play/detail/pacing.h"
#include "play/detail/payout.h"
#include "play/detail/pays.h"
#include "play/detail/sounds.h"
#include "play/detail/state_machine.h"
#include "play/detail/win_sounds.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/step_guard.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/evaluator.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"
#include "rules/teasers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

using namespace play::ports;

namespace play::detail {

namespace {

// Marks the automatic game as running for the hold toggles.
class AutomaticGameScope {
public:
    AutomaticGameScope() { controller().automaticGameRunning = true; }
    ~AutomaticGameScope() { controller().automaticGameRunning = false; }
};

struct HandValues {
    int rank = 0;
    std::string rank3;
    std::string rank4;
};

// The hand as it was dealt and as it ended, and what the draw left.
struct AutomaticHand {
    HandValues dealt;
    HandValues final;
    Holds held{};
    int plainWin = 0;                // the pay-table win, before any wild-card multiplier
    bool standInMultiplier = false;  // the multi-times game's fixed x2 is in N_Win
};

bool shownGame()
{
    const Module1::Table& t = Module1::table();
    if (t.N_Win < 1 || detail::controller().quietSessions > 0)
        return false;
    return !t.VeryFast || rowOf(Module1::rules().HRank) <= Module1::settings().P_DuringVFPlay + 1LL;
}

void showTableAtStart()
{
    const Module1::Table& t = Module1::table();
    TableDisplay& d = display();
    if (!t.VeryFast) {
        if (t.lastgameHRank >= rules::hand_rank::TwoPair) {
            d.Draw_HandsTable();
            tutor().Clear_Return();
        }
        d.Draw_OddsTable();
        d.Draw_GameCounter();
        d.setWinCaption("WIN");
        d.Show_Win();
        d.Show_Wager();
        d.Show_Credits();
        showBacks();
        d.Show_Msg(1);
        d.Draw_Instruction();
    } else if (t.N_GamePlayed % 100 == 0) {
        d.Draw_GameCounter();
        d.Draw_Instruction();
    }
}

// The dealt five (RowCards 0..4) and the final hand (H_cards 1..5), each in
// reveal order.
std::array<int, 5> dealtCards()
{
    const Module1::Rules& rs = Module1::rules();
    return {rs.RowCards[0], rs.RowCards[1], rs.RowCards[2], rs.RowCards[3], rs.RowCards[4]};
}

std::array<int, 5> finalCards()
{
    const Module1::Rules& rs = Module1::rules();
    return {rs.H_cards[1], rs.H_cards[2], rs.H_cards[3], rs.H_cards[4], rs.H_cards[5]};
}

// The code of the dealt hand, for a game the table shows: the automatic
// game evaluates the dealt hand only then, and what the evaluation of the
// final hand left stays as it is.
int dealtHandRank()
{
    const Module1::Evaluation dealt = Module1::evaluate(dealtCards());
    Module1::reportIfRefused(dealt.check);
    return dealt.rank;
}

void dealHand()
{
    // Nothing reads the dealt hand's code before the draw evaluates the
    // final hand, which replaces all the evaluator leaves; a game that is
    // shown works it out (dealtHandRank).
    dealUntilHard(DealtEvaluation::Later);
    // The engine rebuilds the hand's texts with every analysis.
    if (!controller().handAnalysed)
        describeOnTable();
}

void drawHand(AutomaticHand& hand)
{
    // The engine's best hold; a hand the engine did not analyse has no
    // advice, and every card is drawn again.
    if (controller().handAnalysed)
        tutor().Auto_Hold();
    for (int i = 0; i < 5; ++i)
        hand.held[i] = Module_DoubleDown::doubleDown().Btn_Select[i];

    replaceDiscards(hand.held);

    Module1::Description_Or_Report();
    hand.final.rank = Module1::rules().HRank;

    hand.plainWin = priceHand();
    Module1::table().N_Win = wildCardWin(hand.plainWin, WinAt::AutomaticGame, &hand.standInMultiplier);
}

// What the first three and four cards of the dealt and of the final hand
// promise. Only the teasers of a shown game read it, so a game that is not
// shown never works it out.
void classifyPartialHands(AutomaticHand& hand)
{
    const std::array<int, 5> dealt = dealtCards();
    const std::array<int, 5> final = finalCards();
    hand.dealt.rank3 = Module1::threeCardCode(dealt);
    hand.dealt.rank4 = Module1::fourCardCode(dealt);
    hand.final.rank3 = Module1::threeCardCode(final);
    hand.final.rank4 = Module1::fourCardCode(final);
}

void showGame(AutomaticHand& hand)
{
    Module1::Table& t = Module1::table();
    const Module1::Settings& set = Module1::settings();
    Module1::Rules& rs = Module1::rules();
    const Module_StatStrategy::Modes& modes = Module_StatStrategy::modes();
    Controller& ctl = controller();
    TableDisplay& d = display();
    hand.dealt.rank = dealtHandRank();
    classifyPartialHands(hand);

    // Very Fast shows a game now and then, and the table still holds the
    // last one it showed: like a dealt hand, this one starts from a pay
    // table with no row lit, an empty tutor's box and the backs of the
    // cards without marks.
    if (t.VeryFast) {
        d.Draw_HandsTable();
        d.Draw_OddsTable();
        tutor().Clear_Return();
        showBacks();
    }

    d.Show_Wager();
    revealDealtHand({dealtCards(), hand.dealt.rank, hand.dealt.rank3, hand.dealt.rank4, rs.HN_Jokers},
                    Variant::Automatic);

    // The hold phase with the automatic hold and the tutor's box.
    d.Draw_Instruction();
    Module_DoubleDown::Draw_SelectIndex_All();
    t.GameStatus = Module1::game_status::Dealt;
    tutor().Draw_StatStrategy();
    d.Draw_Instruction();
    if (rs.N_Jokers == 0 && ctl.handAnalysed) {
        if (modes.F_ShowEV) {
            tutor().Show_Return();
            tutor().Show_TutorMsg();
        }
        if (modes.F_ShowBestPlay)
            tutor().Show_BestPlay();
    }

    // The discards face down.
    turnDownDiscards(hand.held, set.P_DealSpeed * 2LL + 3);

    // The final hand again, revealed.
    rs.HRank_3 = hand.final.rank3;
    rs.HRank_4 = hand.final.rank4;
    rs.HRank = hand.final.rank;
    wait(5);
    revealReplacements(hand.held, Variant::Automatic);

    // The bonus draw.
    ctl.bonusDraws = 0;
    bonusDrawTriggers(false);

    // The drawn multipliers take the place of the stand-in.
    if (rs.F_JokerMultiTimes && !rs.R_DucesWild && rs.HN_Jokers > 0) {
        if (hand.standInMultiplier && ctl.bonusDraws == 0)
            t.N_Win = hand.plainWin;
        Module1::Play_JokerMultiTimes();
    }

    // The pay table.
    if (t.F_pathand || payOf(rs.HRank) >= 1.0) {
        d.Draw_HandsTable();
        d.Draw_OddsTable();
    }
    d.Draw_WinTable();
}

void payWin()
{
    Module1::Table& t = Module1::table();
    TableDisplay& d = display();
    if (!t.VeryFast) {
        t.GameStatus = Module1::game_status::WinPending;
        d.Show_Win();
        automaticWinSound(t.N_Win);
        d.Show_Msg(3);
        d.Draw_Instruction();
    }
    if (!shownGame()) {
        t.N_Credits = addCredits(t.N_Credits, t.N_Win);
        return;
    }
    waitForBigWinSound();
    payWinIntoCredits();
    playSound(Sound::Puwa);
    d.Draw_GameCounter();
    d.setWinCaption("WON");
    d.Show_Win();
    d.Show_Credits();
    t.GameStatus = Module1::game_status::Ready;
    d.Show_Msg(0);
}

}  // namespace

}  // namespace play::detail

namespace Module1 {

bool Play_1Game()
{
    Table& t = table();
    Rules& rs = rules();
    play::detail::Controller& ctl = play::detail::controller();
    using namespace play;
    using namespace play::detail;

    // Not inside another step: either the run of a session holds the busy
    // flag, or this game takes it for itself.
    if (t.F_Game_Busy && ctl.automaticSessions == 0)
        return false;
    if (ctl.automaticGameRunning)
        return false;
    std::optional<StepGuard> ownGuard;
    if (!t.F_Game_Busy)
        ownGuard.emplace();

    // A hand in play is never dropped: a pending win is collected and an
    // undealt wager returned; cards on the table are left to the player.
    if (t.GameStatus == game_status::Dealt || t.GameStatus == game_status::DoublePick)
        return false;
    // Running from here on: a call from an event handler while the collect
    // counts up is refused, even inside a session.
    AutomaticGameScope running;
    if (t.GameStatus == game_status::Wagered || t.GameStatus == game_status::WinPending)
        settlePendingHand();

    // The credit it bets must be there to take.
    if (!coversBet(t.N_Credits, 1))
        return false;

    // Like every new game, it is played under the game's own rules, not
    // those of a double-up the last hand lost.
    leaveDoubleGame();

    // After a hit the table pauses, the longer the better the hand.
    if (!t.VeryFast && t.lastgameHRank >= rules::hand_rank::TwoPair)
        wait(settings().P_DealSpeed * 5LL + 25 + t.lastgameHRank);

    // A new game at one credit.
    t.N_Win = 0;
    rs.HRank = 0;
    ctl.handAnalysed = false;
    countUpSaturated(t.N_GamePlayed);
    t.F_pathand = false;
    t.N_Wager = 1;
    t.N_Credits = addCredits(t.N_Credits, -1);
    Module_DoubleDown::B_SelectClear();

    showTableAtStart();
    t.GameStatus = game_status::Wagered;

    // The whole hand, before anything is shown.
    AutomaticHand hand;
    dealHand();
    drawHand(hand);

    const bool shown = shownGame();
    if (shown) {
        // The table shows the tutor's view of the whole analysis.
        play::tableDecisions().complete();
        showGame(hand);
    }
    ctl.lastGameUnshown = !shown;

    // The statistics and the tutor's tallies, with the returns, chance and
    // running sums of a decision from the decision table. They come at the
    // end of the hand, not at the deal: by now the table's record of the
    // deal has come from memory while the hand was played.
    play::tableDecisions().settle();
    countFrequency();
    t.lastgameHRank = rs.HRank;
    if (ctl.handAnalysed)
        tutor().Record_Return();

    if (t.N_Win >= 1)
        payWin();
    t.GameStatus = game_status::Ready;
    return true;
}

}  // namespace Module1
