#include "platform/random_source.h"

#include <bit>
#include <random>

namespace platform {

namespace {

// The parameters of std::mt19937_64.
constexpr int kStateSize = 312;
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

// A whole number below 2^53 as a double, exactly as a conversion gives it,
// but in steps the vector unit has (it has no conversion from 64-bit whole
// numbers): the low 52 bits under the exponent of 2^52 read 2^52 + low, and
// the 2^52 goes again unless the top bit stands for it.
constexpr std::uint64_t kLow52 = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kTwoTo52 = 0x4330000000000000ULL;  // the bits of 2^52

inline double exactDouble(std::uint64_t x)
{
    const double withTwoTo52 = std::bit_cast<double>(kTwoTo52 | (x & kLow52));
    const double takeOff = std::bit_cast<double>(((x >> 52) - 1) & kTwoTo52);  // 2^52, or 0 when bit 52 is set
    return withTwoTo52 - takeOff;
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    static_assert(kBlockSize == kStateSize, "a block is one turn of the state");
    state_[0] = seed;
    for (int i = 1; i < kStateSize; ++i)
        state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62)) + static_cast<std::uint64_t>(i);
}

std::uint64_t SeededRandom::entropySeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

int SeededRandom::refill(Block& block)
{
    makeBlock(block);
    return kBlockSize;
}

// The block's arithmetic is all whole-number work on 64-bit lanes: with the
// wider vector units of newer processors it takes a fraction of the time.
// The numbers are the same bit for bit on every path.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void SeededRandom::makeBlock(Block& block)
{
    auto& mt = state_;
    int i = 0;
    for (; i < kStateSize - kShift; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift]);
    for (; i < kStateSize - 1; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift - kStateSize]);
    mt[kStateSize - 1] = twist(mt[kStateSize - 1], mt[0], mt[kShift - 1]);
    // 53 random bits scaled into [0, 1): never 1.0.
    for (int k = 0; k < kStateSize; ++k)
        block[k] = exactDouble(temper(mt[k]) >> 11) * 0x1.0p-53;
}

}  // namespace platform
