// The hand detail list of a hand whose returns are known exactly: a royal
// flush dealt in Jacks or Better (pays 800, 50, 25, 9, 6, 4, 3, 2, 1).

#include "tutor_fixture.h"

#include "engine/engine_state.h"
#include "play/table_engine.h"
#include "rules/count_shared.h"
#include "tutor/current_state.h"
#include "tutor/decimal_text.h"
#include "tutor/hand_detail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tutor_test {
namespace {

struct ExpectedRow {
    int hold;
    const char* picture;
    double expected;
    double hit;
};

class HandDetailTest : public TutorTest {};

TEST_F(HandDetailTest, TheHoldsOfARoyalFlushByReturn)
{
    dealHand("As Ks Qs Js Ts");
    const tutor::HandDetail detail = tutor::currentHandDetail();
    EXPECT_EQ(detail.handText, "AsKsQsJsTs");
    ASSERT_EQ(detail.rows.size(), 32u);

    // Kept whole: the royal. Without the ace: 7 flushes, the straight flush
    // with the nine, 6 straights, 9 high pairs of 47 cards. Without the ten:
    // 8 flushes, 3 straights, 12 high pairs. Without the king, queen or jack
    // alike (tied, the higher index first): 8 flushes, 3 straights, 9 pairs.
    const std::vector<ExpectedRow> top = {
        {31, "AKQJT", 800.0, 1.0},
        {30, "-KQJT", 125.0 / 47.0, 23.0 / 47.0},
        {26, "AKQJ-", 72.0 / 47.0, 23.0 / 47.0},
        {29, "A-QJT", 69.0 / 47.0, 20.0 / 47.0},
        {28, "AK-JT", 69.0 / 47.0, 20.0 / 47.0},
        {27, "AKQ-T", 69.0 / 47.0, 20.0 / 47.0},
    };
    for (std::size_t r = 0; r < top.size(); ++r) {
        const tutor::DetailRow& row = detail.rows[r];
        EXPECT_EQ(row.hold, top[r].hold) << "row " << r;
        EXPECT_EQ(row.picture, top[r].picture) << "row " << r;
        EXPECT_EQ(row.expected, tutor::decimalText(top[r].expected)) << "row " << r;
        EXPECT_EQ(row.hit, tutor::decimalText(top[r].hit)) << "row " << r;
    }
    EXPECT_EQ(detail.rows[0].expected, "800");
    EXPECT_EQ(detail.rows[1].expected, "2.659574");

    // The rest by return, ties with the higher strategy index first; holding
    // nothing shows five dashes.
    for (std::size_t r = 1; r < 32; ++r) {
        const int before = detail.rows[r - 1].hold, hold = detail.rows[r].hold;
        const double a = play::tableEngine().C_EV[before], b = play::tableEngine().C_EV[hold];
        EXPECT_TRUE(a > b || (a == b && before > hold)) << "row " << r;
    }
    const auto nothing =
        std::find_if(detail.rows.begin(), detail.rows.end(), [](const tutor::DetailRow& row) { return row.hold == 0; });
    ASSERT_NE(nothing, detail.rows.end());
    EXPECT_EQ(nothing->picture, "-----");

    // After the draw the list still shows the dealt hand, unchanged.
    drawWith({1, 2, 3, 4});
    const tutor::HandDetail after = tutor::currentHandDetail();
    EXPECT_EQ(after.handText, "AsKsQsJsTs");
    ASSERT_EQ(after.rows.size(), 32u);
    for (std::size_t r = 0; r < 32; ++r)
        EXPECT_EQ(after.rows[r].expected, detail.rows[r].expected);
}

TEST_F(HandDetailTest, BeforeTheFirstDealThe32HoldsStandWithZeroFigures)
{
    Module_Count::shared().D_Cards = {};  // the table as the program starts: no cards dealt
    const tutor::HandDetail detail = tutor::currentHandDetail();
    EXPECT_EQ(detail.handText, "");
    ASSERT_EQ(detail.rows.size(), 32u);
    // All returns equal: the higher strategy index first.
    for (int r = 0; r < 32; ++r) {
        const tutor::DetailRow& row = detail.rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(row.hold, 31 - r) << "row " << r;
        EXPECT_EQ(row.picture, "") << "row " << r;
        EXPECT_EQ(row.expected, "0") << "row " << r;
        EXPECT_EQ(row.hit, "0") << "row " << r;
    }

    // The first deal brings its own.
    dealHand("As Ks Qs Js Ts");
    const tutor::HandDetail dealt = tutor::currentHandDetail();
    EXPECT_EQ(dealt.handText, "AsKsQsJsTs");
    ASSERT_EQ(dealt.rows.size(), 32u);
    EXPECT_EQ(dealt.rows[0].expected, "800");
}

TEST(HandDetailRows, NoRowsWithoutAnAnalysisOrWithAnOrderThatIsNoRanking)
{
    std::array<double, 33> ev{}, hit{};
    std::array<int, 32> order{};
    for (int r = 0; r < 32; ++r)
        order[r] = 31 - r;
    std::array<std::string, 33> pictures{};
    tutor::HandAnalysis hand{false, ev, hit, 31};
    EXPECT_TRUE(tutor::detailRows(hand, order, pictures).empty());
    hand.analysed = true;
    EXPECT_EQ(tutor::detailRows(hand, order, pictures).size(), 32u);
    order[5] = order[6];
    EXPECT_TRUE(tutor::detailRows(hand, order, pictures).empty());
    order[5] = 40;
    EXPECT_TRUE(tutor::detailRows(hand, order, pictures).empty());
}

}  // namespace
}  // namespace tutor_test
