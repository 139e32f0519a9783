#pragma once

// The promotions calculator: the return and the frequency of up to two
// extra pays for chosen dealt hands of the bonus-deal game, each paid at an
// "Off" and an "On" level that take turns by period.

#include "tools/bonus_deal.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Hands a promotion can pay for: index 0 "None", then statistics rows 1..10.
inline constexpr std::array<std::string_view, 11> kPromotionHands{
    "None",  "FIVE OF A KIND", "ROYAL FLUSH",     "STRAIGHT FLUSH", "FOUR OF A KIND", "FULL HOUSE",
    "FLUSH", "STRAIGHT",       "THREE OF A KIND", "TWO PAIR",       "JOKER ALONE",
};
inline constexpr std::array<std::string_view, 5> kJokerConditions{
    "All", "w/o Joker Only", "w/ Joker Only", "w/1 Joker Only", "w/2 Jokers Only",
};
inline constexpr std::array<std::string_view, 8> kRankFilters{
    "All",      "A's, 2's-10's Only", "2-10's Only",        "J's-K's Only",
    "7's Only", "Jacks Only",         "Black Colored Only", "Red Colored Only",
};

// No promotion is paid on the deal that starts a Bonus Game nor during it,
// but its last play is: the hands of deals that are no bonus deal, plus one
// eligible play for each of the 56,022 bonus deals.
inline constexpr double kEligiblePlays = 1.0177144103892162;  // 3,218,532 / 3,162,510
inline constexpr double kGamesPerMinute = 10.0;               // 600 games an hour

struct Promotion {
    int hand = 0;            // index into kPromotionHands
    int jokerCondition = 0;  // index into kJokerConditions
    double payoutOff = 0.0;
    double periodOff = 0.0;
    double payoutOn = 0.0;
    double periodOn = 0.0;
};

// Deals without a bonus deal whose five cards make the hand under the joker
// condition, among all deals.
int promotionDeals(int hand, int jokerCondition);

struct PromotionFigures {
    double offReturn = 0.0;  // per credit
    double onReturn = 0.0;
    double totalReturn = 0.0;   // the two weighted by their periods
    double games = 0.0;         // games between two occurrences
    double minutes = 0.0;       // the same in minutes, not rounded
    double cycleMinutes = 0.0;  // one Off and On cycle, not rounded
};
PromotionFigures promotionFigures(const Promotion& p);

// The six result cells of a promotion row: the three returns in percent,
// the interval in games, and the interval and the cycle in whole minutes.
std::array<std::string, 6> promotionTexts(const PromotionFigures& f);

// "Promotions Total", "Original Game Total" and "Grand Total", in percent.
std::array<std::string, 3> promotionTotals(double promotionsReturn, double originalReturn);

// The four fields of a promotion row as typed: each must be a number; the
// payouts are pays (0 .. 1,000,000), the periods counts (0 .. 1,000,000).
// The message names the first field that is not.
struct PromotionFields {
    std::string payoutOff, periodOff, payoutOn, periodOn;
};
struct PromotionParse {
    std::optional<Promotion> promotion;
    std::string message;
};
PromotionParse parsePromotion(int hand, int jokerCondition, const PromotionFields& fields, int row);

}  // namespace tools
