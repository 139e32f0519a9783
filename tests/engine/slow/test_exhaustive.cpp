// Long checks, run in the Release build: the engine's classifiers on every
// hand of each model's deck, and many seeded random hands of every model
// against the oracle.

#include "../brute_force_fixture.h"
#include "../engine_fixture.h"
#include "../hand_generator.h"
#include "../oracle_agreement.h"

using namespace engine_test;
namespace M = Module_Count;

namespace {

class Exhaustive : public EngineTest {};

TEST_F(Exhaustive, ClassifiersAgreeWithTheOracleOnEveryHand)
{
    for (int model : kModels) {
        install(model);
        // With the joker, the deck is 53 cards.
        const int deck = M::isOneJokerModel(model) ? 53 : 52;
        long long hands = 0, disagreements = 0;
        std::array<int, 5> c{};
        for (c[0] = 1; c[0] <= deck; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= deck; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= deck; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= deck; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= deck; ++c[4]) {
                            // Reversed, so that the joker is not always last.
                            deal({c[4], c[3], c[2], c[1], c[0]});
                            // The engine sees the cards reversed, while the oracle classifies them
                            // in ascending order, so the two agree only if the code the engine
                            // gives does not depend on the order of the cards.
                            classifyAs(model);
                            ++hands;
                            // Only the first five disagreements are reported, but every one of
                            // them is counted.
                            if (eng().HRank != oracle::classify(eng(), c) && ++disagreements <= 5)
                                ADD_FAILURE() << "model " << model << ": " << c[0] << " " << c[1] << " " << c[2] << " "
                                              << c[3] << " " << c[4] << " engine " << eng().HRank << " oracle "
                                              << oracle::classify(eng(), c);
                        }
        // C(52,5) = 2598960 and C(53,5) = 2869685, so the loops visit each deal exactly once.
        EXPECT_EQ(hands, deck == 52 ? 2598960 : 2869685);
        EXPECT_EQ(disagreements, 0) << "model " << model;
    }
}

class ManyHands : public BruteForceEngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(ManyHands, AgreeWithTheOracle)
{
    const int model = GetParam();
    install(model);
    // In the one-joker models, every category's multiplier for wins the joker makes is set to 2.0,
    // so those wins are compared at double pay.
    if (M::isOneJokerModel(model))
        for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
            eng().C_RHOM[k] = 2.0;
    // A fixed seed per model makes each run deal the same 100 hands.
    std::mt19937_64 random(7000 + model);
    for (int i = 0; i < 100; ++i)
        expectAgreesWithOracle(biasedHand(random, M::isOneJokerModel(model)));
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ManyHands, ::testing::ValuesIn(kModels));

}  // namespace
