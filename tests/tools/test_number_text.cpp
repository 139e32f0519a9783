/*
 * Tests the functions that turn doubles into display text and typed text back into doubles. They
 * cover shortest decimals that read back exactly, fixed decimals, cutting a decimal string to a
 * width, fitting a value into a field of given width, and parsing. Any figure that cannot be
 * computed (infinity, NaN or no value) shows as a dash throughout.
 */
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
    // Plain text never switches to an exponent, even at 1e21; a 12-wide field shows that value as
    // "1e+21".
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
    // Rounding 99.99996 to four decimals carries into the whole part, giving 100.0000.
    EXPECT_EQ(tools::fixedText(99.99996, 4), "100.0000");
    EXPECT_EQ(tools::fixedText(325.0, 4), "325.0000");
    EXPECT_EQ(tools::fixedText(-2.5, 1), "-2.5");
    // A negative value that rounds to zero keeps no minus sign.
    EXPECT_EQ(tools::fixedText(-0.00001, 4), "0.0000");
    EXPECT_EQ(tools::fixedText(std::numeric_limits<double>::quiet_NaN(), 4), "-");
}

TEST(NumberText, CutKeepsTheWholePartAndDropsADanglingPoint)
{
    EXPECT_EQ(cutText("2558306.32000001", 12), "2558306.32");
    // Cut to eight characters, "99.00000" has only zeros after the point, so the zeros and the
    // point go.
    EXPECT_EQ(cutText("99.00000000000001", 8), "99");
    EXPECT_EQ(cutText("10.5", 2), "10");
    // The whole part is never cut: 15 digits are kept even though the width is 12.
    EXPECT_EQ(cutText("123456789012345.5", 12), "123456789012345");
    EXPECT_EQ(cutText("12345678901.25", 12), "12345678901");
    EXPECT_EQ(cutText("0.1234567891234", 8), "0.123456");
    EXPECT_EQ(cutText("42", 8), "42");
    EXPECT_EQ(cutText("-", 8), "-");
}

TEST(NumberText, AFieldShowsTheDigitsItHasRoomFor)
{
    struct Case {
        double value;
        std::size_t width;
        const char* text;
    };
    // Each case is a value, a field width in characters, and the expected text; a whole part wider
    // than the field takes an exponent.
    const Case cases[] = {
        {25.0, 12, "25"},
        {0.5, 12, "0.5"},
        {64.34575 * 100.0 / 3162510.0, 12, "0.0020346418"},  // not 0.002034641787693952
        {80.89480570812424, 12, "80.894805708"},
        {-0.123456789012345, 12, "-0.123456789"},
        {2.0 / 3.0, 8, "0.666667"},
        {99.999999999999, 12, "100"},           // the carry takes the decimals' room
        {123456789012.75, 12, "123456789013"},  // a whole part that just fits
        {1234567890123.0, 12, "1.234568e+12"},  // one that does not: an exponent
        {-1234567890123.0, 12, "-1.23457e+12"},
        {1e21, 12, "1e+21"},
        {1.25e-13, 12, "1.25e-13"},  // too small for the decimals
        {std::numeric_limits<double>::infinity(), 12, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools::fieldText(c.value, c.width), c.text) << c.value;

    // Whatever the value, the text fits its field.
    for (const std::size_t width : {8u, 12u})
        for (double v = 1e-300; v < 1e300; v *= 7.3)
            for (const double value : {v, -v, v * 0.999999999, 1.0 / v})
                EXPECT_LE(tools::fieldText(value, width).size(), width) << value;
}

TEST(NumberText, ACutFigureWhoseWholePartIsTooWideTakesAnExponent)
{
    EXPECT_EQ(tools::shortNumberText(2558306.32000001, 12), "2558306.32");
    EXPECT_EQ(tools::shortNumberText(123456789012.5, 12), "123456789012");
    // The whole part has 16 digits and cannot fit in 12, so an exponent is used instead of the
    // cut.
    EXPECT_EQ(tools::shortNumberText(1000000000000000.5, 12), "1e+15");
    EXPECT_EQ(tools::shortNumberText(123456789.5, 8), "1.23e+08");
}

TEST(NumberText, TypedNumbers)
{
    EXPECT_EQ(parseNumber(" 500 "), 500.0);
    EXPECT_EQ(parseNumber("+2.5"), 2.5);
    EXPECT_EQ(parseNumber("-3"), -3.0);
    // Surrounding spaces and a leading plus are accepted. Empty or blank text, letters, trailing
    // characters, exponents, nan, inf and a comma as the decimal point give no value.
    for (const char* bad : {"", "  ", "abc", "12x", "1e5", "nan", "inf", "1,5"})
        EXPECT_FALSE(parseNumber(bad).has_value()) << bad;
}

}  // namespace
