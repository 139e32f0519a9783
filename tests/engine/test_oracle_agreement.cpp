// The frame, the pricing and the order, driven by the brute-force counter
// family, against the brute-force oracle.

#include "engine_fixture.h"
#include "oracle_agreement.h"

using namespace engine_test;

namespace {

class OracleAgreement : public EngineTest {
protected:
    testing_support::UseBruteForce bruteForce;
    void TearDown() override
    {
        EngineTest::TearDown();
        for (const auto& v : bruteForce.family.violations) ADD_FAILURE() << v;
    }
};

TEST_F(OracleAgreement, JacksOrBetterQuick)
{
    install(1);
    expectAgreesWithOracle(hand("As Kd Qc Jh Th"));
}

}  // namespace
namespace {
TEST_F(OracleAgreement, TimingProbe)
{
    install(1);
    expectAgreesWithOracle(hand("2s 7d 9c Jh Kh"));
    expectAgreesWithOracle(hand("2s 2d 9c 9h Kh"));
    expectAgreesWithOracle(hand("2s 3s 4s 5s 6s"));
    install(14);
    expectAgreesWithOracle(hand("W 3s 4s 5s Kh"));
    expectAgreesWithOracle(hand("2s 3s 4s 5s Kh"));
    install(15);
    expectAgreesWithOracle(hand("W 3s 3d 5s Kh"));
    expectAgreesWithOracle(hand("As Ad 4s 5s Kh"));
}
}
