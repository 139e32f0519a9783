#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A source of uniform doubles in [0, 1). The program seeds one from the
// system's entropy at start; tests and benchmarks pass a fixed seed. Its
// users take every number to lie in [0, 1) (the deal finds its card by it),
// so a source that passes on numbers from elsewhere holds them to it.
//
// A source hands its numbers out from a block that it makes again when the
// last one is taken: a deal takes about fifteen numbers, and one by one
// through a call of a virtual function they would cost more than the rest
// of an automatic game that takes its hold from the decision table.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    double next()
    {
        if (taken_ == made_) {
            made_ = refill(block_);
            taken_ = 0;
        }
        return block_[taken_++];
    }

protected:
    static constexpr int kBlockSize = 312;
    using Block = std::array<double, kBlockSize>;

    // Makes the next numbers, each in [0, 1), into the front of `block`;
    // gives how many (1..kBlockSize).
    virtual int refill(Block& block) = 0;

    // r when it lies in [0, 1), else 0: for a source that passes on numbers
    // it did not make.
    static double inUnitInterval(double r) { return r >= 0.0 && r < 1.0 ? r : 0.0; }

private:
    Block block_{};
    int taken_ = 0;
    int made_ = 0;
};

// The 64-bit Mersenne Twister (the numbers of std::mt19937_64 with the same
// seed), 53 bits of each number scaled into [0, 1), a block of them at a
// time.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    static std::uint64_t entropySeed();

private:
    int refill(Block& block) override;
    void makeBlock(Block& block);

    std::array<std::uint64_t, kBlockSize> state_;
};

}  // namespace platform
