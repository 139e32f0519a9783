#pragma once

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

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    static std::uint64_t entropySeed();
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
