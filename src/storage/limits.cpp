/*
 * Checks texts from files and dialogs against the limit and pay ranges, and builds the messages
 * shown when a text falls outside them.
 */
#include "storage/limits.h"

#include "play/money.h"
#include "storage/numbers.h"

#include <cmath>

namespace storage {

std::optional<int> limitFromText(std::string_view text, LimitRange range)
{
    const std::optional<long long> value = parseWholeNumber(text);
    // Only a whole number passes: "1000" fits kMaxBetRange, while "1001", "1.0" and "" give
    // nothing. Every range's bounds fit an int, so the cast keeps the value.
    if (!value || *value < range.lowest || *value > range.highest)
        return std::nullopt;
    return static_cast<int>(*value);
}

bool payInRange(double pay) { return std::isfinite(pay) && pay >= 0.0 && pay <= kHighestPay; }

std::optional<double> payFromText(std::string_view text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || !payInRange(*value))
        return std::nullopt;
    return *value == 0.0 ? 0.0 : *value;  // no -0
}

std::optional<int> creditsFromText(std::string_view text)
{
    // An empty field, or one of only blanks and tabs, counts as 0 credits before any number is
    // parsed.
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return 0;
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return std::nullopt;
    return play::creditsFromDouble(*value);
}

std::string limitMessage(std::string_view label, LimitRange range)
{
    return std::string(label) + " must be a whole number from " + std::to_string(range.lowest) + " to "
           + std::to_string(range.highest) + ".";
}

std::string payMessage(std::string_view rowName)
{
    // kHighestPay prints through formatNumber as 1000000, without decimals.
    return "The pay of \"" + std::string(rowName) + "\" must be a number from 0 to " + formatNumber(kHighestPay) + ".";
}

}  // namespace storage
