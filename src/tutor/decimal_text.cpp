/*
 * Formats the tutor's numbers with snprintf and then trims the result. decimalText picks its
 * decimals from the value's order of magnitude so that it shows seven significant digits, then
 * drops trailing zeros. Its width form retries with fewer decimals until the text fits. returnText
 * uses a fixed three or one decimals. Each path removes a minus sign from a text that reads as
 * zero.
 */
#include "tutor/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tutor {

namespace {

constexpr int kSignificantDigits = 7;

std::string printed(const char* format, int decimals, double value)
{
    // 400 characters hold any double in %f form with up to 30 decimals, since the largest double
    // has 309 whole digits.
    char text[400];
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

// "-0", "-0.0" and the like read as zero.
std::string withoutNegativeZero(std::string text)
{
    // "-0.00" becomes "0.00", while "-0.01" keeps its sign because it contains a 1.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

}  // namespace

std::string decimalText(double value)
{
    if (!std::isfinite(value))
        return "-";
    if (value == std::trunc(value))
        return withoutNegativeZero(printed("%.*f", 0, value));
    // For example, 0.0234 gives floor(log10) = -2 and so 7 - 1 + 2 = 8 decimals; 98.5 gives 5
    // decimals, "98.50000", which is trimmed to "98.5".
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Values of eight or more whole digits get no decimals; tiny ones stop at 30.
    const int decimals = std::clamp(kSignificantDigits - 1 - magnitude, 0, 30);
    std::string text = printed("%.*f", decimals, value);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return withoutNegativeZero(text);
}

std::string decimalText(double value, std::size_t width)
{
    std::string text = decimalText(value);
    if (text.size() <= width)
        return text;
    const std::size_t point = text.find('.');
    // With no point, or with the point too far right for even one decimal, the value is rounded
    // whole.
    if (point == std::string::npos || point + 1 >= width)
        return withoutNegativeZero(printed("%.*f", 0, value));
    // Fewer decimals, rounded; a carry (9.99 to 10.0) can take one of them.
    for (int decimals = static_cast<int>(width - point - 1); decimals > 0; --decimals) {
        text = printed("%.*f", decimals, value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        if (text.size() <= width)
            return withoutNegativeZero(text);
    }
    return withoutNegativeZero(printed("%.*f", 0, value));
}

std::string returnText(double value)
{
    if (!std::isfinite(value))
        return "-";
    if (value >= 100.0)
        return printed("%.*f", 1, value);
    std::string text = withoutNegativeZero(printed("%.*f", 3, value));
    // No digit before the point when the whole part is zero.
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    // "0.457" becomes ".457" and "-0.457" becomes "-.457".
    if (text.compare(digits, 2, "0.") == 0)
        text.erase(digits, 1);
    return text;
}

}  // namespace tutor
