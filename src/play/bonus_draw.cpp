// The extra draw of the bonus-draw games: every natural card outside the
// made hand is replaced by one of the three extra cards dealt with the hand,
// and the new hand is evaluated and priced again.

#include "play/detail/bonus_draw.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/detail/controller_state.h"
#include "play/detail/pacing.h"
#include "play/detail/pays.h"
#include "play/detail/sounds.h"
#include "play/hold_toggles.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/evaluator.h"
#include "rules/rules_state.h"

namespace Module1 {

void Play_BonusDraw()
{
    Table& t = table();
    const Settings& set = settings();
    const Rules& rs = rules();
    using namespace play;
    using namespace play::detail;
    ports::TableDisplay& d = ports::display();
    auto& cards = Module_Count::shared().D_Cards;

    ++controller().bonusDraws;

    // Announce it.
    d.Draw_OddsTable();
    playSound(ports::Sound::Rescue);
    d.Show_Msg(11);

    // A wild card coming next may be hinted at.
    if (Module_Animation::options().Notice) {
        const double r = platform::random().next();
        const int next = t.F_Retrigger ? rs.RowCards[12] : rs.RowCards[10];
        if (r < 0.4 && next >= 53)
            flashNotice(rs.HN_Jokers + 1, 12, 11);
    }

    // A pause.
    wait(set.P_DealSpeed * 10LL + 60);

    // Which cards go is decided once, on the hand as it was evaluated:
    // natural cards outside the made hand; wild cards always stay.
    std::array<bool, 6> replace{};
    for (int p = 1; p <= 5; ++p)
        replace[p] = rs.G[p] != 1 && cards[p] >= 1 && cards[p] <= 52;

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
        if (!t.F_Retrigger) {
            t.BonusDraw_Card[taken + 1] = old;
            cards[p] = rs.RowCards[10 + taken];
        } else {
            t.BonusDraw_Card[3] = old;
            cards[p] = rs.RowCards[12 - taken];
        }
        ++taken;
        wait(set.P_DealSpeed * 10LL + 20);
        d.A_iRotateCard(p - 1);
        d.A_iOpenCard(p - 1);
        d.A_iEraseCardCanvas(p - 1);
        Module_DoubleDown::Draw_SelectIndex(p - 1);
        d.Show_Cardi(p - 1, cards[p]);
        d.Show_SmallPipsi(p - 1, old, t.F_Retrigger ? 2 : 1);
        playSound(ports::Sound::DealACard);
    }

    // The new hand and its win.
    Description_Or_Report();
    t.N_Win = wildCardWin(priceHand(), WinAt::BonusDraw);
}

}  // namespace Module1
