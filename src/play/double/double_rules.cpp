// The double-or-nothing game's rule sets: one per deck (no wild card, one
// joker, two jokers, the four deuces), each with its table of special hands
// that pay a bonus on top of the round.

#include "play/double/double_rules.h"

#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "rules/rule_flags.h"
#include "rules/rules_state.h"

#include <initializer_list>

namespace Module_DoubleDown {

namespace {

constexpr int kRows = 10;  // row 10 is the row without a special hand

struct SpecialRow {
    int handName;
    int odds;
    std::initializer_list<int> codes;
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
                 {{10, 200, {10}}, {8, 100, {8}}, {40, 30, {18, 29}}, {28, 15, {26, 27}}, {6, 7, {6}},
                  {5, 4, {5}}, {4, 3, {4}}, {35, 2, {35}}, {34, 1, {3}}, {39, 0, {0, 1, 2}}});
}

void DD_Set_Rule_1J()
{
    installRules({"Uses 53 cards 1 deck", 1, false, rules::ThreeJA | rules::JokerRoyal},
                 {{10, 200, {10}}, {9, 100, {9}}, {13, 50, {13}}, {8, 25, {8}}, {7, 7, {7}},
                  {6, 4, {6}}, {5, 3, {5}}, {4, 2, {4}}, {35, 1, {35}}, {39, 0, {0, 3}}});
}

void DD_Set_Rule_2J()
{
    installRules({"Uses 54 cards 1 deck", 2, false, rules::ThreeJA | rules::JokerRoyal},
                 {{10, 200, {10}}, {9, 80, {9}}, {13, 40, {13}}, {8, 8, {8}}, {7, 5, {7}},
                  {6, 4, {6}}, {5, 2, {5}}, {4, 1, {4}}, {35, 1, {35}}, {39, 0, {0, 3}}});
}

void DD_Set_Rule_4J()
{
    installRules({"1d52c4w", 4, true, rules::JokerRoyal},
                 {{10, 200, {10}}, {59, 100, {59}}, {48, 25, {13}}, {9, 10, {9}}, {8, 5, {8}},
                  {7, 2, {7}}, {6, 2, {6}}, {5, 1, {5}}, {4, 1, {4}}, {39, 0, {0, 2, 3}}});
}
// clang-format on

void DD_Set_Rule()
{
    switch (Module1::rules().N_Jokers) {
    case 0: DD_Set_Rule_0J(); break;
    case 1:
        DD_Set_Rule_1J();
        play::display().showCard53AsCard54();
        break;
    case 2:
        DD_Set_Rule_2J();
        play::display().showCard53AsCard54();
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
