#include "rules/deal.h"

#include "rules_test_support.h"
#include "support/fake_platform.h"

#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using rules_test::selectGame;

namespace {

class Deal : public ::testing::Test {
protected:
    void SetUp() override { rules_test::clearRuleState(); }

    std::set<int> dealt(int n) const
    {
        return {Module1::rules().RowCards.begin(), Module1::rules().RowCards.begin() + n};
    }

    testing_support::FakePlatform fake{777};
    rules_test::RecordingPort port;
};

// Many deals of each deck: distinct cards, all from the deck, and every card
// of the deck turns up.
TEST_F(Deal, DealsDistinctCardsOfTheCurrentDeck)
{
    struct Case {
        int kind;
        void (*generate)();
        int n;
    };
    const Case cases[] = {
        {1, Module1::Generate_13Cards, 13},  {8, Module1::Generate_13Cards, 13}, {11, Module1::Generate_10Cards, 10},
        {12, Module1::Generate_13Cards, 13}, {13, Module1::Generate_5Cards, 5},  {41, Module1::Generate_10Cards, 10},
    };
    for (const Case& c : cases) {
        selectGame(c.kind);
        const std::vector<int> deck = rules_test::deckOf(*rules::findGame(c.kind));
        const std::set<int> inDeck(deck.begin(), deck.end());
        std::set<int> seen;
        bool bothJokersTogether = false;
        for (int n = 0; n < 3000; ++n) {
            Module1::rules().RowCards.fill(-7);
            c.generate();
            const std::set<int> cards = dealt(c.n);
            ASSERT_EQ(cards.size(), static_cast<std::size_t>(c.n)) << "kind " << c.kind;
            for (int card : cards) {
                ASSERT_TRUE(inDeck.count(card)) << "kind " << c.kind << " dealt " << card;
                ASSERT_EQ(Module1::rules().UsedMark[card], 1);
            }
            EXPECT_EQ(Module1::rules().RowCards[c.n], -7) << "nothing written past the deal";
            seen.insert(cards.begin(), cards.end());
            bothJokersTogether |= cards.count(53) && cards.count(54);
        }
        EXPECT_EQ(seen, inDeck) << "kind " << c.kind;
        if (c.kind == 11) {
            EXPECT_TRUE(bothJokersTogether);
        }
    }
}

TEST_F(Deal, MarksTheCardsOutsideTheDeck)
{
    selectGame(12);
    Module1::Generate_5Cards();
    for (int code : {0, 2, 15, 28, 41, 57})
        EXPECT_EQ(Module1::rules().UsedMark[code], 1) << code;
    int used = 0;
    for (int code = 1; code <= 56; ++code)
        used += Module1::rules().UsedMark[code];
    EXPECT_EQ(used, 4 + 5);
}

TEST_F(Deal, MarksLeftByTheCallerAreDiscarded)
{
    selectGame(1);
    Module1::rules().UsedMark.fill(1);
    fake.random.script = {1.0 / 53.0};
    Module1::Generate_5Cards();
    EXPECT_EQ(Module1::rules().RowCards[0], 1);
}

TEST_F(Deal, DrawsByRoundingAndRedrawsUsedCodes)
{
    selectGame(1);
    // r * 53 rounded: 0 is never in a deck, 10 is free, 10 again is taken,
    // 52 is free, 52.4 is 52 again, 1 is free, 52.99 is 53 (no joker here).
    fake.random.script = {0.0, 10.0 / 53.0, 10.0 / 53.0, 52.0 / 53.0, 52.4 / 53.0, 1.0 / 53.0, 0.9999, 20.0 / 53.0};
    Module1::Generate_5Cards();
    EXPECT_EQ(Module1::rules().RowCards[0], 10);
    EXPECT_EQ(Module1::rules().RowCards[1], 52);
    EXPECT_EQ(Module1::rules().RowCards[2], 1);
    EXPECT_EQ(Module1::rules().RowCards[3], 20) << "0.9999 * 53 rounds to 53, out of this deck";
}

// An exact half rounds up, as std::lround rounds it; the largest number below
// a half rounds down. Both decks: 53 codes without a joker, 54 with one.
TEST_F(Deal, AnExactHalfRoundsUp)
{
    struct Case {
        int kind;
        int top;  // what the deal multiplies r by
        double product;
        bool justBelow;  // the double just under product / top
        int code;
    };
    const Case cases[] = {
        {1, 53, 1.5, false, 2},   {1, 53, 1.5, true, 1},    {1, 53, 2.5, false, 3},  {1, 53, 26.5, false, 27},
        {1, 53, 26.5, true, 26},  {1, 53, 52.5, true, 52},  {8, 54, 1.5, false, 2},  {8, 54, 2.5, true, 2},
        {8, 54, 26.5, false, 27}, {8, 54, 52.5, false, 53}, {8, 54, 52.5, true, 52},
    };
    for (const Case& c : cases) {
        selectGame(c.kind);
        double r = c.product / c.top;
        if (c.justBelow)
            r = std::nextafter(r, 0.0);
        // The product the deal rounds is the half itself, or just below it.
        if (c.justBelow)
            ASSERT_LT(r * c.top, c.product) << c.product;
        else
            ASSERT_EQ(r * c.top, c.product) << c.product;
        fake.random.script = {r};
        Module1::Generate_5Cards();
        EXPECT_EQ(Module1::rules().RowCards[0], c.code)
            << "kind " << c.kind << ", r * " << c.top << (c.justBelow ? " just below " : " = ") << c.product;
    }
}

// A source that passes on numbers from elsewhere holds them to [0, 1): a
// number outside draws no card, and the deal goes on with the next one.
TEST_F(Deal, NumbersOutsideTheUnitIntervalDrawNoCard)
{
    selectGame(8);  // 53 cards: r * 54 rounds to 0..54, the joker 53
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    fake.random.script = {nan, -0.25, -inf, 1.0, 1.5, inf, 1e300, 53.0 / 54.0};
    Module1::Generate_5Cards();
    EXPECT_EQ(Module1::rules().RowCards[0], 53);
    EXPECT_TRUE(fake.random.script.empty());
}

TEST_F(Deal, FirstCardIsUniformOverTheDeck)
{
    selectGame(8);
    std::array<int, 54> count{};
    const int deals = 53 * 400;
    for (int n = 0; n < deals; ++n) {
        Module1::Generate_5Cards();
        ++count[Module1::rules().RowCards[0]];
    }
    double chiSquare = 0.0;
    for (int code = 1; code <= 53; ++code) {
        const double d = count[code] - 400.0;
        chiSquare += d * d / 400.0;
    }
    // 52 degrees of freedom: 99.9% of fair runs stay below about 90.
    EXPECT_LT(chiSquare, 90.0);
    EXPECT_EQ(count[0], 0);
}

class StuckRandom final : public platform::RandomSource {
    int refill(Block& block) override
    {
        block.fill(0.0);
        return kBlockSize;
    }
};

TEST_F(Deal, ABrokenRandomSourceCannotHangTheDeal)
{
    selectGame(1);
    StuckRandom stuck;
    platform::services().random = &stuck;
    Module1::Generate_13Cards();
    EXPECT_EQ(dealt(13).size(), 13u);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(Module1::rules().RowCards[i], i + 1);
}

TEST_F(Deal, ADamagedWildCardCountStaysInsideTheMarks)
{
    selectGame(1);
    Module1::rules().N_Jokers = 40;
    for (int n = 0; n < 200; ++n) {
        Module1::Generate_13Cards();
        for (int i = 0; i < 13; ++i) {
            EXPECT_GE(Module1::rules().RowCards[i], 1);
            EXPECT_LE(Module1::rules().RowCards[i], 56);
        }
    }
}

}  // namespace
