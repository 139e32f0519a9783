#include "engine/deal_classes.h"

#include <gtest/gtest.h>

#include <set>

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
        if (aces == 4) {
            ++fourAces;
            EXPECT_EQ(deal.weight, 1u);
        }
    }
    EXPECT_EQ(fourAces, 1);
}
