// The one-joker models through the whole analysis against the brute-force
// oracle on thousands of seeded hands: the joker not dealt, and dealt at each
// position of the same four natural cards; joker-made wins paid at 1.0, 2.0
// and 2.7 times. Also the hands of the worked examples.

#include "../engine_fixture.h"
#include "../hand_generator.h"
#include "../joker_worked_examples.h"
#include "../oracle_agreement.h"

using namespace engine_test;
namespace M = Module_Count;

namespace {

class JokerVsOracleMany : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void installWithMultiplier(int model, double multiplier)
    {
        install(model);
        for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
            eng().C_RHOM[k] = multiplier;
    }
};

TEST_P(JokerVsOracleMany, SeededHands)
{
    const int model = GetParam();
    std::mt19937_64 random(31000 + model);
    const double multipliers[] = {1.0, 2.0, 2.7};
    for (int i = 0; i < 900; ++i) {
        installWithMultiplier(model, multipliers[i % 3]);
        expectAgreesWithOracle(biasedHand(random, true));
    }
}

TEST_P(JokerVsOracleMany, TheJokerAtEveryPosition)
{
    const int model = GetParam();
    installWithMultiplier(model, 2.0);
    std::mt19937_64 random(32000 + model);
    for (int i = 0; i < 150; ++i) {
        auto natural = biasedHand(random, false);
        expectAgreesWithOracle(natural);
        for (int at = 0; at < 5; ++at) {
            auto cards = natural;
            cards[at] = 53;
            expectAgreesWithOracle(cards);
        }
    }
}

TEST_P(JokerVsOracleMany, WorkedExampleHands)
{
    installWithMultiplier(GetParam(), 2.0);
    for (const JokerExample& example : jokerExamples())
        expectAgreesWithOracle(hand(example.dealt));
}

INSTANTIATE_TEST_SUITE_P(OneJokerModels, JokerVsOracleMany, ::testing::Values(14, 15));

}  // namespace
