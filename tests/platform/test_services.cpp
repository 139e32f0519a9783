#include "platform/services.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using testing_support::FakePlatform;

TEST(SeededRandom, IsReproducibleAndStaysInUnitInterval)
{
    platform::SeededRandom a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        EXPECT_EQ(x, b.next());
        differs |= (x != c.next());
    }
    EXPECT_TRUE(differs);
}

// The numbers a seed gives stay those of the standard 64-bit Mersenne
// Twister, block after block, so a seeded run plays the same games as before.
TEST(SeededRandom, GivesTheNumbersOfTheStandardEngine)
{
    for (std::uint64_t seed : {0ULL, 1ULL, 25ULL, 20240611ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        platform::SeededRandom ours(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(ours.next(), double(standard() >> 11) * 0x1.0p-53) << "seed " << seed << ", number " << i;
    }
}

TEST(Services, FakesAreInstalledAndRemoved)
{
    {
        FakePlatform fake;
        platform::messageBox().show("hello");
        ASSERT_EQ(fake.messages.messages.size(), 1u);
        EXPECT_EQ(fake.messages.messages[0], "hello");
        fake.random.script = {0.25, 0.5};
        EXPECT_EQ(platform::random().next(), 0.25);
        EXPECT_EQ(platform::random().next(), 0.5);
        EXPECT_EQ(platform::dataFolder().writableFile("Pref1"), fake.dir.path() / "Pref1");
        platform::waitTicks(30);
        EXPECT_GE(fake.clock.now, 30);
    }
    EXPECT_EQ(platform::services().messageBox, nullptr);
}

TEST(Services, WhileTheProgramQuitsNothingWaitsForTheClockOrForAClick)
{
    FakePlatform fake;
    // Asked in the middle of a wait, the quit ends it at the next pass.
    fake.pump.hook = [&] {
        if (fake.clock.now == 5)
            platform::setQuitting(true);
    };
    platform::waitTicks(600);
    EXPECT_EQ(fake.clock.now, 5);
    platform::waitTicks(600);
    EXPECT_EQ(fake.clock.now, 6);  // the one pass of the events, no more

    testing::internal::CaptureStderr();
    platform::messageBox().show("Paused by user.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Paused by user.\n");
    EXPECT_TRUE(fake.messages.messages.empty());

    fake.pump.hook = nullptr;
    platform::setQuitting(false);
    platform::waitTicks(30);
    EXPECT_EQ(fake.clock.now, 36);
}
