// The deal: thirteen cards at once (five dealt, five replacements, three for
// a bonus draw), the engine's analysis of the dealt five, the hard-hand
// re-deals, and the reveal of the five cards with its teasers.

#include "engine/analysis_cache.h"
#include "engine/engine.h"
#include "play/game_controls.h"
#include "play/hold_toggles.h"
#include "play/internal.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "platform/services.h"
#include "rules/deal.h"
#include "rules/evaluator.h"
#include "rules/teasers.h"
#include "rules/module1.h"

namespace play::detail {

namespace {

// The hard-hand deal mode keeps dealing while the best hold is clearly
// better than the runner-up, up to this many deals.
constexpr int kMaxHardHandDeals = 100;
constexpr double kHardHandGap = 0.1;

}  // namespace

void dealUntilHard()
{
    using namespace Module1;
    const bool eligible = isTutorEligible();
    int deals = 0;
    double gap = 0.0;
    do {
        ++deals;
        Generate_13Cards();
        for (int p = 0; p < 5; ++p) {
            Module_Count::D_Cards[p + 1] = RowCards[p];
            H_cards[p + 1] = RowCards[p];
        }
        if (eligible)
            engine::prepareDealtHand();
        Description_Or_Report();
        gap = 0.0;
        handAnalysed = false;
        if (eligible) {
            engine::analyseDealtHand();
            handAnalysed = Module_Count::C_Analysed;
            if (handAnalysed)
                gap = Module_Count::C_EV[Module_Count::maxEVstrategy] - Module_Count::C_EV[Module_Count::max2EVstrategy];
        }
        yield();
    } while (F_DealMode && gap > kHardHandGap && deals < kMaxHardHandDeals);
}

void classifyPartials()
{
    const int wildCards = Module1::HN_Jokers;
    Module1::Description_3();
    Module1::Description_4();
    Module1::HN_Jokers = wildCards;
}

void dealStep()
{
    using namespace Module1;
    TableDisplay& d = display();

    // Deal until the hand is hard enough (or at once in random mode).
    dealUntilHard();
    classifyPartials();

    // The hand's texts and hold pictures, for the tutor's displays.
    Module_Count::Textize_5Cards();
    Module_Count::Generate_Index();
    // The wild-card notice.
    if (Module_Animation::Notice && HN_Jokers >= 1
        && platform::random().next() < HN_Jokers * 2.0 / 10.0)
        flashNotice(HN_Jokers + 1, 6, 1);

    // The reveal.
    wait(5);
    DealTeaserState teasers;
    for (int i = 0; i < 5; ++i) {
        if (!commandHeld())
            wait(P_DealSpeed * 3LL + 3);
        if (Module_Animation::Animation) {
            if (Module_Animation::Notice && i == 3)
                fourthCardTeaser(i, HRank_3, HRank, teasers);
            if (Module_Animation::Notice && i == 4)
                fifthCardTeaser(i, HRank_4, HRank, teasers, Variant::Interactive);
            d.A_iOpenCard(i);
            d.A_iEraseCardCanvas(i);
        }
        d.Show_Cardi(i, Module_Count::D_Cards[i + 1]);
        playSound(Sound::DealACard);
        yield();
    }

    // A dealt hand that already pays.
    const double pay = payOf(HRank);
    if (pay >= 1.0) {
        d.Draw_WinTable();
        F_pathand = true;
        playSound(pay >= 8.0 ? Sound::Syarapon : Sound::Pipipi);
    }

    // Over to the hold phase.
    d.Draw_Instruction();
    Module_DoubleDown::B_SelectEnable();
    Module_DoubleDown::Draw_SelectIndex_All();
    GameStatus = 2;
    tutor().Draw_StatStrategy();
}

}  // namespace play::detail
