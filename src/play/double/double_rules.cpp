// The double-or-nothing game's rule sets: one per deck (no wild card, one
// joker, two jokers, the four deuces), each with its table of special hands
// that pay a bonus on top of the round.

#include "play/double/double_rules.h"

#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "rules/hand_rank.h"
#include "rules/rule_flags.h"
#include "rules/rules_state.h"

#include <initializer_list>

namespace Module_DoubleDown {

namespace {

namespace hand_rank = rules::hand_rank;

constexpr int kRows = 10;  // row 10 is the row without a special hand

struct SpecialRow {
    int handName;
    int odds;
    std::initializer_list<rules::HandRank> codes;
};

// A rule set's deck, and the values of the ten rule flags it decides. The
// other flags keep the game's values, and the five cards are classified
// under them too.
struct DeckRules {
    const char* title;
    int jokers;
    bool deucesWild;
    rules::RuleFlags flags;
};

void storeDecidedFlags(rules::RuleFlags& state, const rules::RuleFlags& decided)
{
    state.F_ThreeJA = decided.F_ThreeJA;
    state.F_BonusQuads = decided.F_BonusQuads;
    state.F_JokerRoyal = decided.F_JokerRoyal;
    state.F_JacksorBetter = decided.F_JacksorBetter;
    state.F_KingsorBetter = decided.F_KingsorBetter;
    state.F_JokerAnything = decided.F_JokerAnything;
    state.F_HighKicker = decided.F_HighKicker;
    state.F_LowKicker = decided.F_LowKicker;
    state.F_BonusDeuces = decided.F_BonusDeuces;
    state.F_NaturalStrFlush = decided.F_NaturalStrFlush;
}

void installRules(const DeckRules& deck, std::initializer_list<SpecialRow> rows)
{
    Module1::Rules& rs = Module1::rules();
    DoubleDown& dd = doubleDown();
    rs.Rule_Name = deck.title;
    rs.N_Suits = 1;
    rs.N_Jokers = deck.jokers;
    rs.R_DucesWild = deck.deucesWild;
    rs.R_SevensWild = false;
    storeDecidedFlags(rs, deck.flags);
    rs.N_HandswithReturn = kRows;

    // Every code the evaluator can give has a row: the row without a
    // special hand unless the table lists it.
    dd.DD_InvRH.fill(kRows);
    int r = 0;
    for (const SpecialRow& row : rows) {
        ++r;
        dd.DD_RH[r] = row.handName;
        dd.DD_RHO[r] = row.odds;
        for (int code : row.codes)
            dd.DD_InvRH[code] = r;
    }
}

}  // namespace

// clang-format off
// Four aces and four jacks to kings share a row here, with a name of its own
// (hand-name index 40): index 33 names the pay tables' four aces with a low
// kicker.
void DD_Set_Rule_0J()
{
    installRules({"Uses 52 cards 1 deck", 0, false, rules::ThreeJA | rules::BonusQuads},
                 {{10, 200, {hand_rank::RoyalFlush}},
                  {8, 100, {hand_rank::StraightFlush}},
                  {40, 30, {hand_rank::FourAces, hand_rank::FourJacksToKings}},
                  {28, 15, {hand_rank::Four2sTo4s, hand_rank::Four5sTo10s}},
                  {6, 7, {hand_rank::FullHouse}},
                  {5, 4, {hand_rank::Flush}},
                  {4, 3, {hand_rank::Straight}},
                  {35, 2, {hand_rank::ThreeJacksToAces}},
                  {34, 1, {hand_rank::ThreeOfAKind}},
                  {39, 0, {hand_rank::Nothing, hand_rank::LowPair, hand_rank::TwoPair}}});
}

void DD_Set_Rule_1J()
{
    installRules({"Uses 53 cards 1 deck", 1, false, rules::ThreeJA | rules::JokerRoyal},
                 {{10, 200, {hand_rank::RoyalFlush}},
                  {9, 100, {hand_rank::FiveOfAKind}},
                  {13, 50, {hand_rank::WildRoyalFlush}},
                  {8, 25, {hand_rank::StraightFlush}},
                  {7, 7, {hand_rank::FourOfAKind}},
                  {6, 4, {hand_rank::FullHouse}},
                  {5, 3, {hand_rank::Flush}},
                  {4, 2, {hand_rank::Straight}},
                  {35, 1, {hand_rank::ThreeJacksToAces}},
                  {39, 0, {hand_rank::Nothing, hand_rank::ThreeOfAKind}}});
}

void DD_Set_Rule_2J()
{
    installRules({"Uses 54 cards 1 deck", 2, false, rules::ThreeJA | rules::JokerRoyal},
                 {{10, 200, {hand_rank::RoyalFlush}},
                  {9, 80, {hand_rank::FiveOfAKind}},
                  {13, 40, {hand_rank::WildRoyalFlush}},
                  {8, 8, {hand_rank::StraightFlush}},
                  {7, 5, {hand_rank::FourOfAKind}},
                  {6, 4, {hand_rank::FullHouse}},
                  {5, 2, {hand_rank::Flush}},
                  {4, 1, {hand_rank::Straight}},
                  {35, 1, {hand_rank::ThreeJacksToAces}},
                  {39, 0, {hand_rank::Nothing, hand_rank::ThreeOfAKind}}});
}

void DD_Set_Rule_4J()
{
    installRules({"1d52c4w", 4, true, rules::JokerRoyal},
                 {{10, 200, {hand_rank::RoyalFlush}},
                  {59, 100, {hand_rank::FourWildDeuces}},
                  {48, 25, {hand_rank::WildRoyalFlush}},
                  {9, 10, {hand_rank::FiveOfAKind}},
                  {8, 5, {hand_rank::StraightFlush}},
                  {7, 2, {hand_rank::FourOfAKind}},
                  {6, 2, {hand_rank::FullHouse}},
                  {5, 1, {hand_rank::Flush}},
                  {4, 1, {hand_rank::Straight}},
                  {39, 0, {hand_rank::Nothing, hand_rank::TwoPair, hand_rank::ThreeOfAKind}}});
}
// clang-format on

void DD_Set_Rule()
{
    switch (Module1::rules().N_Jokers) {
    case 0: DD_Set_Rule_0J(); break;
    case 1:
        DD_Set_Rule_1J();
        play::ports::display().showCard53AsCard54();
        break;
    case 2:
        DD_Set_Rule_2J();
        play::ports::display().showCard53AsCard54();
        break;
    case 4: DD_Set_Rule_4J(); break;
    default: break;
    }
}

int DD_Odds(int code)
{
    DoubleDown& dd = doubleDown();
    if (code < 0 || code >= static_cast<int>(dd.DD_InvRH.size()))
        return 0;
    const int row = dd.DD_InvRH[code];
    if (row < 0 || row >= static_cast<int>(dd.DD_RHO.size()))
        return 0;
    return dd.DD_RHO[row];
}

int DD_Rank(int code)
{
    const int suit = (code + 12) / 13;
    const int rank = code - 13 * (suit - 1);
    if (suit >= 5)
        return 15;
    if (rank == 1)
        return 14;
    return rank;
}

}  // namespace Module_DoubleDown
