#pragma once

// Credits are 32-bit integers, as the files store them. Every sum and
// product of credits is formed in 64 bits (or as a double for a pay per
// credit) and saturated to the 32-bit range, so that a large win or a long
// losing run never wraps around.

#include <cmath>
#include <cstdint>
#include <limits>

namespace play {

constexpr int saturateCredits(long long value)
{
    constexpr long long lo = std::numeric_limits<std::int32_t>::min();
    constexpr long long hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

constexpr int addCredits(int credits, long long amount)
{
    return saturateCredits(static_cast<long long>(credits) + amount);
}

// Two 32-bit factors always fit a 64-bit product.
constexpr int multiplyCredits(int credits, int factor)
{
    return saturateCredits(static_cast<long long>(credits) * factor);
}

// Whether `credits` can pay a bet of `amount`. Credits may go below zero,
// but not below the 32-bit floor: there a bet could no longer be taken
// whole, and the wager would record more than was taken.
constexpr bool coversBet(int credits, long long amount)
{
    return static_cast<long long>(credits) - amount >= std::numeric_limits<std::int32_t>::min();
}

// Counters of games and rounds stop at the top of the range instead of
// wrapping round (a simulator can play billions of games).
constexpr void countUpSaturated(int& counter)
{
    if (counter < std::numeric_limits<std::int32_t>::max())
        ++counter;
}

// A win priced in credits: the fraction is dropped (towards zero), and a
// value beyond the range or not a number saturates (NaN gives 0).
inline int creditsFromDouble(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(value);
}

}  // namespace play
