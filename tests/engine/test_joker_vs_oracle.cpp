// The one-joker models with the program's own counters against the
// brute-force oracle: every hold of hands that the joker counters treat
// apart, with the joker dealt at each position and not dealt, and seeded
// random hands.

#include "engine_fixture.h"
#include "hand_generator.h"
#include "oracle_agreement.h"

#include <algorithm>

using namespace engine_test;
namespace M = Module_Count;

namespace {

// Four natural cards that stress one part of the joker counters each; every
// one is tried with each of several fifth cards and with the joker at every
// position.
const char* const kFourCards[] = {
    "As Ks Qs Js",  // four to a royal: the joker takes the ten
    "Ts Js Qs Ks",  // ten to king: a royal only with the joker as the ace
    "As 2d 3c 4h",  // the wheel
    "5s 5d 5c 5h",  // four fives: five of a kind, no five left for straights
    "8s 9s Kd 2c",  // two suited cards with a gap
    "Qs Qd Qc 3h",  // trips with an odd card
    "Ks Kd 4c 4h",  // two pair
    "9h Jh Kh Qh",  // suited, held out of order
};
const char* const kFifthCards[] = {"W", "Ah", "Th", "7c"};

class JokerVsOracle : public EngineTest {
protected:
    void checkModel(int model, double multiplier)
    {
        install(model);
        for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
            eng().C_RHOM[k] = multiplier;
        for (const char* four : kFourCards) {
            const auto base = hand(std::string(four) + " W");
            for (const char* fifth : kFifthCards) {
                const auto extra = hand(std::string(four) + " " + fifth)[4];
                if (std::find(base.begin(), base.begin() + 4, extra) != base.begin() + 4)
                    continue;
                if (extra == 53) {
                    // The joker at each position.
                    for (int at = 0; at < 5; ++at) {
                        std::array<int, 5> cards{};
                        for (int i = 0, j = 0; i < 5; ++i)
                            cards[i] = (i == at) ? 53 : base[j++];
                        expectAgreesWithOracle(cards);
                    }
                } else {
                    expectAgreesWithOracle({base[0], base[1], base[2], base[3], extra});
                }
            }
        }
    }
};

TEST_F(JokerVsOracle, JokerWildOnEdgeHands) { checkModel(14, 2.0); }

TEST_F(JokerVsOracle, BonusJokerWildOnEdgeHands) { checkModel(15, 2.7); }

TEST_F(JokerVsOracle, SeededHands)
{
    for (int model : {14, 15}) {
        install(model);
        std::mt19937_64 random(4400 + model);
        for (int i = 0; i < 6; ++i)
            expectAgreesWithOracle(biasedHand(random, true));
    }
}

}  // namespace
