#include "tools/number_text.h"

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

std::string shortNumberText(double value, std::size_t width) { return cutText(numberText(value), width); }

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
