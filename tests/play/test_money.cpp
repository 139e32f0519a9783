// Credits priced as doubles back in the 32-bit range the files and meters
// hold: the win of a pay per credit, and credits typed or read from a file.

#include "play/money.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Money, CreditsFromADoubleDropTheFractionAndSaturate)
{
    EXPECT_EQ(play::creditsFromDouble(-2.9), -2);
    EXPECT_EQ(play::creditsFromDouble(1e20), 2147483647);
    EXPECT_EQ(play::creditsFromDouble(-1e20), -2147483647 - 1);
    EXPECT_EQ(play::creditsFromDouble(NAN), 0);
}

}  // namespace
