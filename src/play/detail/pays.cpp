/*
 * Turns a hand-rank code into its pay: rowOf maps the code to a pay-table row through InvRH, payOf
 * reads that row's pay per credit from RHO, and priceHand multiplies the wager by it. wildCardWin
 * then adjusts a win by the wild-card rule of the current game record.
 */
#include "play/detail/pays.h"

#include "play/money.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/game_record.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

namespace play::detail {

namespace {

// The win of the joker games that double a win holding the first joker.
constexpr int kFirstJokerFactor = 2;

// Looks only at positions 1 to 5 of D_Cards for card 53.
bool holdsFirstJoker()
{
    const auto& cards = Module_Count::shared().D_Cards;
    for (int p = 1; p <= 5; ++p)
        if (cards[p] == 53)
            return true;
    return false;
}

}  // namespace

int rowOf(int code)
{
    const Module1::Rules& r = Module1::rules();
    // A code outside InvRH, or a row outside RHO, falls back to N_HandswithReturn.
    if (code < 0 || code >= static_cast<int>(r.InvRH.size()))
        return r.N_HandswithReturn;
    const int row = r.InvRH[code];
    if (row < 0 || row >= static_cast<int>(r.RHO.size()))
        return r.N_HandswithReturn;
    return row;
}

double payOf(int code)
{
    const int row = rowOf(code);
    const auto& pays = Module1::rules().RHO;
    // This check repeats because the N_HandswithReturn fallback may itself lie outside RHO, which
    // gives a pay of 0.
    if (row < 0 || row >= static_cast<int>(pays.size()))
        return 0.0;
    return pays[row];
}

int priceHand()
{
    return creditsFromDouble(static_cast<double>(Module1::table().N_Wager) * payOf(Module1::rules().HRank));
}

int wildCardWin(int win, WinAt at, bool* standIn)
{
    const rules::GameRecord* game = rules::currentGame();
    if (game == nullptr)
        return win;
    const Module1::Rules& r = Module1::rules();
    // The first rule that matches decides the win, so this rule takes precedence when one wild
    // card is held.
    if (game->wildWin == rules::WildWin::JokerMultiplied && r.HN_Jokers == 1)
        return multiplyCredits(win, r.J_PayMulti[1]);
    if (at == WinAt::Draw && game->wildWin == rules::WildWin::FirstJokerDoubles && r.HN_Jokers > 0 && holdsFirstJoker())
        return multiplyCredits(win, kFirstJokerFactor);
    if (at == WinAt::AutomaticGame && game->standInMultiplier && r.HN_Jokers == 1) {
        if (standIn)
            *standIn = true;
        return multiplyCredits(win, r.J_PayMulti[1]);
    }
    return win;
}

}  // namespace play::detail
