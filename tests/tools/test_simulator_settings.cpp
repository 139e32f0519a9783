/*
 * Checks how settings texts become whole numbers and how the short-session and bankruptcy settings
 * are bounded, with each failure giving a message and no settings.
 */
#include "tools/simulator_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SimulatorSettings, WholeNumbersOnly)
{
    EXPECT_EQ(tools::parseWholeNumber(" 100 "), 100);
    // A leading plus and surrounding spaces are accepted; a minus, decimals, exponents, inner
    // spaces and anything above 2147483647 are not.
    EXPECT_EQ(tools::parseWholeNumber("+7"), 7);
    EXPECT_EQ(tools::parseWholeNumber("2147483647"), 2147483647);
    for (const char* bad : {"", "-5", "1.5", "1e3", "abc", "12 34", "2147483648", "99999999999999999999"})
        EXPECT_FALSE(tools::parseWholeNumber(bad)) << bad;
}

TEST(SimulatorSettings, ShortSessionDefaultsAndLimits)
{
    const auto ok = tools::checkShortSession("100", "100");
    ASSERT_TRUE(ok.settings);
    EXPECT_EQ(ok.settings->sessionPeriod, 100);
    EXPECT_EQ(ok.settings->samples, 100);

    EXPECT_EQ(tools::checkShortSession("0", "100").message,
              "\"Session Period\" must be a whole number from 1 to 1000000.");
    EXPECT_EQ(tools::checkShortSession("100", "-3").message,
              "\"n/o samples\" must be a whole number from 1 to 100000.");
    EXPECT_FALSE(tools::checkShortSession("1000001", "1").settings);
    EXPECT_FALSE(tools::checkShortSession("100", "100001").settings);
    EXPECT_FALSE(tools::checkShortSession("abc", "100").settings);
    // Each limit holds alone, but the product is bounded too: 1,000,000 x 1,001 exceeds 10^9
    // games, while 1,000 samples stay within it.
    EXPECT_FALSE(tools::checkShortSession("1000000", "1001").settings);  // more than 10^9 games
    EXPECT_TRUE(tools::checkShortSession("1000000", "1000").settings);
}

TEST(SimulatorSettings, BankruptcyDefaultsAndLimits)
{
    const auto ok = tools::checkBankruptcy("50", "100");
    ASSERT_TRUE(ok.settings);
    EXPECT_EQ(ok.settings->bankroll, 50);
    EXPECT_EQ(ok.settings->samples, 100);
    EXPECT_EQ(tools::checkBankruptcy("", "100").message, "\"Bankroll (BR)\" must be a whole number from 1 to 1000000.");
    EXPECT_FALSE(tools::checkBankruptcy("50", "0").settings);
    // The same bankroll and samples also fail for bankruptcy, with a message containing "lose at
    // most".
    EXPECT_FALSE(tools::checkBankruptcy("1000000", "1001").settings);
    EXPECT_NE(tools::checkBankruptcy("1000000", "1001").message.find("lose at most"), std::string::npos);
}

}  // namespace
