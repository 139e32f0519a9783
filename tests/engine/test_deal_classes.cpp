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
