#pragma once

// The number of ways to choose k of n things, worked out by the tests
// themselves rather than read from the engine's tables.

namespace testing_support {

constexpr long long choose(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    long long result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

}  // namespace testing_support
