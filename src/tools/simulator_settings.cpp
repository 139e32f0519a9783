/*
 * Turns the text typed into the simulator fields into checked settings. parseWholeNumber accepts
 * only digits, with blanks around them and an optional leading "+", up to INT_MAX. field adds a
 * 1..most range and writes the caller's message when the value fails. checkShortSession and
 * checkBankruptcy check their two fields in order and stop at the first failure, so the message
 * names that field; then they cap the product at kMostPerRun. On success the result has settings
 * and an empty message; on failure it has only the message.
 */
#include "tools/simulator_settings.h"

#include <charconv>
#include <climits>

namespace tools {

namespace {

// Only spaces and tabs are stripped, so a newline or other blank stays and then fails the digit
// check.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// For example, name "n/o samples" and most 100000 give "\"n/o samples\" must be a whole number
// from 1 to 100000.".
std::string rangeMessage(std::string_view name, long long most)
{
    std::string message = "\"";
    message.append(name);
    message.append("\" must be a whole number from 1 to ");
    message.append(std::to_string(most));
    message.append(".");
    return message;
}

// Text that is not a number and a number out of range get the same message. The int cast keeps the
// value because parseWholeNumber caps it at INT_MAX.
std::optional<int> field(std::string_view text, std::string_view name, long long most, std::string& message)
{
    const std::optional<long long> v = parseWholeNumber(text);
    if (!v || *v < 1 || *v > most) {
        message = rangeMessage(name, most);
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

}  // namespace

std::optional<long long> parseWholeNumber(std::string_view text)
{
    text = trimmed(text);
    // The sign is removed after trimming, so " +5 " passes but "+ 5" fails on the blank left
    // inside.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // Rejecting every non-digit here means from_chars never sees a '-' and never stops before the
    // end of the text.
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports an error past the range of long long. "0" passes here and is turned away
    // by the callers' range check.
    if (result.ec != std::errc() || value > INT_MAX)
        return std::nullopt;
    return value;
}

Checked<ShortSessionSettings> checkShortSession(std::string_view sessionPeriod, std::string_view samples)
{
    Checked<ShortSessionSettings> c;
    // When the period fails, the samples field is not checked, so only one message is ever set.
    const auto period = field(sessionPeriod, "Session Period", kMostGamesPerSession, c.message);
    if (!period)
        return c;
    const auto count = field(samples, "n/o samples", kMostSamples, c.message);
    if (!count)
        return c;
    // The product is taken in long long because 1000000 × 100000 would overflow int. For example,
    // a period of 100000 with 20000 samples gives 2e9, which is rejected.
    if (static_cast<long long>(*period) * *count > kMostPerRun) {
        c.message = "A run may play at most " + std::to_string(kMostPerRun)
                    + " games: lower \"Session Period\" or \"n/o samples\".";
        return c;
    }
    c.settings = ShortSessionSettings{*period, *count};
    return c;
}

Checked<BankruptcySettings> checkBankruptcy(std::string_view bankroll, std::string_view samples)
{
    Checked<BankruptcySettings> c;
    const auto credits = field(bankroll, "Bankroll (BR)", kMostBankroll, c.message);
    if (!credits)
        return c;
    const auto count = field(samples, "n/o samples", kMostSamples, c.message);
    if (!count)
        return c;
    if (static_cast<long long>(*credits) * *count > kMostPerRun) {
        c.message = "A run may lose at most " + std::to_string(kMostPerRun)
                    + " credits: lower \"Bankroll (BR)\" or \"n/o samples\".";
        return c;
    }
    // mostGamesPerSample takes its default from the bankroll just set: a bankroll of 50 gives
    // 100,000,000 + 5,000 × 50 = 100,250,000.
    c.settings = BankruptcySettings{*credits, *count};
    return c;
}

}  // namespace tools
