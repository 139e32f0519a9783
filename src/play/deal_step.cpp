// The deal: thirteen cards at once (five dealt, five replacements, three for
// a bonus draw), the engine's analysis of the dealt five, the hard-hand
// re-deals, and the reveal of the five cards with its teasers.

#include "play/detail/deal_step.h"

#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/detail/controller_state.h"
#include "play/detail/pacing.h"
#include "play/detail/pays.h"
#include "play/detail/sounds.h"
#include "play/hold_toggles.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/deal.h"
#include "rules/evaluator.h"
#include "rules/rules_state.h"
#include "rules/teasers.h"

#include <algorithm>
#include <array>

using namespace play::ports;

namespace play::detail {

namespace {

// The hard-hand deal mode keeps dealing while the best hold is clearly
// better than the runner-up, up to this many deals.
constexpr int kMaxHardHandDeals = 100;
constexpr double kHardHandGap = 0.1;

// What the first three and four cards of H_cards promise, for the reveal's
// teasers.
void classifyPartials()
{
    Module1::Rules& rs = Module1::rules();
    const std::array<int, 5> cards = {rs.H_cards[1], rs.H_cards[2], rs.H_cards[3], rs.H_cards[4], rs.H_cards[5]};
    rs.HRank_3 = Module1::threeCardCode(cards);
    rs.HRank_4 = Module1::fourCardCode(cards);
}

}  // namespace

void dealUntilHard(DealtEvaluation evaluation)
{
    Module1::Rules& rs = Module1::rules();
    Controller& ctl = controller();
    const Module_Count::Engine& e = tableEngine();
    const bool eligible = isTutorEligible();
    int deals = 0;
    double gap = 0.0;
    do {
        ++deals;
        // The five dealt cards first: the decision table starts fetching
        // their entry while the other eight are drawn.
        Module1::beginDeal13();
        for (int p = 0; p < 5; ++p) {
            Module_Count::shared().D_Cards[p + 1] = rs.RowCards[p];
            rs.H_cards[p + 1] = rs.RowCards[p];
        }
        if (eligible)
            prepareDealtOnTable();
        Module1::finishDeal13();
        if (evaluation == DealtEvaluation::Now)
            Module1::Description_Or_Report();
        gap = 0.0;
        ctl.handAnalysed = false;
        if (eligible) {
            analyseDealtOnTable();
            ctl.handAnalysed = e.C_Analysed;
            if (ctl.handAnalysed && Module1::settings().F_DealMode) {
                // The returns of a decision from the decision table.
                tableDecisions().settle();
                gap = e.C_EV[e.maxEVstrategy] - e.C_EV[e.max2EVstrategy];
            }
        }
        yield();
    } while (Module1::settings().F_DealMode && gap > kHardHandGap && deals < kMaxHardHandDeals);
}

void showBacks()
{
    TableDisplay& d = display();
    d.Deal_5BackCards();
    for (int i = 0; i < 5; ++i) {
        d.A_iEraseCardCanvas(i);
        yield();
    }
}

void revealDealtHand(const DealtHand& hand, Variant variant)
{
    Module1::Table& t = Module1::table();
    const Module_Animation::Options& anim = Module_Animation::options();
    TableDisplay& d = display();

    // The wild-card notice.
    if (anim.Notice && hand.noticeWildCards >= 1 && platform::random().next() < hand.noticeWildCards * 2.0 / 10.0)
        flashNotice(hand.noticeWildCards + 1, 6, 1);

    // The cards, teased by what was dealt.
    wait(5);
    DealTeaserState teasers;
    for (int i = 0; i < 5; ++i) {
        if (!commandHeld())
            wait(Module1::settings().P_DealSpeed * 3LL + 3);
        if (anim.Animation) {
            if (anim.Notice && i == 3)
                fourthCardTeaser(i, hand.rank3, hand.rank, teasers);
            if (anim.Notice && i == 4)
                fifthCardTeaser(i, hand.rank4, hand.rank, teasers, variant);
            d.A_iOpenCard(i);
            d.A_iEraseCardCanvas(i);
        }
        d.Show_Cardi(i, hand.cards[i]);
        playSound(Sound::DealACard);
        yield();
    }

    // A dealt hand that already pays.
    const double pay = payOf(hand.rank);
    if (pay >= 1.0) {
        Module1::rules().HRank = hand.rank;
        d.Draw_WinTable();
        t.F_pathand = true;
        playSound(pay >= 8.0 ? Sound::Syarapon : Sound::Pipipi);
    }
}

void dealStep()
{
    const Module1::Rules& rs = Module1::rules();

    // Deal until the hand is hard enough (or at once in random mode).
    dealUntilHard();
    classifyPartials();

    // The hand's texts and hold pictures, for the tutor's displays.
    describeOnTable();

    std::array<int, 5> cards{};
    std::copy_n(Module_Count::shared().D_Cards.begin() + 1, 5, cards.begin());
    revealDealtHand({cards, rs.HRank, rs.HRank_3, rs.HRank_4, rs.HN_Jokers}, Variant::Interactive);

    // Over to the hold phase.
    display().Draw_Instruction();
    Module_DoubleDown::B_SelectEnable();
    Module_DoubleDown::Draw_SelectIndex_All();
    Module1::table().GameStatus = Module1::game_status::Dealt;
    tutor().Draw_StatStrategy();
}

}  // namespace play::detail
