/*
 * Checks one promotion's figures: deal counts by hand and joker condition, the off, on and
 * period-weighted returns with their six texts, the totals line, and the parsing of the four text
 * fields, read in the order off payout, off period, on payout, on period.
 */
#include "tools/promotions.h"

#include "tools/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tools::Promotion;

// Maps a text that does not parse to -1, so a bad text fails the EXPECT_NEAR checks instead of
// throwing.
double valueOf(const std::string& text) { return tools::parseNumber(text).value_or(-1.0); }

TEST(Promotions, DealsByJokerCondition)
{
    // FOUR OF A KIND: 480 deals without a joker, 2 x 2,400 with one, 3,720 with both.
    EXPECT_EQ(tools::promotionDeals(4, 0), 9000);
    EXPECT_EQ(tools::promotionDeals(4, 1), 480);
    // Condition 2 counts both joker cases, 4,800 + 3,720 = 8,520, and condition 0 all three, 480 +
    // 4,800 + 3,720 = 9,000.
    EXPECT_EQ(tools::promotionDeals(4, 2), 8520);
    EXPECT_EQ(tools::promotionDeals(4, 3), 4800);
    EXPECT_EQ(tools::promotionDeals(4, 4), 3720);
    // Hands that the joker condition rules out count nothing, like "None".
    EXPECT_EQ(tools::promotionDeals(9, 2), 0);
    EXPECT_EQ(tools::promotionDeals(1, 1), 0);
    EXPECT_EQ(tools::promotionDeals(10, 1), 0);
    EXPECT_EQ(tools::promotionDeals(0, 0), 0);
    // A joker condition outside 0 to 4 also counts nothing.
    EXPECT_EQ(tools::promotionDeals(4, 7), 0);
}

TEST(Promotions, FourOfAKindAtTheFirstRowsFields)
{
    const tools::PromotionFigures f = tools::promotionFigures(Promotion{4, 0, 10, 4, 50, 1});
    EXPECT_NEAR(9000 * tools::kEligiblePlays, 9159.4297, 1e-4);
    EXPECT_NEAR(f.offReturn * 100, 2.89625, 1e-5);
    EXPECT_NEAR(f.onReturn * 100, 14.48127, 1e-5);
    // Weighted by the periods: (4 x 2.89625 + 14.48127) / 5 = 5.21326; the on return is five times
    // the off one, as is its payout.
    EXPECT_NEAR(f.totalReturn * 100, 5.21326, 1e-5);  // weights 4 and 1
    EXPECT_NEAR(f.games, 345.27, 1e-2);
    const auto texts = tools::promotionTexts(f);
    EXPECT_EQ(texts[0].size(), 12u);
    EXPECT_NEAR(valueOf(texts[0]), 2.89625, 1e-5);
    EXPECT_EQ(texts[4], "35 min");
    EXPECT_EQ(texts[5], "173 min");  // five intervals
}

TEST(Promotions, RoyalFlushAtTheSecondRowsFields)
{
    const tools::PromotionFigures f = tools::promotionFigures(Promotion{2, 0, 500, 1, 0, 0});
    EXPECT_EQ(tools::promotionDeals(2, 0), 60);
    EXPECT_NEAR(f.offReturn * 100, 0.96542, 1e-5);
    EXPECT_EQ(f.onReturn, 0.0);
    EXPECT_NEAR(f.totalReturn * 100, 0.96542, 1e-5);
    EXPECT_NEAR(f.games, 51791.05, 1e-2);
    const auto texts = tools::promotionTexts(f);
    EXPECT_EQ(texts[1], "0");
    EXPECT_EQ(texts[4], "5180 min");
    EXPECT_EQ(texts[5], "5180 min");
}

TEST(Promotions, NoHandAndNoPeriodsShowNoFigure)
{
    const auto none = tools::promotionTexts(tools::promotionFigures(Promotion{0, 0, 10, 4, 50, 1}));
    EXPECT_EQ(none[0], "0");
    EXPECT_EQ(none[1], "0");
    EXPECT_EQ(none[2], "0");
    EXPECT_EQ(none[3], "-");  // a hand that never comes has no interval
    EXPECT_EQ(none[4], "-");
    EXPECT_EQ(none[5], "-");

    // With both periods zero the weighted return has no weight, so its text is a dash.
    const auto idle = tools::promotionTexts(tools::promotionFigures(Promotion{4, 0, 10, 0, 50, 0}));
    EXPECT_EQ(idle[2], "-");  // neither mode ever runs
    EXPECT_EQ(idle[5], "0 min");
}

TEST(Promotions, Totals)
{
    const auto t = tools::promotionTotals(0.0521326, 0.8);
    EXPECT_EQ(t[0], "5.21326");
    EXPECT_EQ(t[1], "80");
    // The second text is the base return in percent and the third is the sum 5.21326 + 80; a NaN
    // return leaves the first and third as dashes.
    EXPECT_EQ(t[2], "85.21326");
    const auto undefined = tools::promotionTotals(std::nan(""), 0.8);
    EXPECT_EQ(undefined[0], "-");
    EXPECT_EQ(undefined[2], "-");
}

TEST(Promotions, FieldsAreNumbersInRange)
{
    // Fields are trimmed and may be decimal; the last argument numbers the promotion in the error
    // message.
    const auto ok = tools::parsePromotion(4, 0, {"10", " 4 ", "50.5", "1"}, 1);
    ASSERT_TRUE(ok.promotion);
    EXPECT_EQ(ok.promotion->payoutOn, 50.5);
    EXPECT_EQ(ok.promotion->periodOff, 4.0);

    const auto bad = tools::parsePromotion(4, 0, {"10", "four", "50", "1"}, 2);
    EXPECT_FALSE(bad.promotion);
    EXPECT_EQ(bad.message, "Promotion 2, Off mode Period: please enter a number from 0 to 1000000.");
    EXPECT_FALSE(tools::parsePromotion(4, 0, {"-1", "4", "50", "1"}, 1).promotion);
    EXPECT_FALSE(tools::parsePromotion(4, 0, {"10", "4", "2000000", "1"}, 1).promotion);
    EXPECT_FALSE(tools::parsePromotion(4, 0, {"10", "4", "50", ""}, 1).promotion);
}

}  // namespace
