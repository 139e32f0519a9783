// Counting every hold from the subsets of the dealt hand: as a counter family
// against the brute-force oracle in every rule model, and its whole-number
// analysis bit for bit against the analysis with the engine's own family,
// under the factory pays, edited pays and a joker multiplier.

#include "engine/counters/subset_family.h"
#include "engine/engine.h"
#include "engine/holds_comparison.h"
#include "engine_fixture.h"
#include "hand_generator.h"
#include "oracle_agreement.h"

#include <random>
#include <string>
#include <vector>

using namespace engine_test;
namespace M = Module_Count;

namespace {

class SubsetFamilyTest : public EngineTest {
protected:
    engine::counters::SubsetFamily family;

    void installModel(int model, void (*pays)() = nullptr)
    {
        install(model);
        if (pays)
            pays();
        ASSERT_TRUE(family.prepare(eng())) << "model " << model;
    }
};

bool isOneJoker(int model) { return model == 14 || model == 15; }

std::vector<std::array<int, 5>> hands(int model, int count)
{
    std::mt19937_64 random(7000 + static_cast<unsigned>(model));
    std::vector<std::array<int, 5>> out;
    for (int i = 0; i < count; ++i)
        out.push_back(biasedHand(random, isOneJoker(model)));
    return out;
}

TEST_F(SubsetFamilyTest, CountsEveryHoldAsTheOracleInEveryModel)
{
    for (int model : kModels) {
        SCOPED_TRACE("model " + std::to_string(model));
        installModel(model);
        eng().setCounterFamily(engine::familyOf(model), &family);
        std::vector<std::array<int, 5>> list = hands(model, 2);
        list.push_back(hand("As Ad Ac Ah 3h"));
        list.push_back(hand("Ts Js Qs Ks 2d"));
        if (isOneJoker(model)) {
            list.push_back(hand("W 7s 7d 7c 2h"));
            list.push_back(hand("Ks Qs W Ts 3d"));
        }
        for (const auto& cards : list)
            expectAgreesWithOracle(cards);
        eng().setCounterFamily(engine::familyOf(model), nullptr);
    }
}

// Pays a player may type: the lowest win paying 3, a paying category set to
// 0, and "nothing" paying 1.
void editedPays()
{
    const int n = eng().C_N_HandswithReturn;
    eng().C_RHO[n - 1] = 3;
    eng().C_RHO[2] = 0;
    eng().C_RHO[n] = 1;
}

void doubledJokerWins()
{
    for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
        eng().C_RHOM[k] = 2.0;
}

TEST_F(SubsetFamilyTest, WholeNumberAnalysisIsTheEnginesBitForBit)
{
    struct PayCase {
        const char* name;
        void (*pays)();
    };
    const PayCase payCases[] = {
        {"factory pays", nullptr}, {"edited pays", editedPays}, {"joker wins doubled", doubledJokerWins}};
    for (int model : kModels) {
        for (const PayCase& pays : payCases) {
            if (pays.pays == doubledJokerWins && !isOneJoker(model))
                continue;
            SCOPED_TRACE("model " + std::to_string(model) + ", " + pays.name);
            installModel(model, pays.pays);
            std::vector<std::array<int, 5>> list = hands(model, 300);
            if (isOneJoker(model))
                for (int p = 0; p < 5; ++p) {
                    auto cards = hand("7s 7d Kc 2h 9d");
                    cards[p] = 53;
                    list.push_back(cards);
                }
            for (const auto& cards : list) {
                deal(cards);
                spoilResults(eng());
                M::analyseHolds(eng());
                const HoldsAnalysis expected = holdsAnalysis(eng());
                spoilResults(eng());
                ASSERT_TRUE(family.analyseHolds(eng()));
                EXPECT_EQ(firstDifference(eng(), expected, holdsAnalysis(eng()), Rows::TiedForTheBest), "")
                    << "cards " << cards[0] << " " << cards[1] << " " << cards[2] << " " << cards[3] << " " << cards[4];
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST_F(SubsetFamilyTest, LeavesToTheEngineWhatItCannotPriceInWholeNumbers)
{
    // A pay with a fraction, a joker multiplier with one, a card twice, the
    // joker in a game without it, another model asked for than installed.
    installModel(1, [] { eng().C_RHO[8] = 2.5; });
    deal(hand("As Kd 7c 7h 2s"));
    EXPECT_FALSE(family.analyseHolds(eng()));

    installModel(14, [] {
        for (int k = 0; k <= eng().C_N_HandswithReturn; ++k)
            eng().C_RHOM[k] = 2.7;
    });
    deal(hand("W Kd 7c 7h 2s"));
    EXPECT_FALSE(family.analyseHolds(eng()));

    installModel(1);
    deal(hand("As As 7c 7h 2s"));
    EXPECT_FALSE(family.analyseHolds(eng()));
    deal(hand("W Kd 7c 7h 2s"));
    EXPECT_FALSE(family.analyseHolds(eng()));
    eng().C_gamekind = 4;
    deal(hand("As Kd 7c 7h 2s"));
    EXPECT_FALSE(family.analyseHolds(eng()));
}

}  // namespace
