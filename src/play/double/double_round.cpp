// A round of double-or-nothing: the dealer's card from a deck without the
// lowest cards, against the card the player picks from five of a second
// deck, by rank; five cards that make a special hand add a bonus.

#include "play/detail/double_round.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/detail/hand_accounting.h"
#include "play/detail/pacing.h"
#include "play/detail/sounds.h"
#include "play/detail/win_sounds.h"
#include "play/double/double_rules.h"
#include "play/double/double_state.h"
#include "play/double/double_view.h"
#include "play/hold_toggles.h"
#include "play/limits.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/deal.h"
#include "rules/evaluator.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <cmath>

namespace Module_DoubleDown {

using namespace play;
using namespace play::detail;

namespace {

// The dealer's deck: the game's deck without its lowest cards (the threes,
// or the deuces where deuces or jokers are wild; with one joker the joker
// too).
void markDealerDeck(int jokers)
{
    auto& used = Module1::rules().UsedMark;
    used[0] = 1;
    for (int code = 53; code <= 57; ++code)
        used[code] = 1;
    for (int code = 1; code <= 52 + jokers; ++code)
        used[code] = 0;
    const int threes[] = {3, 16, 29, 42};
    const int deuces[] = {2, 15, 28, 41};
    switch (jokers) {
    case 0:
        for (int c : threes)
            used[c] = 1;
        break;
    case 1:
        for (int c : deuces)
            used[c] = 1;
        used[53] = 1;
        break;
    case 2:
        for (int c : deuces)
            used[c] = 1;
        break;
    case 4:
        for (int c : deuces)
            used[c] = 1;
        for (int c : threes)
            used[c] = 1;
        break;
    default: break;
    }
}

int drawDealerCard(int jokers)
{
    auto& used = Module1::rules().UsedMark;
    const int top = jokers + 53;
    platform::RandomSource& random = platform::random();
    // Every dealer deck keeps at least 48 cards, so this ends quickly; a
    // broken random source must still not hang the table.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const long c = std::lround(random.next() * top);
        yield();
        if (c >= 0 && c <= top && used[static_cast<std::size_t>(c)] == 0) {
            used[static_cast<std::size_t>(c)] = 1;
            return static_cast<int>(c);
        }
    }
    for (int c = 1; c < top; ++c)
        if (used[c] == 0) {
            used[c] = 1;
            return c;
        }
    return 1;
}

int pickedPosition()
{
    int pick = -1;
    for (int i = 0; i < 5; ++i)
        if (doubleDown().Btn_Select[i])
            pick = i;
    return pick;
}

}  // namespace

void DD_Main()
{
    Module1::Table& t = Module1::table();
    Module1::Rules& rs = Module1::rules();
    DoubleDown& dd = doubleDown();
    ports::TableDisplay& d = ports::display();

    t.GameStatus = Module1::game_status::DoublePick;
    B_SelectClear();
    dd.DD_HRank = 0;
    dd.DD_Wager = t.N_Win;
    dd.NextLuckWin = multiplyCredits(t.N_Win, 2);
    countUpSaturated(dd.DD_TryLuck);

    // The hand's first round puts its own rules and view in place.
    if (dd.DD_TryLuck == 1) {
        DD_Set_Rule();
        DD_Erase_Canvas();
    }

    DD_Draw_SpeOdds();
    DD_Draw_DealerTable();
    d.Draw_Instruction();
    B_SelectClear();
    B_SelectEnable();
    DD_DrawBackcard();
    for (int i = 0; i < 5; ++i) {
        d.A_iEraseCardCanvas(i);
        yield();
    }
    d.Deal_5BackCards();

    // The dealer's card.
    const int jokers = std::clamp(rs.N_Jokers, 0, 4);
    markDealerDeck(jokers);
    dd.DD_DealerCard = drawDealerCard(jokers);

    // The player's five from a second deck, classified under the
    // double-up rules while the hand keeps its own code.
    Module1::Generate_5Cards();
    for (int p = 0; p < 5; ++p)
        Module_Count::shared().D_Cards[p + 1] = rs.RowCards[p];
    const int handRank = rs.HRank;
    Module1::Description_Or_Report();
    dd.DD_HRank = rs.HRank;
    rs.HRank = handRank;

    wait(Module1::settings().P_DealSpeed * 5LL + 20);
    d.payTableSurface().drawCard(dd.DD_DealerCard, 328, 68);
    playSound(ports::Sound::DealACard);

    // A wild card among the five may be hinted at.
    if (Module_Animation::options().Notice && rs.HN_Jokers >= 1 && platform::random().next() < rs.HN_Jokers * 3.0 / 4.0)
        flashNotice(rs.HN_Jokers + 1, 6, 4);

    // The round waits for the pick.
    d.Show_Msg(4);
}

void DD_Description()
{
    Module1::Table& t = Module1::table();
    DoubleDown& dd = doubleDown();
    ports::TableDisplay& d = ports::display();

    const int pick = std::clamp(dd.DD_PlayerSelected, 0, 4);
    const int dealer = DD_Rank(dd.DD_DealerCard);
    const int player = DD_Rank(Module1::rules().RowCards[pick]);
    const long long odds = DD_Odds(dd.DD_HRank);
    const long long stake = t.N_Win;

    enum class Outcome { Lost, Push, Won };
    Outcome outcome;
    long long win;
    if (player < dealer) {
        win = stake * odds;
        outcome = Outcome::Lost;
    } else if (player == dealer) {
        win = stake + stake * odds;
        outcome = Outcome::Push;
    } else {
        win = 2 * stake + stake * odds;
        outcome = Outcome::Won;
    }
    t.N_Win = saturateCredits(win);

    if (odds > 0) {
        DD_Draw_SpeOdds();
        outcome = Outcome::Won;
    }
    B_SelectDisable();

    switch (outcome) {
    case Outcome::Lost:
        playSound(ports::Sound::DealACard);
        t.GameStatus = Module1::game_status::Ready;
        d.Show_Msg(0);
        break;
    case Outcome::Push:
    case Outcome::Won:
        if (outcome == Outcome::Push)
            playSound(ports::Sound::Surprize);
        else
            doubleWinSound(t.N_Win);
        if (t.N_Win <= doubleMax()) {
            countUpSaturated(dd.DD_TryLuck);
            dd.NextLuckWin = multiplyCredits(t.N_Win, 2);
        }
        d.setWinCaption("WIN");
        t.GameStatus = Module1::game_status::WinPending;
        d.Show_Msg(outcome == Outcome::Push ? 8 : 3);
        break;
    }

    d.Show_Win();
    DD_Draw_DealerTable();
    d.Draw_Instruction();
}

void DD_CallOff()
{
    Module1::Table& t = Module1::table();
    DoubleDown& dd = doubleDown();
    if (t.GameStatus != Module1::game_status::DoublePick)
        return;
    // The round's stake is still the pending win: N_Win is rewritten only
    // when the pick is settled.
    B_SelectClear();
    B_SelectDisable();
    if (dd.DD_TryLuck > 0)
        --dd.DD_TryLuck;
    t.GameStatus = Module1::game_status::WinPending;
}

}  // namespace Module_DoubleDown

namespace play::detail {

void doubleRevealStep()
{
    using namespace Module_DoubleDown;
    const Module1::Settings& set = Module1::settings();
    Module1::Rules& rs = Module1::rules();
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    const Module_Animation::Options& anim = Module_Animation::options();
    ports::TableDisplay& d = ports::display();

    // The round waits for the player's own pick.
    const int pick = pickedPosition();
    if (pick < 0)
        return;

    for (int i = 0; i < 5; ++i)
        yield();
    dd.DD_PlayerSelected = pick;
    DD_DrawPlayerIndex(pick);

    // The other four face up.
    for (int i = 0; i < 5; ++i) {
        if (i == pick)
            continue;
        wait(set.P_DealSpeed * 3LL + 1);
        if (anim.Animation) {
            d.A_iOpenCard(i);
            d.A_iEraseCardCanvas(i);
        }
        playSound(ports::Sound::DealACard);
        d.Show_Cardi(i, rs.RowCards[i]);
        yield();
    }

    // The better the five, the longer the wait for the pick.
    if (anim.Notice) {
        const int row = dd.DD_InvRH[std::clamp(dd.DD_HRank, 0, 70)];
        wait((11LL - row) * 2 + set.P_DealSpeed * 5LL + 10);
    }

    // The pick, and the settlement.
    if (anim.Animation) {
        d.A_iOpenCard(pick);
        d.A_iEraseCardCanvas(pick);
    }
    playSound(ports::Sound::DealACard);
    d.Show_Cardi(pick, rs.RowCards[pick]);
    DD_DrawPlayerIndex(pick);
    DD_Description();

    // A win too big to double again is paid at once.
    overLimitPayout();
}

}  // namespace play::detail
