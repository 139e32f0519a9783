// The spine of the table: one step of the hand per call, chosen by the game
// status, and the five table controls that bet, deal, draw, double, collect
// and ride.

#include "play/state_machine.h"

#include "play/detail/controller_state.h"
#include "play/detail/deal_step.h"
#include "play/detail/double_round.h"
#include "play/detail/draw_step.h"
#include "play/detail/pacing.h"
#include "play/detail/payout.h"
#include "play/detail/sounds.h"
#include "play/detail/state_machine.h"
#include "play/double/double_state.h"
#include "play/double/double_view.h"
#include "play/hold_toggles.h"
#include "play/limits.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"

#include <algorithm>

namespace play::detail {

namespace {

// The part of a new game every way of starting one shares: the counter, the
// WIN caption, the holds and the pat-hand mark.
void countNewGame()
{
    Module1::rules().HRank = 0;
    play::detail::controller().handAnalysed = false;
    countUpSaturated(Module1::table().N_GamePlayed);
    ports::display().Draw_GameCounter();
    ports::display().setWinCaption("WIN");
}

// A new game begins: the last hand's win, hold marks and pat-hand mark go.
void beginNewGame()
{
    Module1::Table& t = Module1::table();
    t.N_Win = 0;
    countNewGame();
    ports::display().Show_Win();
    Module_DoubleDown::B_SelectClear();
    t.F_pathand = false;
}

}  // namespace

void leaveDoubleGame()
{
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    if (dd.DD_TryLuck == 0)
        return;
    Module1::Resume_Rules();
    Module_DoubleDown::DD_Erase_Canvas();
    ports::display().Draw_HandsTable();
    ports::tutor().Clear_Return();
    dd.DD_TryLuck = 0;
}

void runStep()
{
    Module_StatStrategy::modes().F_RetryDraw = false;
    ports::window().EnableMenuItems();
    namespace game_status = Module1::game_status;
    switch (Module1::table().GameStatus) {
    case game_status::Ready: wagerStep(); break;
    case game_status::Wagered: dealStep(); break;
    case game_status::Dealt: drawStep(); break;
    case game_status::WinPending: payout(); break;
    case game_status::DoublePick: doubleRevealStep(); break;
    }
}

int lastWagerBet()
{
    // The last wager again; one read from a file, or placed before the
    // maximum bet was lowered, is held to the bets the table takes.
    return std::clamp(Module1::table().LastWager, 1, maxBet());
}

void wagerStep()
{
    Module1::Table& t = Module1::table();
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    ports::TableDisplay& d = ports::display();
    const int bet = lastWagerBet();
    if (!coversBet(t.N_Credits, bet))
        return;
    beginNewGame();

    if (dd.DD_TryLuck > 0) {
        Module1::Resume_Rules();
        Module_DoubleDown::DD_Erase_Canvas();
        d.Draw_HandsTable();
        ports::tutor().Draw_StatStrategy();
        dd.DD_TryLuck = 0;
        d.Draw_Instruction();
    }
    // The table is drawn afresh after a hit, and when it shows another
    // wager's column than this bet's: the last hand was a ride, or a run of
    // the automatic game left its one-credit column there.
    if (t.lastgameHRank >= rules::hand_rank::TwoPair || t.N_Wager != bet)
        d.Draw_HandsTable();

    t.N_Wager = bet;
    t.N_Credits = addCredits(t.N_Credits, -static_cast<long long>(bet));
    d.Show_Wager();
    d.Show_Credits();
    d.Draw_OddsTable();

    showBacks();

    t.GameStatus = Module1::game_status::Wagered;
    ports::tutor().Clear_Return();
    d.Show_Msg(1);
    d.Draw_Instruction();
}

void settlePendingHand()
{
    Module1::Table& t = Module1::table();
    if (t.GameStatus == Module1::game_status::WinPending) {
        payout();
    } else if (t.GameStatus == Module1::game_status::Wagered) {
        // The wager was placed but no card has been dealt: it goes back.
        ports::TableDisplay& d = ports::display();
        t.N_Credits = addCredits(t.N_Credits, t.N_Wager);
        t.N_Wager = 0;
        d.Show_Wager();
        d.Show_Credits();
        d.Draw_OddsTable();
        t.GameStatus = Module1::game_status::Ready;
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
    Table& t = table();
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    StepGuard guard;
    if (!guard)
        return false;
    ports::TableDisplay& d = ports::display();

    // A press the credits cannot pay does nothing, not even a new game.
    if (!coversBet(t.N_Credits, 1))
        return true;

    if (t.GameStatus == game_status::Ready) {
        t.N_Wager = 0;
        beginNewGame();
        ports::window().EnableMenuItems();
        if (dd.DD_TryLuck > 0) {
            Resume_Rules();
            Module_DoubleDown::DD_Erase_Canvas();
            d.Draw_HandsTable();
            d.Draw_OddsTable();
            ports::tutor().Draw_StatStrategy();
            dd.DD_TryLuck = 0;
        }
        if (t.lastgameHRank >= rules::hand_rank::TwoPair)
            d.Draw_HandsTable();
        d.Draw_Instruction();
        ports::tutor().Clear_Return();
    }

    if ((t.GameStatus == game_status::Ready || t.GameStatus == game_status::Wagered) && t.N_Wager < maxBet()) {
        playSound(ports::Sound::Kotox);
        ++t.N_Wager;
        t.N_Credits = addCredits(t.N_Credits, -1);
        d.Show_Wager();
        d.Show_Credits();
        if (t.N_Wager < t.LastWager)
            d.Draw_HandsTable();
        d.Draw_OddsTablewClear();
        t.LastWager = t.N_Wager;
        showBacks();
        t.GameStatus = game_status::Wagered;
        d.Show_Msg(1);
    }
    return true;
}

bool Ctrl_RepeatBet()
{
    Table& t = table();
    StepGuard guard;
    if (!guard)
        return false;
    if (t.GameStatus == game_status::WinPending) {
        runStep();
        wait(settings().P_DealSpeed * 5LL + 5);
    }
    if (t.GameStatus == game_status::Ready && coversBet(t.N_Credits, lastWagerBet())) {
        playSound(ports::Sound::Kotox);
        runStep();
        if (t.GameStatus == game_status::Wagered)
            runStep();
    }
    return true;
}

bool Ctrl_Deal()
{
    Table& t = table();
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    StepGuard guard;
    if (!guard)
        return false;
    if (t.GameStatus == game_status::Wagered || t.GameStatus == game_status::Dealt) {
        runStep();
    } else if (t.GameStatus == game_status::WinPending && t.N_Win <= doubleMax()) {
        if (dd.DD_TryLuck == 0)
            dd.OriginalWin = t.N_Win;
        Module_DoubleDown::DD_Main();
    }
    return true;
}

bool Ctrl_Collect()
{
    StepGuard guard;
    if (!guard)
        return false;
    if (table().GameStatus == game_status::WinPending)
        runStep();
    return true;
}

bool Ctrl_Ride()
{
    Table& t = table();
    const Settings& set = settings();
    const int maximum = maxBet();
    StepGuard guard;
    if (!guard)
        return false;
    ports::TableDisplay& d = ports::display();

    if (t.GameStatus == game_status::WinPending && t.N_Win <= rideMax()) {
        playSound(ports::Sound::Kotox);
        countNewGame();
        Module_DoubleDown::B_SelectClear();
        t.F_pathand = false;
        ports::window().EnableMenuItems();
        leaveDoubleGame();
        // The win itself becomes the wager: no credits move.
        t.N_Wager = t.N_Win;
        t.N_Win = 0;
        d.Show_Win();
        d.Show_Wager();
        d.Show_Credits();
        wait(set.P_DealSpeed * 5LL);
        if (t.lastgameHRank >= rules::hand_rank::TwoPair)
            d.Draw_HandsTable();
        d.Draw_OddsTable();
        d.Draw_Instruction();
        ports::tutor().Clear_Return();
    } else if (t.GameStatus == game_status::Ready && coversBet(t.N_Credits, maximum)) {
        playSound(ports::Sound::Kotox);
        const int shownWager = t.N_Wager;  // whose column the table marks
        t.N_Wager = 0;
        beginNewGame();
        ports::window().EnableMenuItems();
        leaveDoubleGame();
        wait(set.P_DealSpeed * 5LL);
        if (t.lastgameHRank >= rules::hand_rank::TwoPair || t.LastWager < maximum || shownWager != maximum)
            d.Draw_HandsTable();
        d.Draw_Instruction();
        ports::tutor().Clear_Return();
        t.N_Wager = maximum;
        t.N_Credits = addCredits(t.N_Credits, -static_cast<long long>(maximum));
        d.Show_Wager();
        d.Show_Credits();
        d.Draw_OddsTable();
        t.LastWager = maximum;
    } else {
        return true;
    }

    showBacks();
    t.GameStatus = game_status::Wagered;
    d.Show_Msg(1);
    runStep();
    return true;
}

}  // namespace Module1

namespace play {

bool Return_Action()
{
    Module1::Table& t = Module1::table();
    StepGuard guard;
    if (!guard)
        return false;
    const bool fromReady = t.GameStatus == Module1::game_status::Ready;
    detail::runStep();
    if (fromReady && t.GameStatus == Module1::game_status::Wagered)
        detail::runStep();
    return true;
}

bool AutoPlay_Action()
{
    StepGuard guard;
    if (!guard)
        return false;
    if (Module1::table().GameStatus == Module1::game_status::Dealt) {
        // Auto Play plays the best hold; without an analysis of this hand
        // there is none, and the player's holds stand.
        if (detail::controller().handAnalysed) {
            Module_DoubleDown::B_SelectClear();
            ports::tutor().Auto_Hold();
        }
        for (int i = 0; i < 5; ++i)
            Module_DoubleDown::Draw_SelectIndex(i);
        detail::wait(Module1::settings().P_DealSpeed * 5LL + 20);
    }
    detail::runStep();
    return true;
}

}  // namespace play
