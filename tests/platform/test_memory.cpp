#include "platform/memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

// The decision table resets its block for every new table: the block it
// had is kept for a smaller one, and what the room holds is zero each time.
TEST(LargePages, EveryResetGivesZeroedRoomAndKeepsTheBlock)
{
    platform::LargePages pages;
    EXPECT_EQ(pages.capacity(), 0u);
    const std::size_t large = (3u << 20) + 5;
    pages.reset(large);
    ASSERT_NE(pages.data(), nullptr);
    ASSERT_GE(pages.capacity(), large);
    EXPECT_TRUE(std::all_of(pages.data(), pages.data() + large, [](unsigned char b) { return b == 0; }));

    std::memset(pages.data(), 0xAB, large);
    const unsigned char* block = pages.data();
    const std::size_t capacity = pages.capacity();
    pages.reset(1000);
    EXPECT_EQ(pages.data(), block);
    EXPECT_EQ(pages.capacity(), capacity);
    EXPECT_TRUE(std::all_of(pages.data(), pages.data() + 1000, [](unsigned char b) { return b == 0; }));

    pages.release();
    EXPECT_EQ(pages.data(), nullptr);
    EXPECT_EQ(pages.capacity(), 0u);
    pages.reset(64);
    EXPECT_TRUE(std::all_of(pages.data(), pages.data() + 64, [](unsigned char b) { return b == 0; }));
}
