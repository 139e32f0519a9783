#include "platform/random_source.h"

namespace platform {

namespace {

// The parameters of std::mt19937_64.
constexpr int kShift = 156;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ULL;
constexpr std::uint64_t kLower = 0x7FFFFFFFULL;

constexpr std::uint64_t twist(std::uint64_t a, std::uint64_t b, std::uint64_t far)
{
    const std::uint64_t x = (a & kUpper) | (b & kLower);
    return far ^ (x >> 1) ^ ((0 - (x & 1u)) & kMatrix);
}

constexpr std::uint64_t temper(std::uint64_t x)
{
    x ^= (x >> 29) & 0x5555555555555555ULL;
    x ^= (x << 17) & 0x71D67FFFEDA60000ULL;
    x ^= (x << 37) & 0xFFF7EEE000000000ULL;
    x ^= x >> 43;
    return x;
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    state_[0] = seed;
    for (int i = 1; i < kStateSize; ++i)
        state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62)) + static_cast<std::uint64_t>(i);
}

std::uint64_t SeededRandom::entropySeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

void SeededRandom::refill()
{
    auto& mt = state_;
    int i = 0;
    for (; i < kStateSize - kShift; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift]);
    for (; i < kStateSize - 1; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift - kStateSize]);
    mt[kStateSize - 1] = twist(mt[kStateSize - 1], mt[0], mt[kShift - 1]);
    // 53 random bits scaled into [0, 1): never 1.0. The bits first, in a
    // loop of their own that runs on the vector unit.
    std::array<std::uint64_t, kStateSize> bits;
    for (int k = 0; k < kStateSize; ++k)
        bits[k] = temper(mt[k]) >> 11;
    for (int k = 0; k < kStateSize; ++k)
        block_[k] = static_cast<double>(static_cast<std::int64_t>(bits[k])) * 0x1.0p-53;
    taken_ = 0;
}

}  // namespace platform
