// The extra draw of the bonus-draw games: every natural card outside the
// made hand is replaced by one of the three extra cards dealt with the hand,
// and the new hand is evaluated and priced again.

#include "play/game_controls.h"
#include "play/hold_toggles.h"
#include "play/internal.h"
#include "play/money.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "platform/services.h"
#include "rules/evaluator.h"
#include "rules/engine_link.h"
#include "rules/module1.h"

namespace Module1 {

void Play_BonusDraw()
{
    using namespace play;
    using namespace play::detail;
    TableDisplay& d = display();
    auto& cards = Module_Count::D_Cards;

    ++bonusDraws;

    // Announce it.
    d.Draw_OddsTable();
    playSound(Sound::Rescue);
    d.Show_Msg(11);

    // A wild card coming next may be hinted at.
    if (Module_Animation::Notice) {
        const double r = platform::random().next();
        const int next = F_Retrigger ? RowCards[12] : RowCards[10];
        if (r < 0.4 && next >= 53)
            flashNotice(HN_Jokers + 1, 12, 11);
    }

    // A pause.
    wait(P_DealSpeed * 10LL + 60);

    // Which cards go is decided once, on the hand as it was evaluated:
    // natural cards outside the made hand; wild cards always stay.
    std::array<bool, 6> replace{};
    for (int p = 1; p <= 5; ++p)
        replace[p] = G[p] != 1 && cards[p] >= 1 && cards[p] <= 52;

    // All of them face down at once.
    for (int p = 1; p <= 5; ++p)
        if (replace[p])
            d.Show_Cardi(p - 1, 0);

    // The extra cards, upwards from 10 on a first bonus draw, downwards
    // from 12 on a retrigger (the trigger hands keep the two from meeting).
    int taken = 0;
    for (int p = 1; p <= 5 && taken < 3; ++p) {
        if (!replace[p])
            continue;
        const int old = cards[p];
        if (!F_Retrigger) {
            BonusDraw_Card[taken + 1] = old;
            cards[p] = RowCards[10 + taken];
        } else {
            BonusDraw_Card[3] = old;
            cards[p] = RowCards[12 - taken];
        }
        ++taken;
        wait(P_DealSpeed * 10LL + 20);
        d.A_iRotateCard(p - 1);
        d.A_iOpenCard(p - 1);
        d.A_iEraseCardCanvas(p - 1);
        Module_DoubleDown::Draw_SelectIndex(p - 1);
        d.Show_Cardi(p - 1, cards[p]);
        d.Show_SmallPipsi(p - 1, old, F_Retrigger ? 2 : 1);
        playSound(Sound::DealACard);
    }

    // The new hand and its win.
    Description_Or_Report();
    N_Win = priceHand();
    if ((gamekind == 9 || gamekind == 10) && HN_Jokers == 1)
        N_Win = multiplyCredits(N_Win, 2);
}

}  // namespace Module1
