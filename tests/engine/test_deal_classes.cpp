/*
 * Checks how five-card deals are grouped into classes that differ only by a renaming of suits,
 * each class carrying a weight equal to the number of deals it stands for. The 52-card classes
 * must be distinct and their weights must add up to every deal once. The 53-card set adds joker
 * classes to the same natural classes. dealClassNumber must give each class its own number, the
 * same for any order or suit renaming of a deal, and nothing for malformed input.
 */
#include "engine/deal_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <vector>

TEST(DealClasses, CoverEveryDealOnceUpToSuitRenaming)
{
    const auto classes = engine::dealClasses();
    EXPECT_EQ(classes.size(), 134459u);
    std::uint64_t total = 0;
    std::set<std::array<int, 5>> seen;
    for (const auto& deal : classes) {
        total += deal.weight;
        EXPECT_TRUE(seen.insert(deal.cards).second);
    }
    EXPECT_EQ(total, 2598960u);
    // Four aces and a king: the king's suit is the only choice.
    int aces = 0;
    for (const auto& deal : classes) {
        int count = 0;
        for (int code : deal.cards)
            count += ((code - 1) % 13 == 0);
        // Four aces leave one card from 12 other ranks. With every suit used by the aces, all four
        // suits of that card rename into each other, so there are 12 classes of weight 4.
        if (count == 4) {
            ++aces;
            EXPECT_EQ(deal.weight, 4u);
        }
    }
    EXPECT_EQ(aces, 12);
}

TEST(DealClasses, TheJokerDeckAddsTheJokerWithFourNaturals)
{
    const auto classes = engine::oneJokerDealClasses();
    std::uint64_t total = 0, withJoker = 0;
    std::size_t jokerClasses = 0;
    std::set<std::array<int, 5>> seen;
    for (const auto& deal : classes) {
        total += deal.weight;
        EXPECT_TRUE(seen.insert(deal.cards).second);
        // Joker classes list card 53 first, so the remaining four places must hold naturals.
        if (deal.cards[0] == 53) {
            withJoker += deal.weight;
            ++jokerClasses;
            for (int i = 1; i < 5; ++i)
                EXPECT_LE(deal.cards[i], 52);
        }
    }
    EXPECT_EQ(total, 2869685u);     // C(53, 5)
    EXPECT_EQ(withJoker, 270725u);  // C(52, 4)
    EXPECT_EQ(classes.size() - jokerClasses, 134459u);
    // The joker and four aces: a single class of one deal.
    int fourAces = 0;
    for (const auto& deal : classes) {
        if (deal.cards[0] != 53)
            continue;
        int aces = 0;
        for (int i = 1; i < 5; ++i)
            aces += ((deal.cards[i] - 1) % 13 == 0);
        // The joker and four aces use up every choice, so no renaming merges two deals.
        if (aces == 4) {
            ++fourAces;
            EXPECT_EQ(deal.weight, 1u);
        }
    }
    EXPECT_EQ(fourAces, 1);
}

TEST(DealClassNumbers, OneNumberPerClassAndTheSameForEveryDealOfIt)
{
    // The classes of the 53-card deck: those of five natural cards first.
    std::vector<bool> seen(engine::kOneJokerDeckClasses, false);
    std::size_t i = 0;
    for (const engine::DealClass& c : engine::oneJokerDealClasses()) {
        const auto number = engine::dealClassNumber(c.cards);
        ASSERT_TRUE(number);
        // Natural classes come first and get numbers from 0 to 134458; the 16432 joker classes
        // follow from 134459.
        ASSERT_LT(*number, i < 134459 ? 134459u : 150891u);
        EXPECT_GE(*number, i < 134459 ? 0u : 134459u);
        EXPECT_FALSE(seen[*number]) << *number;
        seen[*number] = true;
        ++i;
    }
    EXPECT_EQ(i, 150891u);
    std::mt19937_64 random(11);
    std::array<int, 53> deck;
    std::iota(deck.begin(), deck.end(), 1);
    for (int deal = 0; deal < 1600; ++deal) {
        std::shuffle(deck.begin(), deck.end(), random);
        const std::array<int, 5> d{deck[0], deck[1], deck[2], deck[3], deck[4]};
        std::array<int, 5> sorted = d;
        std::sort(sorted.begin(), sorted.end());
        // A permutation of suit indices: card 14, the ace of suit index 1, becomes suit 0, so 0*13
        // + 0 + 1 = 1.
        std::array<int, 4> suitsRenamed{2, 0, 3, 1};
        std::array<int, 5> renamed;
        for (int p = 0; p < 5; ++p)
            renamed[p] = d[p] == 53 ? 53 : suitsRenamed[(d[p] - 1) / 13] * 13 + (d[p] - 1) % 13 + 1;
        EXPECT_EQ(engine::dealClassNumber(d), engine::dealClassNumber(sorted));
        EXPECT_EQ(engine::dealClassNumber(d), engine::dealClassNumber(renamed));
    }
    // A repeated card, two jokers, and codes above 53 or below 1 give no number.
    EXPECT_FALSE(engine::dealClassNumber({1, 1, 2, 3, 4}));
    EXPECT_FALSE(engine::dealClassNumber({53, 53, 2, 3, 4}));
    EXPECT_FALSE(engine::dealClassNumber({54, 1, 2, 3, 4}));
    EXPECT_FALSE(engine::dealClassNumber({0, 1, 2, 3, 4}));
    EXPECT_FALSE(engine::dealClassNumber({-5, 1, 2, 3, 4}));
    EXPECT_TRUE(engine::dealClassNumber({53, 1, 2, 3, 4}));
}
