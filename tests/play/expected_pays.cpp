/*
 * Works out, apart from the table's own pricing path, what a played hand and a double-up round
 * should pay, so that play tests can compare. valueUnderGame classifies five cards under a game's
 * own rules inside FreshRules, which saves the table's global rule state and restores it
 * afterwards. expectedWin prices the drawn hand, applies the wild-card rules, any bonus draw and
 * the per-wild-card multipliers, and records the last inconsistency it finds in `fault` while
 * still returning a win. The double-up helpers pick one of four rule sets by the deck's wild-card
 * count, classify the hand with the reference classifier, and look up its odds.
 */
#include "expected_pays.h"

#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "rules/count_shared.h"
#include "rules/evaluator.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/hand_rank.h"
#include "rules/reference_classifier.h"
#include "rules/rule_flags.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace play_test {

namespace {

// The rule state of the table put aside while the cards are classified
// under the game's own rules in a fresh state, and put back afterwards.
class FreshRules {
public:
    // Copies the four pieces of global state by value in the initialiser list, before the body
    // clears them.
    explicit FreshRules(int kind)
        : rules_(Module1::rules()), shared_(Module_Count::shared()), doubleDown_(Module_DoubleDown::doubleDown()),
          ports_(play::ports::ports())
    {
        // Nothing is drawn meanwhile: the double-up rule set asks the
        // display for a card face.
        play::ports::ports().display = nullptr;
        Module1::rules() = {};
        Module_Count::shared() = {};
        game_ = rules::findGame(kind);
        // For an unknown kind, the rules stay cleared and valid() is false; the destructor still
        // restores everything.
        if (game_) {
            Module1::rules().gamekind = kind;
            rules::installRules(*game_);
        }
    }
    // doubleDown is restored even though it is never cleared, because installing the double-up
    // rules can change it.
    ~FreshRules()
    {
        Module1::rules() = rules_;
        Module_Count::shared() = shared_;
        Module_DoubleDown::doubleDown() = doubleDown_;
        play::ports::ports() = ports_;
    }
    // A copy would restore the saved state a second time.
    FreshRules(const FreshRules&) = delete;
    FreshRules& operator=(const FreshRules&) = delete;

    bool valid() const { return game_ != nullptr; }

    // D_Cards is indexed from 1, so cards[0..4] go to slots 1..5; Description then leaves the rank
    // code in HRank.
    int classify(const Five& cards)
    {
        for (int p = 0; p < 5; ++p)
            Module_Count::shared().D_Cards[static_cast<std::size_t>(p + 1)] = cards[static_cast<std::size_t>(p)];
        Module1::Description();
        return Module1::rules().HRank;
    }

private:
    Module1::Rules rules_;
    Module_Count::Shared shared_;
    Module_DoubleDown::DoubleDown doubleDown_;
    play::ports::Ports ports_;
    const rules::GameRecord* game_ = nullptr;
};

// Multiplies in long long before clamping, so 2000000000 × 2 gives INT_MAX instead of overflowing.
int times(int credits, int factor) { return creditsOf(static_cast<long long>(credits) * factor); }

bool holds(const Five& cards, int code)
{
    for (int c : cards)
        if (c == code)
            return true;
    return false;
}

// The win of the game's record beyond the pay table, as the table applies
// it where the hand was priced.
enum class PricedAt { Draw, BonusDraw, AutomaticGame };

int withWildCardRule(const rules::GameRecord& game, int win, const GameValue& v, const Five& cards, PricedAt at,
                     bool* standIn)
{
    const int multiplier = game.jPayMulti[0];
    if (game.wildWin == rules::WildWin::JokerMultiplied && v.wildCards == 1)
        return times(win, multiplier);
    if (at == PricedAt::Draw && game.wildWin == rules::WildWin::FirstJokerDoubles && v.wildCards > 0
        && holds(cards, 53))
        return times(win, 2);
    if (at == PricedAt::AutomaticGame && game.standInMultiplier && v.wildCards == 1) {
        *standIn = true;
        return times(win, multiplier);
    }
    return win;
}

}  // namespace

// Clamps to the int range; for example 3000000000 gives 2147483647.
int creditsOf(long long value)
{
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

// Bounds are checked before the cast because converting an out-of-range double to int is
// undefined. NaN gives 0, and truncation goes toward zero, so 2.9 gives 2 and -2.9 gives -2.
int creditsOf(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}

// Labels 0..8 index the table, so label 5 gives 10. Any other label gives 0, which expectedWin
// treats as no multiplier drawn.
int factorOfLabel(int label)
{
    constexpr int factors[] = {1, 2, 3, 4, 5, 10, 20, 30, 50};
    return label >= 0 && label <= 8 ? factors[label] : 0;
}

// Returns a default GameValue for an unknown game.
GameValue valueUnderGame(int kind, const Five& cards)
{
    FreshRules fresh(kind);
    GameValue v;
    if (!fresh.valid())
        return v;
    v.code = fresh.classify(cards);
    // The rules are read while `fresh` is still alive, because its destructor puts back the
    // table's own rules.
    const Module1::Rules& r = Module1::rules();
    v.wildCards = r.HN_Jokers;
    // If InvRH has no row in 1..N_HandswithReturn for the code, the row stays N_HandswithReturn,
    // and its RHO entry is the pay.
    v.row = r.N_HandswithReturn;
    if (v.code >= 0 && v.code < static_cast<int>(r.InvRH.size())) {
        const int row = r.InvRH[static_cast<std::size_t>(v.code)];
        if (row >= 1 && row <= r.N_HandswithReturn)
            v.row = row;
    }
    v.pay = r.RHO[static_cast<std::size_t>(v.row)];
    return v;
}

namespace {

// The four double-or-nothing rule sets: the rule flags each one switches on
// and its special-odds table (hand-rank code and odds; every other code has
// odds 0), chosen by the wild cards of the game's deck.
struct OddsRow {
    int code;
    int odds;
};

struct DoubleUpRules {
    int wildCards;
    std::uint32_t flags;
    bool deucesWild;
    std::vector<OddsRow> odds;
};

const std::vector<DoubleUpRules>& doubleUpRules()
{
    using namespace rules;
    namespace hr = hand_rank;
    // Sets exist only for 0, 1, 2 and 4 wild cards. A game with any other count finds none, so its
    // code is -1 and its odds are 0.
    static const std::vector<DoubleUpRules> sets = {
        {0,
         ThreeJA | BonusQuads,
         false,
         {{hr::RoyalFlush, 200},
          {hr::StraightFlush, 100},
          {hr::FourAces, 30},
          {hr::FourJacksToKings, 30},
          {hr::Four2sTo4s, 15},
          {hr::Four5sTo10s, 15},
          {hr::FullHouse, 7},
          {hr::Flush, 4},
          {hr::Straight, 3},
          {hr::ThreeJacksToAces, 2},
          {hr::ThreeOfAKind, 1}}},
        {1,
         ThreeJA | JokerRoyal,
         false,
         {{hr::RoyalFlush, 200},
          {hr::FiveOfAKind, 100},
          {hr::WildRoyalFlush, 50},
          {hr::StraightFlush, 25},
          {hr::FourOfAKind, 7},
          {hr::FullHouse, 4},
          {hr::Flush, 3},
          {hr::Straight, 2},
          {hr::ThreeJacksToAces, 1}}},
        {2,
         ThreeJA | JokerRoyal,
         false,
         {{hr::RoyalFlush, 200},
          {hr::FiveOfAKind, 80},
          {hr::WildRoyalFlush, 40},
          {hr::StraightFlush, 8},
          {hr::FourOfAKind, 5},
          {hr::FullHouse, 4},
          {hr::Flush, 2},
          {hr::Straight, 1},
          {hr::ThreeJacksToAces, 1}}},
        {4,
         JokerRoyal,
         true,
         {{hr::RoyalFlush, 200},
          {hr::FourWildDeuces, 100},
          {hr::WildRoyalFlush, 25},
          {hr::FiveOfAKind, 10},
          {hr::StraightFlush, 5},
          {hr::FourOfAKind, 2},
          {hr::FullHouse, 2},
          {hr::Flush, 1},
          {hr::Straight, 1}}},
    };
    return sets;
}

const DoubleUpRules* doubleUpRulesOf(const rules::GameRecord& game)
{
    for (const DoubleUpRules& set : doubleUpRules())
        if (set.wildCards == game.jokers)
            return &set;
    return nullptr;
}

// The game's own classification flags, which every rule set keeps.
constexpr std::uint32_t kKeptFlags = rules::QuadsDetail | rules::AcesandEights | rules::WheelStrFlush
                                     | rules::TwoPairwJB | rules::Ranked3K | rules::QualifiedFH;

}  // namespace

// Uses the reference classifier, not the table's own. The flags are the set's flags plus only
// those game flags found in kKeptFlags, so a game's TwoPairwJB survives while its other flags are
// dropped.
int doubleUpCode(int kind, const Five& cards)
{
    const rules::GameRecord* game = rules::findGame(kind);
    const DoubleUpRules* set = game ? doubleUpRulesOf(*game) : nullptr;
    if (!set)
        return -1;
    reference::Rules ref = reference::rulesOf(*game);
    ref.flags = set->flags | (game->flags.mask() & kKeptFlags);
    ref.deucesWild = set->deucesWild;
    return reference::classify(cards, ref);
}

int doubleUpOdds(int kind, const Five& cards)
{
    const rules::GameRecord* game = rules::findGame(kind);
    const DoubleUpRules* set = game ? doubleUpRulesOf(*game) : nullptr;
    if (!set)
        return 0;
    // Any code missing from the set's list, including -1, pays odds 0.
    const int code = doubleUpCode(kind, cards);
    for (const OddsRow& row : set->odds)
        if (row.code == code)
            return row.odds;
    return 0;
}

// Codes run from 1 to 52 plus the joker count, with rank (card-1)%13+1, so card 15 has rank 2. The
// deck drops rank 3 with no jokers, ranks 2 and 3 with four, and rank 2 otherwise.
bool dealerDeckHolds(int kind, int card)
{
    const rules::GameRecord* game = rules::findGame(kind);
    if (!game || card < 1 || card > 52 + game->jokers)
        return false;
    if (card > 52)  // the wild cards: the joker of a one-joker deck stays out
        return game->jokers != 1;
    const int rank = (card - 1) % 13 + 1;
    switch (game->jokers) {
    case 0: return rank != 3;
    case 4: return rank != 2 && rank != 3;
    default: return rank != 2;
    }
}

int expectedWin(const PlayedHand& hand, std::string& fault)
{
    const rules::GameRecord* game = rules::findGame(hand.kind);
    if (!game) {
        fault = "no such game";
        return 0;
    }

    // The hand the draw made, priced as the game prices it there.
    const bool automatic = hand.by == PlayedBy::AutomaticGame;
    const GameValue drawn = valueUnderGame(hand.kind, hand.drawn);
    // Pay times wager, truncated to whole credits.
    const int plain = creditsOf(static_cast<double>(hand.wager) * drawn.pay);
    bool standIn = false;
    int win = withWildCardRule(*game, plain, drawn, hand.drawn, automatic ? PricedAt::AutomaticGame : PricedAt::Draw,
                               &standIn);

    // An automatic game shows (and finishes with its extra draws and
    // multipliers) only a game worth showing; the others are paid as drawn.
    const bool shown = !automatic || (win >= 1 && (!hand.veryFast || drawn.row <= hand.duringVeryFast + 1));
    if (!shown) {
        if (hand.final != hand.drawn)
            fault = "a game that was not shown changed its cards after the draw";
        return win;
    }

    // A bonus draw replaces cards of the drawn hand by the extra cards.
    GameValue final = drawn;
    const bool bonus = hand.final != hand.drawn;
    if (bonus) {
        if (!game->has(rules::BonusDraw) && !game->has(rules::KickerBonusDraw))
            fault = "the cards changed after the draw in a game without a bonus draw";
        for (int p = 0; p < 5; ++p) {
            const int c = hand.final[static_cast<std::size_t>(p)];
            // Each position that changed must hold one of the bonus cards.
            const bool extra = std::find(hand.bonusCards.begin(), hand.bonusCards.end(), c) != hand.bonusCards.end();
            if (c != hand.drawn[static_cast<std::size_t>(p)] && !extra)
                fault = "a card at position " + std::to_string(p) + " came from neither the draw nor the bonus cards";
        }
        final = valueUnderGame(hand.kind, hand.final);
        // Priced at BonusDraw, so only JokerMultiplied can still apply.
        win = withWildCardRule(*game, creditsOf(static_cast<double>(hand.wager) * final.pay), final, hand.final,
                               PricedAt::BonusDraw, &standIn);
    }

    // Each wild card of a multi-times game draws a multiplier, shown on it.
    if (game->has(rules::JokerMultiTimes) && !game->deucesWild && final.wildCards > 0) {
        if (standIn && !bonus)
            win = plain;
        for (int p = 0; p < 5; ++p) {
            // Only codes above 52, the wild cards, carry a multiplier label.
            if (hand.final[static_cast<std::size_t>(p)] <= 52)
                continue;
            const int factor = factorOfLabel(hand.labels[static_cast<std::size_t>(p)]);
            if (factor == 0) {
                fault = "no multiplier was drawn for the wild card at position " + std::to_string(p);
                return win;
            }
            // For example, a win of 10 with two wild cards labelled 1 and 5 becomes 10 × 2 × 10 =
            // 200.
            win = times(win, factor);
        }
    }
    return win;
}

// Aces rank 14 and wild cards 15. Lower than the dealer pays stake × odds, a tie adds one stake,
// and higher adds two. With stake 5 and odds 2, the round pays 10, 15 or 20.
int expectedRoundWin(int kind, int stake, int dealerCard, int pickedCard, const Five& five)
{
    auto rank = [](int code) {
        if (code > 52)
            return 15;
        const int r = (code - 1) % 13 + 1;
        return r == 1 ? 14 : r;
    };
    const long long odds = doubleUpOdds(kind, five);
    // Widened so that stake × odds cannot overflow before creditsOf clamps it.
    const long long s = stake;
    const int dealer = rank(dealerCard);
    const int player = rank(pickedCard);
    if (player < dealer)
        return creditsOf(s * odds);
    if (player == dealer)
        return creditsOf(s + s * odds);
    return creditsOf(2 * s + s * odds);
}

}  // namespace play_test
