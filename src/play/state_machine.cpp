// The spine of the table: one step of the hand per call, chosen by the game
// status, and the five table controls that bet, deal, draw, double, collect
// and ride.

#include "engine/engine_state.h"
#include "play/double_game.h"
#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/hold_toggles.h"
#include "play/internal.h"
#include "play/money.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "play/step_guard.h"
#include "rules/game_rules.h"
#include "rules/module1.h"

namespace play::detail {

namespace {

// The backs of a new hand, with the strips of the last one cleared.
void showBacks()
{
    TableDisplay& d = display();
    d.Deal_5BackCards();
    for (int i = 0; i < 5; ++i) {
        d.A_iEraseCardCanvas(i);
        yield();
    }
}

// The part of a new game every way of starting one shares: the counter, the
// WIN caption, the holds and the pat-hand mark.
void countNewGame()
{
    Module1::HRank = 0;
    handAnalysed = false;
    countUpSaturated(Module1::N_GamePlayed);
    display().Draw_GameCounter();
    display().setWinCaption("WIN");
}

// Ride and Max start a new hand of the game: a double-or-nothing game that
// belonged to the last hand gives the table back to the game's rules.
void leaveDoubleGameView()
{
    if (Module_DoubleDown::DD_TryLuck == 0)
        return;
    Module1::Resume_Rules();
    Module_DoubleDown::DD_Erase_Canvas();
    display().Draw_HandsTable();
    tutor().Clear_Return();
    Module_DoubleDown::DD_TryLuck = 0;
}

// A new game begins: the last hand's win, hold marks and pat-hand mark go.
void beginNewGame()
{
    Module1::N_Win = 0;
    countNewGame();
    display().Show_Win();
    Module_DoubleDown::B_SelectClear();
    Module1::F_pathand = false;
}

}  // namespace

void runStep()
{
    Module_StatStrategy::F_RetryDraw = false;
    window().EnableMenuItems();
    switch (Module1::GameStatus) {
    case 0: wagerStep(); break;
    case 1: dealStep(); break;
    case 2: drawStep(); break;
    case 3: Module1::Payout_Game(); break;
    case 4: doubleRevealStep(); break;
    default: break;
    }
}

void wagerStep()
{
    TableDisplay& d = display();
    beginNewGame();

    if (Module_DoubleDown::DD_TryLuck > 0) {
        Module1::Resume_Rules();
        Module_DoubleDown::DD_Erase_Canvas();
        d.Draw_HandsTable();
        tutor().Draw_StatStrategy();
        Module_DoubleDown::DD_TryLuck = 0;
        d.Draw_Instruction();
    }
    if (Module1::lastgameHRank >= 2)
        d.Draw_HandsTable();

    Module1::N_Wager = Module1::LastWager;
    Module1::N_Credits = addCredits(Module1::N_Credits, -static_cast<long long>(Module1::LastWager));
    d.Show_Wager();
    d.Show_Credits();
    d.Draw_OddsTable();

    showBacks();

    Module1::GameStatus = 1;
    tutor().Clear_Return();
    d.Show_Msg(1);
    d.Draw_Instruction();
}

void settlePendingHand()
{
    if (Module1::GameStatus == 3) {
        Module1::Payout_Game();
    } else if (Module1::GameStatus == 1) {
        // The wager was placed but no card has been dealt: it goes back.
        TableDisplay& d = display();
        Module1::N_Credits = addCredits(Module1::N_Credits, Module1::N_Wager);
        Module1::N_Wager = 0;
        d.Show_Wager();
        d.Show_Credits();
        d.Draw_OddsTable();
        Module1::GameStatus = 0;
        d.Show_Msg(0);
        d.Draw_Instruction();
    }
}

}  // namespace play::detail

namespace Module1 {

using namespace play;
using namespace play::detail;

bool Play_Game()
{
    StepGuard guard;
    if (!guard)
        return false;
    runStep();
    return true;
}

bool Ctrl_1Bet()
{
    StepGuard guard;
    if (!guard)
        return false;
    TableDisplay& d = display();

    if (GameStatus == 0) {
        N_Wager = 0;
        beginNewGame();
        window().EnableMenuItems();
        if (Module_DoubleDown::DD_TryLuck > 0) {
            Resume_Rules();
            Module_DoubleDown::DD_Erase_Canvas();
            d.Draw_HandsTable();
            d.Draw_OddsTable();
            tutor().Draw_StatStrategy();
            Module_DoubleDown::DD_TryLuck = 0;
        }
        if (lastgameHRank >= 2)
            d.Draw_HandsTable();
        d.Draw_Instruction();
        tutor().Clear_Return();
    }

    if ((GameStatus == 0 || GameStatus == 1) && N_Wager < N_MaxBet) {
        playSound(Sound::Kotox);
        ++N_Wager;
        N_Credits = addCredits(N_Credits, -1);
        d.Show_Wager();
        d.Show_Credits();
        if (N_Wager < LastWager)
            d.Draw_HandsTable();
        d.Draw_OddsTablewClear();
        LastWager = N_Wager;
        d.Deal_5BackCards();
        for (int i = 0; i < 5; ++i) {
            d.A_iEraseCardCanvas(i);
            yield();
        }
        GameStatus = 1;
        d.Show_Msg(1);
    }
    return true;
}

bool Ctrl_RepeatBet()
{
    StepGuard guard;
    if (!guard)
        return false;
    if (GameStatus == 3) {
        runStep();
        wait(P_DealSpeed * 5LL + 5);
    }
    if (GameStatus == 0) {
        playSound(Sound::Kotox);
        runStep();
        if (GameStatus == 1)
            runStep();
    }
    return true;
}

bool Ctrl_Deal()
{
    StepGuard guard;
    if (!guard)
        return false;
    if (GameStatus == 1 || GameStatus == 2) {
        runStep();
    } else if (GameStatus == 3 && N_Win <= N_DoubleMax) {
        if (Module_DoubleDown::DD_TryLuck == 0)
            Module_DoubleDown::OriginalWin = N_Win;
        Module_DoubleDown::DD_Main();
    }
    return true;
}

bool Ctrl_Collect()
{
    StepGuard guard;
    if (!guard)
        return false;
    if (GameStatus == 3)
        runStep();
    return true;
}

bool Ctrl_Ride()
{
    StepGuard guard;
    if (!guard)
        return false;
    TableDisplay& d = display();

    if (GameStatus == 3 && N_Win <= N_RideMax) {
        playSound(Sound::Kotox);
        countNewGame();
        Module_DoubleDown::B_SelectClear();
        F_pathand = false;
        window().EnableMenuItems();
        leaveDoubleGameView();
        // The win itself becomes the wager: no credits move.
        N_Wager = N_Win;
        N_Win = 0;
        d.Show_Win();
        d.Show_Wager();
        d.Show_Credits();
        wait(P_DealSpeed * 5LL);
        if (lastgameHRank >= 2)
            d.Draw_HandsTable();
        d.Draw_OddsTable();
        d.Draw_Instruction();
        tutor().Clear_Return();
    } else if (GameStatus == 0) {
        playSound(Sound::Kotox);
        N_Wager = 0;
        beginNewGame();
        window().EnableMenuItems();
        leaveDoubleGameView();
        wait(P_DealSpeed * 5LL);
        if (lastgameHRank >= 2 || LastWager < N_MaxBet)
            d.Draw_HandsTable();
        d.Draw_Instruction();
        tutor().Clear_Return();
        N_Wager = N_MaxBet;
        N_Credits = addCredits(N_Credits, -static_cast<long long>(N_MaxBet));
        d.Show_Wager();
        d.Show_Credits();
        d.Draw_OddsTable();
        LastWager = N_MaxBet;
    } else {
        return true;
    }

    d.Deal_5BackCards();
    for (int i = 0; i < 5; ++i) {
        d.A_iEraseCardCanvas(i);
        yield();
    }
    GameStatus = 1;
    d.Show_Msg(1);
    runStep();
    return true;
}

}  // namespace Module1

namespace play {

bool Return_Action()
{
    StepGuard guard;
    if (!guard)
        return false;
    const bool fromReady = Module1::GameStatus == 0;
    detail::runStep();
    if (fromReady && Module1::GameStatus == 1)
        detail::runStep();
    return true;
}

bool AutoPlay_Action()
{
    StepGuard guard;
    if (!guard)
        return false;
    if (Module1::GameStatus == 2) {
        // Auto Play plays the best hold; without an analysis of this hand
        // there is none, and the player's holds stand.
        if (detail::handAnalysed) {
            Module_DoubleDown::B_SelectClear();
            tutor().Auto_Hold();
        }
        for (int i = 0; i < 5; ++i)
            Module_DoubleDown::Draw_SelectIndex(i);
        detail::wait(Module1::P_DealSpeed * 5LL + 20);
    }
    detail::runStep();
    return true;
}

}  // namespace play
