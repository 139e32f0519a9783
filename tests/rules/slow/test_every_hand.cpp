// Every five-card hand of every game's deck, classified by the evaluator under
// the game's own rules and by the independent reference classifier: the two
// must agree hand by hand, every code must have a row in the game's pay
// table, and the marks of paired cards must be right.

#include "rules/reference_classifier.h"
#include "rules/rules_test_support.h"
#include "support/choose.h"
#include "support/fake_platform.h"

#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace rules {

// Lets gtest show a game parameter by its rule name in failure output.
void PrintTo(const GameRecord& game, std::ostream* os) { *os << game.ruleName; }

}  // namespace rules

using namespace rules;

namespace {

// Both arrays count hands by hand code, evaluator and reference side by side, and the two arrays
// are compared whole at the end. firstProblem keeps only the first fault found, together with its
// hand.
struct Census {
    std::array<long, 71> evaluator{};
    std::array<long, 71> reference{};
    long hands = 0;
    long disagreements = 0;
    long unpaidCodes = 0;
    long wrongMarks = 0;
    std::string firstProblem;
};

Census classifyEveryHand(const GameRecord& game)
{
    rules_test::RecordingPort port;
    testing_support::FakePlatform fake;
    // clearRuleState resets rules(), InvRH included, so it has to run before the fill. selectGame
    // then writes rows only for the codes the game keys, and any other code still reads -1 and
    // fails the row check.
    rules_test::clearRuleState();
    // A code the game's own table does not key would find this row.
    Module1::rules().InvRH.fill(-1);
    rules_test::selectGame(game.kind);

    const reference::Rules ref = reference::rulesOf(game);
    const std::vector<int> deck = rules_test::deckOf(game);
    const int n = static_cast<int>(deck.size());
    Census census;
    std::array<int, 5> h{};
    // Only the first problem is written down; later ones just add to their counters.
    auto problem = [&](const std::string& what) {
        if (census.firstProblem.empty()) {
            std::ostringstream text;
            text << what << " in " << h[0] << ' ' << h[1] << ' ' << h[2] << ' ' << h[3] << ' ' << h[4];
            census.firstProblem = text.str();
        }
    };
    // Indexes rise strictly from a to e, so each five-card set is visited exactly once. A 52-card
    // deck gives 2,598,960 hands.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        h = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        for (int i = 0; i < 5; ++i)
                            Module_Count::shared().D_Cards[i + 1] = h[i];
                        if (Module1::Description() != Module1::HandCheck::Valid) {
                            ++census.disagreements;
                            problem("refused");
                            // A refused hand is left out of hands, so the hands check against
                            // choose(n, 5) fails as well.
                            continue;
                        }
                        const int code = Module1::rules().HRank;
                        const int expected = reference::classify(h, ref);
                        ++census.hands;
                        ++census.evaluator[code];
                        ++census.reference[expected];
                        if (code != expected) {
                            ++census.disagreements;
                            problem("code " + std::to_string(code) + " against " + std::to_string(expected));
                        }
                        // The row must fall in 1..N_HandswithReturn; -1 from the fill, or any row
                        // past the paid ones, counts as unpaid.
                        const int row = Module1::rules().InvRH[code];
                        if (row < 1 || row > Module1::rules().N_HandswithReturn) {
                            ++census.unpaidCodes;
                            problem("no row for code " + std::to_string(code));
                        }
                        int wild = 0;
                        for (int i = 0; i < 5; ++i) {
                            wild += h[i] >= 53;
                            bool partner = false;
                            for (int j = 0; j < 5; ++j)
                                partner |= j != i && h[i] < 53 && h[j] < 53 && (h[i] - 1) % 13 == (h[j] - 1) % 13;
                            if (Module1::rules().G[i + 1] != int(partner)) {
                                ++census.wrongMarks;
                                problem("wrong mark");
                            }
                        }
                        if (Module1::rules().HN_Jokers != wild) {
                            ++census.wrongMarks;
                            problem("wrong wild count");
                        }
                    }
    return census;
}

class EveryHand : public ::testing::TestWithParam<GameRecord> {};

TEST_P(EveryHand, EvaluatorAgreesWithTheReferenceAndEveryCodeIsPaid)
{
    const GameRecord& game = GetParam();
    const Census census = classifyEveryHand(game);
    // Every hand valid means every five-card subset of the deck was counted.
    EXPECT_EQ(census.hands, testing_support::choose(static_cast<int>(rules_test::deckOf(game).size()), 5));
    EXPECT_EQ(census.disagreements, 0) << census.firstProblem;
    EXPECT_EQ(census.unpaidCodes, 0) << census.firstProblem;
    EXPECT_EQ(census.wrongMarks, 0) << census.firstProblem;
    EXPECT_EQ(census.evaluator, census.reference);
}

// One test per catalogue entry, named Kind followed by the game's kind number.
INSTANTIATE_TEST_SUITE_P(Games, EveryHand, ::testing::ValuesIn(kCatalogue),
                         [](const ::testing::TestParamInfo<GameRecord>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

// Counts published for these decks, which hold the reference classifier
// itself to account.
TEST(EveryHand, KnownCountsOfJacksOrBetterAndDeucesWild)
{
    // The eleven Jacks or Better counts add up to 2,598,960, every hand in the deck. The code 11
    // and code 1 counts, 337,920 and 760,320, split the one-pair hands into high pairs and low
    // pairs.
    const Census jacks = classifyEveryHand(*findGame(1));
    const std::map<int, long> jacksCounts{
        {10, 4},    {8, 36},     {7, 624},     {6, 3744},   {5, 5108},    {4, 10200},
        {3, 54912}, {2, 123552}, {11, 337920}, {1, 760320}, {0, 1302540},
    };
    for (const auto& [code, count] : jacksCounts)
        EXPECT_EQ(jacks.evaluator[code], count) << "code " << code;

    // Only the codes listed are compared. These counts add up to 574,272, so the remaining hands'
    // codes go unchecked here.
    const Census deuces = classifyEveryHand(*findGame(12));
    const std::map<int, long> deucesCounts{
        {10, 4},    {59, 48},   {13, 480},  {9, 624},    {8, 2068},  {7, 31552},
        {6, 12672}, {5, 14472}, {4, 62232}, {3, 355080}, {2, 95040},
    };
    for (const auto& [code, count] : deucesCounts)
        EXPECT_EQ(deuces.evaluator[code], count) << "code " << code;
}

}  // namespace
