#include "platform/services.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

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
