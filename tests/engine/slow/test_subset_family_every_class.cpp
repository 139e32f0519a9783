// One deal of every class of suit renaming of every engine rule model's
// deck, worked out by subsets of the dealt hand both ways the decision table
// works a class out, against the engine's own analysis of the same deal:
// priced in whole numbers (all 32 returns and hit chances bit for bit, the
// best and second hold, the running sums, the draws of the holds tied for
// the best), and as a counter family under the engine's pricing, the way
// pays the whole numbers cannot price go (the draws of every hold as well).
// Factory pays; pays a player may type (a win paying 0, one paying less
// than nothing, the lowest win raised, nothing paying 1); and in the
// one-joker models joker-made wins paid twice and one multiplier per
// category, which the factory pays leave at 1.

#include "engine/counters/subset_family.h"
#include "engine/deal_classes.h"
#include "engine/holds_comparison.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace engine_test;
namespace M = Module_Count;

enum class Pays { Factory, Edited, JokerWinsDoubled, JokerMultiplierPerCategory };

struct Case {
    int model;
    Pays pays;
};

std::string nameOf(const Case& c)
{
    const char* pays[] = {"FactoryPays", "EditedPays", "JokerWinsDoubled", "JokerMultiplierPerCategory"};
    return "Model" + std::to_string(c.model) + pays[static_cast<int>(c.pays)];
}

void PrintTo(const Case& c, std::ostream* out) { *out << nameOf(c); }

std::vector<Case> cases()
{
    std::vector<Case> list;
    for (int model : kModels) {
        list.push_back({model, Pays::Factory});
        list.push_back({model, Pays::Edited});
        if (M::isOneJokerModel(model)) {
            list.push_back({model, Pays::JokerWinsDoubled});
            list.push_back({model, Pays::JokerMultiplierPerCategory});
        }
    }
    return list;
}

void installPays(Pays pays)
{
    M::Engine& e = eng();
    const int n = e.C_N_HandswithReturn;
    if (pays == Pays::Edited) {
        e.C_RHO[2] = 0;
        e.C_RHO[3] = -5;
        e.C_RHO[n - 1] = 3;
        e.C_RHO[n] = 1;
    }
    for (int k = 1; k <= n; ++k) {
        if (pays == Pays::JokerWinsDoubled)
            e.C_RHOM[k] = 2.0;
        if (pays == Pays::JokerMultiplierPerCategory)
            e.C_RHOM[k] = 1 + k % 3;  // whole, so still priced in whole numbers
    }
}

class SubsetFamilyEveryClass : public EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SubsetFamilyEveryClass, CountsBySubsetsAreTheEnginesOwnAnalysis)
{
    const int model = GetParam().model;
    const bool oneJoker = M::isOneJokerModel(model);
    M::Engine& e = eng();
    install(model);
    installPays(GetParam().pays);
    engine::counters::SubsetFamily family;
    ASSERT_TRUE(family.prepare(e));

    const std::vector<engine::DealClass> classes = oneJoker ? engine::oneJokerDealClasses() : engine::dealClasses();
    long long mismatches = 0, deals = 0;
    auto report = [&](const std::array<int, 5>& cards, const char* way, const std::string& difference) {
        if (difference.empty() || ++mismatches > 5)
            return;
        ADD_FAILURE() << way << ": " << difference << " differs from the engine's analysis; cards " << cards[0] << " "
                      << cards[1] << " " << cards[2] << " " << cards[3] << " " << cards[4];
    };
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // The class's deal with its cards turned, so that the joker (first
        // in its classes) and every rank come to every position in turn.
        std::array<int, 5> cards = classes[i].cards;
        std::rotate(cards.begin(), cards.begin() + static_cast<long>(i % 5), cards.end());
        deal(cards);
        ++deals;

        spoilResults(e);
        M::analyseHolds(e);
        const HoldsAnalysis full = holdsAnalysis(e);

        // Priced in whole numbers: every hand the engine analyses.
        spoilResults(e);
        if (family.analyseHolds(e) != full.analysed)
            report(cards, "priced in whole numbers", "whether the hand is analysed");
        else if (full.analysed)
            report(cards, "priced in whole numbers", firstDifference(e, full, holdsAnalysis(e), Rows::TiedForTheBest));

        spoilResults(e);
        M::analyseHolds(e, &family);
        report(cards, "counted as a counter family", firstDifference(e, full, holdsAnalysis(e), Rows::Every));
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(deals, oneJoker ? 150891 : 134459);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, SubsetFamilyEveryClass, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return nameOf(info.param); });

}  // namespace
