// engine_probe holds KIND: the output format, the factory pays each game
// kind installs, and bad input.

#include "engine/engine_fixture.h"
#include "probe/holds_probe.h"
#include "support/brute_force_family.h"

#include <sstream>

using namespace engine_test;
namespace M = Module_Count;

namespace {

// Run empties out and err before each call, so a test that calls run several times sees only the
// last call's text.
class EngineProbe : public EngineTest {
protected:
    int run(int kind, const std::string& input)
    {
        std::istringstream in(input);
        out.str("");
        err.str("");
        return probe::holds(eng(), kind, in, out, err);
    }
    std::ostringstream out, err;
};

// Codes 1, 14, 27 and 40 are the four aces, and code 2 is the deuce of spades.
TEST_F(EngineProbe, PrintsTheHoldsAndTheBestTwo)
{
    testing_support::UseBruteForce bruteForce{eng()};
    // Four aces and a deuce, then an empty line, which is skipped.
    ASSERT_EQ(run(1, "1 14 27 40 2\n\n"), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    // The 32 hold lines, indexes 0 to 31, each have exactly four fields. The mask is five 0/1
    // characters, and ev and hit carry exactly ten decimals, agreeing with the engine's C_EV and
    // C_Hit to 1e-10.
    for (int h = 0; h <= 31; ++h) {
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream fields(line);
        int index = -1;
        std::string mask, ev, hit, rest;
        fields >> index >> mask >> ev >> hit;
        EXPECT_FALSE(fields >> rest) << line;
        EXPECT_EQ(index, h);
        EXPECT_EQ(mask.size(), 5u);
        EXPECT_EQ(mask.find_first_not_of("01"), std::string::npos) << line;
        for (const std::string& number : {ev, hit}) {
            ASSERT_NE(number.find('.'), std::string::npos) << line;
            EXPECT_EQ(number.size() - number.find('.') - 1, 10u) << line;
        }
        EXPECT_NEAR(std::stod(ev), eng().C_EV[h], 1e-10);
        EXPECT_NEAR(std::stod(hit), eng().C_Hit[h], 1e-10);
    }
    // Holds are numbered by how many cards are kept, earlier cards first: 0 keeps none, 1 to 5
    // keep one card, 6 to 15 keep two, 26 to 30 keep four, and 31 keeps all five.
    const std::string expectedMasks[] = {"00000", "10000", "00001", "11000", "00011", "11110", "10111", "11111"};
    const int maskIndexes[] = {0, 1, 5, 6, 15, 26, 29, 31};
    std::istringstream again(out.str());
    std::vector<std::string> all;
    while (std::getline(again, line))
        all.push_back(line);
    // The 32 hold lines plus the closing best line.
    ASSERT_EQ(all.size(), 33u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(all[maskIndexes[i]].substr(all[maskIndexes[i]].find(' ') + 1, 5), expectedMasks[i]);
    // Keeping all five draws nothing, so the four aces pay their 25 with a hit chance of exactly
    // 1.
    EXPECT_EQ(all[31], "31 11111 25.0000000000 1.0000000000");
    // The best hold keeps all five cards. The second, hold 26 ("11110"), keeps the four aces and
    // draws for the deuce.
    EXPECT_EQ(all[32], "best 31 second 26");
    EXPECT_TRUE(err.str().empty());
}

// Even with empty input, run installs a kind's pays. The checks cover the model number in
// C_gamekind, one category's pay in C_RHO, and the multiplier in C_RHOM at both index 0 and index
// C_N_HandswithReturn, whose pay in C_RHO must be 0. Kinds 9 and 10 multiply by 2.0 and kind 41 by
// 2.7.
TEST_F(EngineProbe, FactoryPaysOfTheGameKinds)
{
    struct Case {
        int kind, model, category;
        double pay, multiplier;
    };
    const Case cases[] = {
        {1, 1, 9, 1, 1.0},     {1, 1, 1, 800, 1.0},   {2, 3, 6, 50, 1.0},    {3, 6, 15, 0, 1.0},
        {3, 6, 5, 240, 1.0},   {4, 4, 3, 400, 1.0},   {5, 5, 4, 160, 1.0},   {6, 6, 3, 800, 1.0},
        {7, 14, 1, 250, 1.0},  {7, 14, 2, 500, 1.0},  {7, 14, 3, 250, 1.0},  {7, 14, 11, 1, 1.0},
        {8, 14, 11, 0, 1.0},   {9, 14, 3, 50, 2.0},   {10, 15, 5, 80, 2.0},  {14, 51, 4, 80, 1.0},
        {15, 12, 18, 25, 1.0}, {15, 12, 6, 80, 1.0},  {16, 12, 2, 200, 1.0}, {17, 12, 10, 80, 1.0},
        {20, 15, 17, 0, 1.0},  {23, 52, 1, 800, 1.0}, {23, 52, 13, 4, 1.0},  {32, 6, 5, 160, 1.0},
        {32, 6, 1, 1000, 1.0}, {33, 12, 2, 200, 1.0}, {41, 15, 17, 0, 2.7},  {41, 15, 2, 320, 2.7},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(c.kind, ""), 0) << c.kind;
        EXPECT_EQ(eng().C_gamekind, c.model) << c.kind;
        EXPECT_EQ(eng().C_RHO[c.category], c.pay) << "kind " << c.kind << " category " << c.category;
        EXPECT_EQ(eng().C_RHOM[0], c.multiplier) << c.kind;
        EXPECT_EQ(eng().C_RHOM[eng().C_N_HandswithReturn], c.multiplier) << c.kind;
        EXPECT_EQ(eng().C_RHO[eng().C_N_HandswithReturn], 0.0) << c.kind;
    }
    // Kind 23 also fills qualifiedquads entries 1 to 3 with 6, 9 and 1.
    run(23, "");
    EXPECT_EQ((std::array{eng().qualifiedquads[1], eng().qualifiedquads[2], eng().qualifiedquads[3]}),
              (std::array{6, 9, 1}));
}

TEST_F(EngineProbe, BadInput)
{
    testing_support::UseBruteForce bruteForce{eng()};
    struct Case {
        int kind;
        const char* input;
        const char* message;
    };
    const Case cases[] = {
        {11, "", "game kind 11 has no hold analysis"},
        {31, "", "game kind 31 has no hold analysis"},
        {99, "", "game kind 99 has no hold analysis"},
        {1, "1 2 3 4\n", "line 1: expected five card codes, found 4"},
        {1, "1 2 3 4 5 6\n", "line 1: expected five card codes, found 6"},
        {1, "\n1 2 x 4 5\n", "line 2: \"x\" is not a card code"},
        {1, "1 2 3 4 99999999999\n", "is not a card code"},
        {1, "1 2 3 4 53\n", "line 1: the hand cannot be analysed"},
        {1, "1 2 3 4 0\n", "line 1: the hand cannot be analysed"},
        {8, "1 2 3 53 53\n", "line 1: the hand cannot be analysed: the same card appears twice"},
    };
    for (const Case& c : cases) {
        // Status 2 marks every refusal, as in the eval tests.
        EXPECT_EQ(run(c.kind, c.input), 2) << c.input;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
