#pragma once

// The ranges that betting limits and pays must keep, wherever they come
// from (a file, a dialog): small enough that the largest win still fits the
// 32-bit credits, and whole where they count credits.

#include <optional>
#include <string>
#include <string_view>

namespace storage {

struct LimitRange {
    long long lowest;
    long long highest;
};

inline constexpr LimitRange kMaxBetRange{1, 1000};
inline constexpr LimitRange kRideMaxRange{1, 10000000};
inline constexpr LimitRange kDoubleMaxRange{1, 10000000};

inline constexpr double kHighestPay = 1000000.0;

// The limit a text spells when it is a whole number inside the range.
std::optional<int> limitFromText(std::string_view text, LimitRange range);

// A pay per credit a person or a file may set: finite, 0 to 1,000,000.
bool payInRange(double pay);

// The pay a text spells when it is a number inside that range.
std::optional<double> payFromText(std::string_view text);

// The credits a person types: a number, its fraction dropped and bounded
// to the 32-bit range; an empty field is 0. Anything else is nothing.
std::optional<int> creditsFromText(std::string_view text);

inline constexpr const char* kCreditsMessage = "Please type the number of credits.";

// What a person is told about a limit field that holds something else
// ("Max Bet must be a whole number from 1 to 1000.").
std::string limitMessage(std::string_view label, LimitRange range);

// What a person is told about a pay field that holds something else.
std::string payMessage(std::string_view rowName);

}  // namespace storage
