#pragma once

// The binomial coefficients C(n, k) the engine counts with, for n up to 48
// (the stock of a one-joker deal) and k up to 13: one table, worked out at
// compile time, for the counters, the counting frame and the start-up
// tables. C(n, 0) = 1 and C(n, k) = 0 for k > n.

#include <array>
#include <cstdint>

namespace engine::detail {

inline constexpr int kBinomialRows = 49;
inline constexpr int kBinomialColumns = 14;

inline constexpr std::array<std::array<std::int64_t, kBinomialColumns>, kBinomialRows> kBinomial = [] {
    std::array<std::array<std::int64_t, kBinomialColumns>, kBinomialRows> c{};
    for (int n = 0; n < kBinomialRows; ++n) {
        c[n][0] = 1;
        for (int k = 1; k < kBinomialColumns; ++k)
            c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}();

static_assert(kBinomial[47][5] == 1533939 && kBinomial[48][5] == 1712304);
static_assert(kBinomial[13][13] == 1 && kBinomial[13][6] == 1716 && kBinomial[2][3] == 0);

// C(n, k) from the table, for 0 <= n <= 48 and 0 <= k <= 13.
constexpr std::int64_t binomial(int n, int k) { return kBinomial[n][k]; }

}  // namespace engine::detail
