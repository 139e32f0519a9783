#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace platform {

// A source of uniform doubles in [0, 1). The program seeds one from the
// system's entropy at start; tests and benchmarks pass a fixed seed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The 64-bit Mersenne Twister (the numbers of std::mt19937_64 with the same
// seed), 53 bits of each number scaled into [0, 1). The numbers are made a
// block at a time: a deal takes about fifteen of them, and one by one
// through the standard engine they cost more than the rest of an automatic
// game that takes its hold from the decision table.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    static std::uint64_t entropySeed();
    double next() override
    {
        if (taken_ == kStateSize)
            refill();
        return block_[taken_++];
    }

private:
    static constexpr int kStateSize = 312;
    void refill();

    std::array<std::uint64_t, kStateSize> state_;
    std::array<double, kStateSize> block_;
    int taken_ = kStateSize;
};

}  // namespace platform
