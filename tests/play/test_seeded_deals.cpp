// A seeded random source deals the same cards as the standard 64-bit
// Mersenne Twister with the deal's rounding (std::lround) would: the numbers
// are made a block at a time and rounded without the maths library, and a
// seeded run must still play the games it always played.

#include "platform/services.h"
#include "rules/deal.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace {

// The deal as written with the standard engine: thirteen distinct codes by
// rejection of the marked ones, both ends of the rounded range marked.
std::array<int, 13> referenceDeal(std::mt19937_64& engine, int jokers, bool deucesWild)
{
    std::array<int, 59> used{};
    const int top = jokers + 53;
    used[0] = 1;
    for (int code = 53; code <= 57; ++code)
        used[code] = 1;
    for (int code = 1; code <= 52 + jokers; ++code)
        used[code] = 0;
    if (deucesWild)
        for (int deuce : {2, 15, 28, 41})
            used[deuce] = 1;
    std::array<int, 13> cards{};
    for (int& card : cards) {
        while (true) {
            const double r = double(engine() >> 11) * 0x1.0p-53;
            const long c = std::lround(r * top);
            if (c >= 0 && c <= top && used[c] == 0) {
                card = static_cast<int>(c);
                break;
            }
        }
        used[card] = 1;
    }
    return cards;
}

// The same numbers through another source, which makes them one at a time
// where the program's seeded source makes a block: both must deal alike.
class ForwardingRandom final : public platform::RandomSource {
public:
    explicit ForwardingRandom(std::uint64_t seed) : numbers_(seed) {}

private:
    int refill(Block& block) override
    {
        block[0] = numbers_.next();
        return 1;
    }
    platform::SeededRandom numbers_;
};

TEST(SeededDeals, AreThoseOfTheStandardEngine)
{
    testing_support::FakePlatform fake;
    // Jacks or Better, Joker Wild, Double Jokers and Deuces Wild.
    for (int kind : {1, 8, 11, 12}) {
        Module1::rules().gamekind = kind;
        Module1::Set_Games();
        const std::uint64_t seed = 1000 + kind;
        platform::SeededRandom seeded(seed);
        ForwardingRandom forwarding(seed);
        for (platform::RandomSource* source :
             {static_cast<platform::RandomSource*>(&seeded), static_cast<platform::RandomSource*>(&forwarding)}) {
            platform::services().random = source;
            std::mt19937_64 standard(seed);
            for (int d = 0; d < 5000; ++d) {
                // Every other deal in two steps, which must draw the same cards.
                if (d % 2 == 0) {
                    Module1::Generate_13Cards();
                } else {
                    Module1::beginDeal13();
                    Module1::finishDeal13();
                }
                const auto expected = referenceDeal(standard, Module1::rules().N_Jokers, Module1::rules().R_DucesWild);
                for (int i = 0; i < 13; ++i)
                    ASSERT_EQ(Module1::rules().RowCards[i], expected[i])
                        << "kind " << kind << ", deal " << d << (source == &seeded ? "" : ", forwarded");
            }
        }
        platform::services().random = &fake.random;
    }
}

}  // namespace
