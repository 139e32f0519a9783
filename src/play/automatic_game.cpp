// One whole hand at one credit without any input, for Auto Fast, Very Fast
// and the simulators: deal, the engine's best hold, draw, price, count and
// pay. The hand is settled before anything is shown; a game worth showing
// is then played out on the table with the interactive game's reveals.

#include "engine/analysis_cache.h"
#include "engine/engine.h"
#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/hold_toggles.h"
#include "play/internal.h"
#include "play/money.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "play/step_guard.h"
#include "platform/services.h"
#include "rules/deal.h"
#include "rules/evaluator.h"
#include "rules/module1.h"
#include "rules/teasers.h"

#include <optional>
#include <string>

namespace play::detail {

namespace {

// Marks the automatic game as running for the hold toggles.
class AutomaticGameScope {
public:
    AutomaticGameScope() { automaticGameRunning = true; }
    ~AutomaticGameScope() { automaticGameRunning = false; }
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
    int plainWin = 0;        // the pay-table win, before any wild-card multiplier
    bool standInMultiplier = false;  // the multi-times game's fixed x2 is in N_Win
};

bool shownGame()
{
    using namespace Module1;
    if (N_Win < 1 || quietSessions > 0)
        return false;
    return !VeryFast || rowOf(HRank) <= P_DuringVFPlay + 1;
}

void showTableAtStart()
{
    using namespace Module1;
    TableDisplay& d = display();
    if (!VeryFast) {
        if (lastgameHRank >= 2) {
            d.Draw_HandsTable();
            tutor().Clear_Return();
        }
        d.Draw_OddsTable();
        d.Draw_GameCounter();
        d.setWinCaption("WIN");
        d.Show_Win();
        d.Show_Wager();
        d.Show_Credits();
        d.Deal_5BackCards();
        for (int i = 0; i < 5; ++i) {
            d.A_iEraseCardCanvas(i);
            yield();
        }
        d.Show_Msg(1);
        d.Draw_Instruction();
    } else if (N_GamePlayed % 100 == 0) {
        d.Draw_GameCounter();
        d.Draw_Instruction();
    }
}

void dealHand(AutomaticHand& hand)
{
    dealUntilHard();
    hand.dealt.rank = Module1::HRank;
    // The engine rebuilds the hand's texts with every analysis.
    if (!handAnalysed) {
        Module_Count::Textize_5Cards();
        Module_Count::Generate_Index();
    }
}

void drawHand(AutomaticHand& hand)
{
    using namespace Module1;
    // The engine's best hold; a hand the engine did not analyse has no
    // advice, and every card is drawn again.
    if (handAnalysed)
        tutor().Auto_Hold();
    for (int i = 0; i < 5; ++i)
        hand.held[i] = Module_DoubleDown::Btn_Select[i];

    replaceDiscards(hand.held);

    Description_Or_Report();
    hand.final.rank = HRank;

    hand.plainWin = priceHand();
    N_Win = hand.plainWin;
    if ((gamekind == 9 || gamekind == 10) && HN_Jokers == 1) {
        N_Win = multiplyCredits(N_Win, J_PayMulti[1]);
    } else if (gamekind == 41 && HN_Jokers == 1) {
        // Stands in for the multipliers a game that is not shown never draws.
        N_Win = multiplyCredits(N_Win, J_PayMulti[1]);
        hand.standInMultiplier = true;
    }
}

// What the first three and four cards of the dealt and of the final hand
// promise. Only the teasers of a shown game read it, so a game that is not
// shown never works it out.
void classifyPartialHands(AutomaticHand& hand)
{
    using namespace Module1;
    const std::array<int, 6> finalOrder = H_cards;
    for (int p = 0; p < 5; ++p)
        H_cards[p + 1] = RowCards[p];
    classifyPartials();
    hand.dealt.rank3 = HRank_3;
    hand.dealt.rank4 = HRank_4;
    H_cards = finalOrder;
    classifyPartials();
    hand.final.rank3 = HRank_3;
    hand.final.rank4 = HRank_4;
}

void showGame(AutomaticHand& hand)
{
    using namespace Module1;
    TableDisplay& d = display();
    classifyPartialHands(hand);

    d.Show_Wager();
    if (Module_Animation::Notice && HN_Jokers >= 1 && platform::random().next() < HN_Jokers * 2.0 / 10.0)
        flashNotice(HN_Jokers + 1, 6, 1);
    wait(5);

    // The dealt cards, teased by what was dealt.
    DealTeaserState teasers;
    for (int p = 0; p < 5; ++p) {
        if (!commandHeld())
            wait(P_DealSpeed * 3LL + 3);
        if (Module_Animation::Animation) {
            if (Module_Animation::Notice && p == 3)
                fourthCardTeaser(p, hand.dealt.rank3, hand.dealt.rank, teasers);
            if (Module_Animation::Notice && p == 4)
                fifthCardTeaser(p, hand.dealt.rank4, hand.dealt.rank, teasers, Variant::Automatic);
            d.A_iOpenCard(p);
            d.A_iEraseCardCanvas(p);
        }
        d.Show_Cardi(p, RowCards[p]);
        playSound(Sound::DealACard);
        yield();
    }

    // A dealt hand that already paid.
    const double pay = payOf(hand.dealt.rank);
    if (pay >= 1.0) {
        HRank = hand.dealt.rank;
        d.Draw_WinTable();
        F_pathand = true;
        playSound(pay >= 8.0 ? Sound::Syarapon : Sound::Pipipi);
    }

    // The hold phase with the automatic hold and the tutor's box.
    d.Draw_Instruction();
    Module_DoubleDown::Draw_SelectIndex_All();
    GameStatus = 2;
    tutor().Draw_StatStrategy();
    d.Draw_Instruction();
    if (N_Jokers == 0 && handAnalysed) {
        if (Module_StatStrategy::F_ShowEV) {
            tutor().Show_Return();
            tutor().Show_TutorMsg();
        }
        if (Module_StatStrategy::F_ShowBestPlay)
            tutor().Show_BestPlay();
    }

    // The discards face down.
    turnDownDiscards(hand.held, P_DealSpeed * 2LL + 3);

    // The final hand again, revealed.
    HRank_3 = hand.final.rank3;
    HRank_4 = hand.final.rank4;
    HRank = hand.final.rank;
    wait(5);
    revealReplacements(hand.held, Variant::Automatic);

    // The bonus draw.
    bonusDraws = 0;
    bonusDrawTriggers(false);

    // The drawn multipliers take the place of the stand-in.
    if (F_JokerMultiTimes && !R_DucesWild && HN_Jokers > 0) {
        if (hand.standInMultiplier && bonusDraws == 0)
            N_Win = hand.plainWin;
        Play_JokerMultiTimes();
    }

    // The pay table.
    if (F_pathand || payOf(HRank) >= 1.0) {
        d.Draw_HandsTable();
        d.Draw_OddsTable();
    }
    d.Draw_WinTable();
}

void payWin()
{
    using namespace Module1;
    TableDisplay& d = display();
    if (!VeryFast) {
        GameStatus = 3;
        d.Show_Win();
        automaticWinSound(N_Win);
        d.Show_Msg(3);
        d.Draw_Instruction();
    }
    if (!shownGame()) {
        N_Credits = addCredits(N_Credits, N_Win);
        return;
    }
    waitForBigWinSound();
    payWinIntoCredits();
    playSound(Sound::Puwa);
    d.Draw_GameCounter();
    d.setWinCaption("WON");
    d.Show_Win();
    d.Show_Credits();
    GameStatus = 0;
    d.Show_Msg(0);
}

}  // namespace

}  // namespace play::detail

namespace Module1 {

bool Play_1Game()
{
    using namespace play;
    using namespace play::detail;

    // Not inside another step: either the run of a session holds the busy
    // flag, or this game takes it for itself.
    if (Module_Count::F_Game_Busy && automaticSessions == 0)
        return false;
    if (automaticGameRunning)
        return false;
    std::optional<StepGuard> ownGuard;
    if (!Module_Count::F_Game_Busy)
        ownGuard.emplace();

    // A hand in play is never dropped: a pending win is collected and an
    // undealt wager returned; cards on the table are left to the player.
    if (GameStatus == 2 || GameStatus == 4)
        return false;
    if (GameStatus == 1 || GameStatus == 3)
        settlePendingHand();

    AutomaticGameScope running;

    // After a hit the table pauses, the longer the better the hand.
    if (!VeryFast && lastgameHRank >= 2)
        wait(P_DealSpeed * 5LL + 25 + lastgameHRank);

    // A new game at one credit.
    N_Win = 0;
    HRank = 0;
    handAnalysed = false;
    countUpSaturated(N_GamePlayed);
    F_pathand = false;
    N_Wager = 1;
    N_Credits = addCredits(N_Credits, -1);
    Module_DoubleDown::B_SelectClear();

    showTableAtStart();
    GameStatus = 1;

    // The whole hand, before anything is shown.
    AutomaticHand hand;
    dealHand(hand);
    drawHand(hand);

    if (shownGame()) {
        // The table shows the tutor's view of the whole analysis.
        engine::completeCachedAnalysis();
        showGame(hand);
    }

    // The statistics and the tutor's tallies.
    countFrequency();
    lastgameHRank = HRank;
    if (handAnalysed)
        tutor().Record_Return();

    if (N_Win >= 1)
        payWin();
    GameStatus = 0;
    return true;
}

}  // namespace Module1
