/*
 * Reads and writes decimal numbers without the locale. trimBlanks strips spaces and tabs,
 * numberLength measures the leading number, and convert turns that span into a double with
 * std::from_chars, settling out-of-range values itself. numericValue takes whatever leading number
 * there is, parseNumber requires the whole text to be one finite number, and parseWholeNumber
 * accepts only a sign and digits. formatNumber writes the shortest fixed-point text that reads
 * back as the same double.
 */
#include "storage/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace storage {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Length of the number at the start of text ([sign] digits [. digits]
// [e [sign] digits]), 0 when there is none. The exponent counts only when
// digits follow it.
std::size_t numberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    // A sign or a point alone has no digits, so "-", "." and "-.e5" give 0, while ".5" and "5."
    // count.
    if (digits == 0)
        return 0;
    // An "e" without digits after it stays outside the number: "2e" and "2e+" have length 1, and
    // "2e+3" has length 4.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Converts a text that numberLength accepted whole. A value beyond the
// range of a double becomes an infinity (overflow) or zero (underflow).
double convert(std::string_view number)
{
    bool negative = false;
    // std::from_chars takes no leading "+", so the sign is removed here and put back on the
    // result.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value untouched when the result is out of range, so the value is set here
    // from the decimal exponent.
    if (error == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the position of the first
        // significant digit against the exponent.
        long long exponent = 0;
        const std::size_t e = number.find_first_of("eE");
        if (e != std::string_view::npos) {
            const std::string_view digits = number.substr(e + 1);
            long long sign = 1;
            std::size_t k = 0;
            if (k < digits.size() && (digits[k] == '+' || digits[k] == '-'))
                sign = digits[k++] == '-' ? -1 : 1;
            // The exponent's digits stop adding once it reaches a million, so the sum cannot
            // overflow long long; an exponent that large already decides the result.
            for (; k < digits.size() && exponent < 1000000; ++k)
                exponent = exponent * 10 + (digits[k] - '0');
            exponent *= sign;
        }
        const std::string_view mantissa = number.substr(0, e);
        long long magnitude = 0;
        const std::size_t point = mantissa.find('.');
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first != std::string_view::npos) {
            // magnitude is the power of ten of the first significant digit, plus one. "12.5e400"
            // gives 2 + 400 = 402 > 0, an infinity; "0.001e-400" gives -2 - 400, so zero.
            if (point == std::string_view::npos || first < point)
                magnitude = static_cast<long long>((point == std::string_view::npos ? mantissa.size() : point) - first);
            else
                magnitude = -static_cast<long long>(first - point - 1);
        }
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != number.data() + number.size()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double numericValue(std::string_view text)
{
    text = trimBlanks(text);
    const std::size_t length = numberLength(text);
    // Text with no leading number gives 0; "12abc" gives 12, and "1e999" gives an infinity.
    return length == 0 ? 0.0 : convert(text.substr(0, length));
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimBlanks(text);
    const std::size_t length = numberLength(text);
    // The number must fill the trimmed text: " 3.5 " passes, while "3.5x" and "1e" do not.
    if (length == 0 || length != text.size())
        return std::nullopt;
    const double value = convert(text);
    // An overflow that convert turned into an infinity is refused here; an underflow comes back as
    // 0.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> parseWholeNumber(std::string_view text)
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits may follow the sign, so "1.0", "1e3" and "- 5" are refused.
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    constexpr unsigned long long top = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // The magnitude may not pass the long long maximum, so -9223372036854775808 is refused as well
    // as its positive.
    if (magnitude > top)
        return std::nullopt;
    const long long value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

std::string formatNumber(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return "0";
    // The shortest fixed-point text that reads back as the same double.
    char buffer[400];
    // With no precision given, fixed-format to_chars writes the shortest digits that round-trip:
    // 1e6 gives "1000000" and 0.1 gives "0.1". 400 chars hold the longest fixed text a double can
    // need.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

}  // namespace storage
