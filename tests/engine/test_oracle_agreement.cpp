// The frame, the pricing and the order, driven by the brute-force counter
// family, against the brute-force oracle: every rule model, on hands the
// models treat apart and on seeded random hands.

#include "brute_force_fixture.h"
#include "hand_generator.h"
#include "oracle_agreement.h"

#include <ostream>
#include <vector>

using namespace engine_test;
namespace M = Module_Count;

namespace {

struct AgreementCase {
    const char* name;
    int model;
    std::vector<const char*> hands;  // the hands the model treats apart
    int randomHands = 2;             // seeded with 1000 + the model's number
    double jokerMultiplier = 1.0;    // C_RHOM of every category
    void (*setUp)() = nullptr;       // after the model is installed
};

void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name << " (model " << c.model << ")"; }

// Nines and sixes as the game sets it: sixes X, nines Y, and its own pays.
void ninesAndSixesAsTheGameSetsIt()
{
    eng().qualifiedquads[1] = 6;
    eng().qualifiedquads[2] = 9;
    const double pays[] = {0, 800, 96, 50, 396, 196, 50, 50, 96, 9, 6, 4, 4, 4, 3, 3, 1, 1, 0};
    for (int k = 1; k <= 18; ++k)
        eng().C_RHO[k] = pays[k];
}

// Pays that are not whole numbers, and a category the game does not pay.
void oddPays()
{
    eng().C_RHO[27] = 0.0;
    eng().C_RHO[4] = 2.5;
    eng().C_RHO[21] = 3.75;
}

const AgreementCase kCases[] = {
    {"JacksOrBetter", 1, {"As Ks Qs Js Ts", "7s 7d 7c 7h 3h", "As Kd Qs Js 3d"}},
    {"KingsOrBetter", 2, {"Qs Qd 4c 7h 9h", "As Ad 4c 7h 9h"}},
    {"DoubleBonus", 3, {"7s 7d 7c 7h 2d", "As Ad Ac 3h 3s"}},
    {"DoubleDoubleBonus", 4, {"7s 7d 7c 7h 3h", "As Ad Ac 3h Ks", "3s 3d 3c As 9h"}},
    {"DoubleDoubleJackpot", 5, {"Ks Kd Kc Kh As", "As Ad Ac 5h Ks"}},
    {"TripleDoubleBonus", 6, {"As Ad Ac Ah 3h", "Js Qd 4c 7h 9h"}},
    {"RankedTripsJacks", 12, {"As 2s 3s 4s 5s", "7s 7d 7c Jh 2d", "3s 3d 3c 3h As"}},
    {"RankedTripsKings", 13, {"Js Jd 4c 7h 9h", "As 2s 3s 4h 9d"}},
    // Joker-made wins pay double.
    {"JokerWild", 14, {"W Ks Qs Js 3d", "Ks Qs Js Ts 3d", "W 7s 7d 7c 7h", "8s W 8d 2c Kh"}, 2, 2.0},
    {"JokerWildDeluxe", 15, {"W 7s 7d 7c 7h", "As Ad Ac 2h W", "2s 5d 9c Kh W"}, 2, 2.7},
    {"AcesAndEights", 51, {"As Ad Ac Ah 8s", "As Ad Ac 8h 8s", "7s 7d 7c 2h 9d"}},
    {"NinesAndSixes", 52, {"9h 9d 9c 6s 2s", "5h 6h 7h 8h 9h"}, 1},
    {"NinesAndSixesAsTheGameSetsIt",
     52,
     {"6h 6d 6c 9h 9s", "6h 7h 8h 9h Th", "9h 9d 6c 6s 4s"},
     0,
     1.0,
     ninesAndSixesAsTheGameSetsIt},
    {"OddPays", 12, {"As 2d 3c 4h 9s", "As Ad Ac 3h 9s"}, 0, 1.0, oddPays},
};

class OracleAgreement : public BruteForceEngineTest, public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(OracleAgreement, EveryHoldOfEveryHand)
{
    const AgreementCase& c = GetParam();
    install(c.model);
    for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
        eng().C_RHOM[k] = c.jokerMultiplier;
    if (c.setUp)
        c.setUp();
    for (const char* text : c.hands)
        expectAgreesWithOracle(hand(text));
    std::mt19937_64 random(1000 + c.model);
    for (int i = 0; i < c.randomHands; ++i)
        expectAgreesWithOracle(biasedHand(random, M::isOneJokerModel(c.model)));
}

INSTANTIATE_TEST_SUITE_P(Models, OracleAgreement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

}  // namespace
