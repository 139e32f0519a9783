// The frame, the pricing and the order, driven by the brute-force counter
// family, against the brute-force oracle: every rule model, on hands the
// models treat apart and on seeded random hands.

#include "engine_fixture.h"
#include "hand_generator.h"
#include "oracle_agreement.h"

using namespace engine_test;
namespace M = Module_Count;

namespace {

class OracleAgreement : public EngineTest {
protected:
    testing_support::UseBruteForce bruteForce{eng()};
    void TearDown() override
    {
        EngineTest::TearDown();
        for (const auto& v : bruteForce.family.violations)
            ADD_FAILURE() << v;
    }
    void check(int model, std::initializer_list<const char*> hands, int randomHands = 2, double jokerMultiplier = 1.0)
    {
        install(model);
        for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
            eng().C_RHOM[k] = jokerMultiplier;
        for (const char* text : hands)
            expectAgreesWithOracle(hand(text));
        std::mt19937_64 random(1000 + model);
        for (int i = 0; i < randomHands; ++i)
            expectAgreesWithOracle(biasedHand(random, M::isOneJokerModel(model)));
    }
};

TEST_F(OracleAgreement, JacksOrBetter) { check(1, {"As Ks Qs Js Ts", "7s 7d 7c 7h 3h", "As Kd Qs Js 3d"}); }

TEST_F(OracleAgreement, KingsOrBetter) { check(2, {"Qs Qd 4c 7h 9h", "As Ad 4c 7h 9h"}); }

TEST_F(OracleAgreement, DoubleBonus) { check(3, {"7s 7d 7c 7h 2d", "As Ad Ac 3h 3s"}); }

TEST_F(OracleAgreement, DoubleDoubleBonus) { check(4, {"7s 7d 7c 7h 3h", "As Ad Ac 3h Ks", "3s 3d 3c As 9h"}); }

TEST_F(OracleAgreement, DoubleDoubleJackpot) { check(5, {"Ks Kd Kc Kh As", "As Ad Ac 5h Ks"}); }

TEST_F(OracleAgreement, TripleDoubleBonus) { check(6, {"As Ad Ac Ah 3h", "Js Qd 4c 7h 9h"}); }

TEST_F(OracleAgreement, RankedTripsJacks) { check(12, {"As 2s 3s 4s 5s", "7s 7d 7c Jh 2d", "3s 3d 3c 3h As"}); }

TEST_F(OracleAgreement, RankedTripsKings) { check(13, {"Js Jd 4c 7h 9h", "As 2s 3s 4h 9d"}); }

TEST_F(OracleAgreement, JokerWild)
{
    // Joker-made wins pay double.
    check(14, {"W Ks Qs Js 3d", "Ks Qs Js Ts 3d", "W 7s 7d 7c 7h", "8s W 8d 2c Kh"}, 2, 2.0);
}

TEST_F(OracleAgreement, JokerWildDeluxe) { check(15, {"W 7s 7d 7c 7h", "As Ad Ac 2h W", "2s 5d 9c Kh W"}, 2, 2.7); }

TEST_F(OracleAgreement, AcesAndEights) { check(51, {"As Ad Ac Ah 8s", "As Ad Ac 8h 8s", "7s 7d 7c 2h 9d"}); }

TEST_F(OracleAgreement, NinesAndSixes)
{
    check(52, {"9h 9d 9c 6s 2s", "5h 6h 7h 8h 9h"}, 1);
    // As the game sets it: sixes X, nines Y, and its own pays.
    eng().qualifiedquads[1] = 6;
    eng().qualifiedquads[2] = 9;
    const double pays[] = {0, 800, 96, 50, 396, 196, 50, 50, 96, 9, 6, 4, 4, 4, 3, 3, 1, 1, 0};
    for (int k = 1; k <= 18; ++k)
        eng().C_RHO[k] = pays[k];
    for (const char* text : {"6h 6d 6c 9h 9s", "6h 7h 8h 9h Th", "9h 9d 6c 6s 4s"})
        expectAgreesWithOracle(hand(text));
}

// Pays that are not whole numbers, and a category the game does not pay.
TEST_F(OracleAgreement, OddPays)
{
    install(12);
    eng().C_RHO[27] = 0.0;
    eng().C_RHO[4] = 2.5;
    eng().C_RHO[21] = 3.75;
    expectAgreesWithOracle(hand("As 2d 3c 4h 9s"));
    expectAgreesWithOracle(hand("As Ad Ac 3h 9s"));
}

}  // namespace
