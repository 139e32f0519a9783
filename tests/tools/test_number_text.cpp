#include "tools/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using tools::cutText;
using tools::numberText;
using tools::parseNumber;

TEST(NumberText, PlainDecimalsThatReadBackExactly)
{
    EXPECT_EQ(numberText(80.89480570812424), "80.89480570812424");
    EXPECT_EQ(numberText(1000000.0), "1000000");
    EXPECT_EQ(numberText(325.0), "325");
    EXPECT_EQ(numberText(0.0000001), "0.0000001");
    EXPECT_EQ(numberText(-2.5), "-2.5");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(1e21), "1000000000000000000000");
}

TEST(NumberText, FiguresThatCannotBeComputedShowADash)
{
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "-");
    EXPECT_EQ(numberText(-std::numeric_limits<double>::infinity()), "-");
    EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN()), "-");
    EXPECT_EQ(tools::figureText(std::nullopt), "-");
}

TEST(NumberText, FixedDecimalsRoundAndKeepTheirZeros)
{
    EXPECT_EQ(tools::fixedText(80.89480570812424, 4), "80.8948");
    EXPECT_EQ(tools::fixedText(37.12864521377007, 4), "37.1286");
    EXPECT_EQ(tools::fixedText(99.99996, 4), "100.0000");
    EXPECT_EQ(tools::fixedText(325.0, 4), "325.0000");
    EXPECT_EQ(tools::fixedText(-2.5, 1), "-2.5");
    EXPECT_EQ(tools::fixedText(-0.00001, 4), "0.0000");
    EXPECT_EQ(tools::fixedText(std::numeric_limits<double>::quiet_NaN(), 4), "-");
}

TEST(NumberText, CutKeepsTheWholePartAndDropsADanglingPoint)
{
    EXPECT_EQ(cutText("2558306.32000001", 12), "2558306.32");
    EXPECT_EQ(cutText("99.00000000000001", 8), "99");
    EXPECT_EQ(cutText("10.5", 2), "10");
    EXPECT_EQ(cutText("123456789012345.5", 12), "123456789012345");
    EXPECT_EQ(cutText("12345678901.25", 12), "12345678901");
    EXPECT_EQ(cutText("0.1234567891234", 8), "0.123456");
    EXPECT_EQ(cutText("42", 8), "42");
    EXPECT_EQ(cutText("-", 8), "-");
}

TEST(NumberText, TypedNumbers)
{
    EXPECT_EQ(parseNumber(" 500 "), 500.0);
    EXPECT_EQ(parseNumber("+2.5"), 2.5);
    EXPECT_EQ(parseNumber("-3"), -3.0);
    for (const char* bad : {"", "  ", "abc", "12x", "1e5", "nan", "inf", "1,5"})
        EXPECT_FALSE(parseNumber(bad).has_value()) << bad;
}

}  // namespace
