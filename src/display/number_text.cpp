/*
 * Formats a double as the shortest plain decimal text: whole values with %.0f, others with up to
 * twelve digits and the trailing zeros cut.
 */
#include "display/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace display {

std::string payText(double value)
{
    if (!std::isfinite(value))
        return "0";
    const double whole = std::round(value);
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(value));
    char buffer[400];
    if (std::fabs(value - whole) <= tolerance) {
        // whole == 0.0 also holds for -0.0, so a tiny negative value prints 0.
        std::snprintf(buffer, sizeof buffer, "%.0f", whole == 0.0 ? 0.0 : whole);
        return buffer;
    }
    const int integerDigits =
        std::fabs(value) < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    // For 0.1 x 3, which is 0.30000000000000004, there is 1 integer digit, so 11 decimals give
    // 0.30000000000, trimmed to 0.3.
    const int decimals = std::max(1, 12 - integerDigits);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (text == "-0")
        text = "0";
    return text;
}

}  // namespace display
