/*
 * Prices a promotion of the bonus-deal game and writes its result cells. promotionDeals counts the
 * deals a hand and joker condition cover from the three dealt-hand tables. promotionFigures turns
 * that count into returns per credit and intervals in games and minutes. promotionTexts and
 * promotionTotals write those figures in percent, cut to 12 characters. parsePromotion checks the
 * typed fields that make the Promotion.
 */
#include "tools/promotions.h"

#include "tools/number_text.h"

#include <cmath>

namespace tools {

namespace {

constexpr std::size_t kCut = 12;
constexpr double kLargestField = 1000000.0;

std::string minutesText(double minutes)
{
    // Rounded up, so 12.1 minutes reads "13 min". An infinite or undefined interval reads "-".
    const double whole = std::ceil(minutes);
    if (!std::isfinite(whole))
        return std::string(kNoFigure);
    return numberText(whole) + " min";
}

}  // namespace

int promotionDeals(int hand, int jokerCondition)
{
    // A hand outside the eleven of kPromotionHands covers no deals.
    if (hand < 0 || hand > 10)
        return 0;
    const int t0 = kDealtNoJoker[hand][0];
    const int t1 = kDealtOneJoker[hand][0];
    const int t2 = kDealtTwoJokers[hand][0];
    switch (jokerCondition) {
    // The one-joker count is taken twice here and in conditions 2 and 3, the two-joker count once.
    case 0: return t0 + 2 * t1 + t2;
    case 1: return t0;
    case 2: return 2 * t1 + t2;
    case 3: return 2 * t1;
    case 4: return t2;
    default: return 0;
    }
}

PromotionFigures promotionFigures(const Promotion& p)
{
    PromotionFigures f;
    // A count of 0 makes the games and minutes below infinite, so their cells read "-". With both
    // periods 0 the total return is undefined and reads "-" too.
    const double eligible = promotionDeals(p.hand, p.jokerCondition) * kEligiblePlays;
    f.offReturn = p.payoutOff * eligible / kAllDeals;
    f.onReturn = p.payoutOn * eligible / kAllDeals;
    const double periods = p.periodOff + p.periodOn;
    // Each level is weighted by its share of the cycle. For example, periods 3 and 1 give three
    // quarters of the Off return plus one quarter of the On return.
    f.totalReturn = (f.offReturn * p.periodOff) / periods + (f.onReturn * p.periodOn) / periods;
    f.games = kAllDeals / eligible;
    f.minutes = (kAllDeals / eligible) / kGamesPerMinute;
    f.cycleMinutes = (periods * kAllDeals / eligible) / kGamesPerMinute;
    return f;
}

std::array<std::string, 6> promotionTexts(const PromotionFigures& f)
{
    return {shortNumberText(100.0 * f.offReturn, kCut),
            shortNumberText(100.0 * f.onReturn, kCut),
            shortNumberText(100.0 * f.totalReturn, kCut),
            shortNumberText(f.games, kCut),
            minutesText(f.minutes),
            minutesText(f.cycleMinutes)};
}

std::array<std::string, 3> promotionTotals(double promotionsReturn, double originalReturn)
{
    return {shortNumberText(100.0 * promotionsReturn, kCut), shortNumberText(100.0 * originalReturn, kCut),
            shortNumberText(100.0 * (originalReturn + promotionsReturn), kCut)};
}

PromotionParse parsePromotion(int hand, int jokerCondition, const PromotionFields& fields, int row)
{
    struct Field {
        const std::string* text;
        const char* name;
        double* value;
    };
    Promotion p;
    p.hand = hand;
    p.jokerCondition = jokerCondition;
    // Each entry points at the member of p that it fills, so a good text is stored in place. The
    // first bad field, in this order, ends the parse.
    const Field list[] = {
        {&fields.payoutOff, "Off mode Payout", &p.payoutOff},
        {&fields.periodOff, "Off mode Period", &p.periodOff},
        {&fields.payoutOn, "On mode Payout", &p.payoutOn},
        {&fields.periodOn, "On mode Period", &p.periodOn},
    };
    for (const Field& f : list) {
        const std::optional<double> v = parseNumber(*f.text);
        // Both ends are allowed. A number outside them counts as no number.
        if (!v || *v < 0.0 || *v > kLargestField) {
            return {std::nullopt,
                    "Promotion " + std::to_string(row) + ", " + f.name + ": please enter a number from 0 to 1000000."};
        }
        *f.value = *v;
    }
    return {p, {}};
}

}  // namespace tools
