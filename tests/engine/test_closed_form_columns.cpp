// The closed-form counters against hands dealt out draw by draw, column by
// column, and against hand-worked counts of the hold of nothing.

#include "column_brute_force.h"
#include "engine/counters/closed_form_family.h"

#include <gtest/gtest.h>

namespace {

using column_check::countedRow;
using engine::Family;
using engine::counters::ClosedFormFamily;

// Card code from rank (1 ace .. 13 king) and suit (1 spades, 2 diamonds, 3 clubs, 4 hearts).
constexpr int card(int rank, int suit) { return (suit - 1) * 13 + rank; }

const std::array<std::array<int, 5>, 6> kHands = {{
    {card(1, 1), card(13, 2), card(7, 4), card(7, 3), card(2, 1)},     // pair of sevens, ace and king
    {card(10, 1), card(11, 1), card(12, 1), card(13, 1), card(1, 1)},  // royal flush
    {card(9, 1), card(9, 2), card(9, 3), card(9, 4), card(13, 1)},     // four nines
    {card(1, 4), card(2, 4), card(3, 4), card(4, 4), card(5, 4)},      // wheel straight flush
    {card(6, 2), card(9, 3), card(6, 1), card(9, 4), card(9, 2)},      // nines full of sixes
    {card(3, 1), card(3, 2), card(12, 3), card(2, 4), card(1, 2)},     // low pair with high cards
}};

// Every hold of two or more cards, every model, against the dealt-out draws.
TEST(ClosedFormCounters, HoldsOfTwoToFourCardsMatchDealtOutDraws)
{
    for (const auto& setup : column_check::models()) {
        column_check::installFlags(setup.model);
        ClosedFormFamily family(setup.family);
        for (const auto& hand : kHands)
            column_check::expectRowsMatch(family, setup.model, hand, 6, 30);
    }
}

// The base counters under every mix of the four flags they read.
TEST(ClosedFormCounters, BaseFamilyUnderEveryFlagMix)
{
    for (int mix = 0; mix < 16; ++mix) {
        column_check::installBaseFlagMix(mix);
        ClosedFormFamily family(Family::Base);
        for (const auto& hand : {kHands[0], kHands[3], kHands[5]})
            column_check::expectRowsMatch(family, 0, hand, 6, 30);
    }
}

struct NothingHeldCase {
    const char* name;
    int model;
    std::array<int, 5> hand;
    std::vector<std::pair<int, int>> columns;  // column, expected count
};

// Counts of the hold of nothing worked out by hand for the base and kicker
// tables.
TEST(ClosedFormCounters, NothingHeldMatchesWorkedCounts)
{
    const std::vector<NothingHeldCase> cases = {
        {"ace king sevens deuce",
         1,
         {card(1, 1), card(13, 2), card(7, 4), card(7, 3), card(2, 1)},
         {{1, 2}, {2, 23}, {3, 387}, {4, 2271}, {5, 2813}, {6, 6247}, {7, 33075}, {8, 73683}, {9, 184944}}},
        {"royal flush of spades",
         1,
         {card(1, 1), card(13, 1), card(12, 1), card(11, 1), card(10, 1)},
         {{1, 3}, {2, 31}}},
        {"four nines and a king, bonus quads",
         3,
         {card(9, 1), card(9, 2), card(9, 3), card(9, 4), card(13, 1)},
         {{3, 473}, {11, 43}, {12, 129}, {13, 215}, {14, 86}}},
        {"wheel of hearts, wheel split",
         12,
         {card(1, 4), card(2, 4), card(3, 4), card(4, 4), card(5, 4)},
         {{19, 3}, {2, 28}}},
        {"wheel of hearts, no split",
         1,
         {card(1, 4), card(2, 4), card(3, 4), card(4, 4), card(5, 4)},
         {{19, 0}, {2, 31}}},
        {"jacks or better pairs", 1, {card(2, 1), card(7, 2), card(9, 4), card(11, 3), card(13, 4)}, {{9, 185616}}},
        {"kings or better pairs", 2, {card(2, 1), card(7, 2), card(9, 4), card(11, 3), card(13, 4)}, {{9, 92808}}},
        {"joker thrown away: a stock of 48",
         1,
         {card(13, 1), card(13, 2), 53, card(4, 4), card(7, 3)},
         {{1, 2}, {2, 25}, {3, 440}, {4, 2568}, {5, 3141}, {6, 7013}, {7, 37252}, {8, 82716}, {9, 206004}}},
        {"ranked trips",
         12,
         {card(5, 1), card(10, 2), card(2, 4), card(8, 3), card(13, 4)},
         {{25, 3384}, {26, 7654}, {7, 12810}, {28, 7654}, {19, 2}, {2, 17}}},
    };
    for (const auto& c : cases) {
        column_check::installFlags(c.model);
        ClosedFormFamily family(c.model <= 3 ? Family::Base : Family::Kicker);
        const auto row = countedRow(family, c.hand, 0);
        for (auto [column, expected] : c.columns)
            EXPECT_EQ(row[column], expected) << c.name << " column " << column;
    }
}

// With a joker dealt, the holds that throw it away draw from the 48 natural
// cards not dealt.
TEST(ClosedFormCounters, HoldsThatThrowAwayADealtJokerDrawFromFortyEight)
{
    const std::array<int, 5> hand = {card(13, 1), 53, card(13, 2), card(5, 4), card(6, 4)};
    for (int model : {1, 3, 12}) {
        column_check::installFlags(model);
        ClosedFormFamily family(model <= 3 ? Family::Base : Family::Kicker);
        for (int strategy = 1; strategy <= 30; ++strategy) {
            const auto held = column_check::positionsOf(strategy);
            if (std::find(held.begin(), held.end(), 2) != held.end())
                continue;  // keeps the joker
            column_check::expectRowsMatch(family, model, hand, strategy, strategy);
        }
    }
}

// Every analysis starts with the hold of nothing, where the counter reads
// the installed model again.
TEST(ClosedFormCounters, FollowsTheInstalledModel)
{
    ClosedFormFamily family(Family::Kicker);
    const std::array<int, 5> hand = {card(3, 1), card(3, 2), card(3, 3), card(5, 4), card(1, 2)};
    column_check::installFlags(12);
    countedRow(family, hand, 0);
    EXPECT_GT(countedRow(family, hand, 16)[20], 0);  // three threes kept: four threes with an ace
    column_check::installFlags(4);
    countedRow(family, hand, 0);
    const auto row = countedRow(family, hand, 16);
    EXPECT_EQ(row[20], 0);
    EXPECT_GT(row[16], 0);
}

}  // namespace
