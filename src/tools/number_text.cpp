#include "tools/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tools {

std::string numberText(double value)
{
    if (!std::isfinite(value))
        return std::string(kNoFigure);
    if (value == 0.0)
        return "0";  // also for -0.0
    // The shortest fixed-point text that reads back as the same double.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::string(kNoFigure);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A value that rounds to zero reads without a sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string cutText(std::string_view text, std::size_t width)
{
    if (text.size() <= width)
        return std::string(text);
    const std::size_t point = text.find('.');
    const std::size_t wholePart = point == std::string_view::npos ? text.size() : point;
    std::size_t keep = width < wholePart ? wholePart : width;
    if (point != std::string_view::npos && keep > point) {
        // Zeros the cut leaves at the end say nothing: 98.999999999 cut to
        // 99.00000 reads 99, and 123. reads 123.
        while (keep > point + 1 && text[keep - 1] == '0')
            --keep;
        if (keep == point + 1)
            keep = point;
    }
    return std::string(text.substr(0, keep));
}

namespace {

// Characters of a decimal text before its point (its sign included).
std::size_t wholePartOf(std::string_view text)
{
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? text.size() : point;
}

std::string trimmedFraction(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// The value with an exponent, its mantissa rounded to what fits `width`.
std::string exponentText(double value, std::size_t width)
{
    char buffer[64];
    for (int digits = static_cast<int>(width); digits >= 0; --digits) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits);
        std::string text(buffer, result.ptr);
        // Zeros at the end of the mantissa say nothing.
        const std::size_t e = text.find('e');
        std::string mantissa = trimmedFraction(text.substr(0, e));
        text = mantissa + text.substr(e);
        if (text.size() <= width)
            return text;
    }
    return std::string(buffer);
}

}  // namespace

std::string shortNumberText(double value, std::size_t width)
{
    const std::string text = numberText(value);
    if (text != kNoFigure && wholePartOf(text) > width)
        return exponentText(value, width);
    return cutText(text, width);
}

std::string fieldText(double value, std::size_t width)
{
    std::string text = numberText(value);
    if (text == kNoFigure || text.size() <= width)
        return text;
    std::size_t whole = wholePartOf(text);
    if (whole > width)
        return exponentText(value, width);
    // As many decimals as the field has room for after the whole part and
    // the point; a carry (9.99 to 10.0) can take one of them.
    for (int decimals = std::max(static_cast<int>(width) - static_cast<int>(whole) - 1, 0); decimals >= 0; --decimals) {
        text = decimals > 0 ? trimmedFraction(fixedText(value, decimals)) : fixedText(value, 0);
        if (text.size() <= width)
            break;
    }
    // A value too small for the decimals would read 0: its exponent shows it.
    if (text.size() > width || text == "0")
        return exponentText(value, width);
    return text;
}

std::string figureText(std::optional<double> value) { return value ? numberText(*value) : std::string(kNoFigure); }

std::string shortFigureText(std::optional<double> value, std::size_t width)
{
    return value ? shortNumberText(*value, width) : std::string(kNoFigure);
}

std::optional<double> parseNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace tools
