// The joker draw counts by joker hand column: worked examples of every hold
// size, with and without a dealt joker, under both one-joker models; the
// class of every set of four kept naturals; and the totals of every row.

#include "engine_fixture.h"
#include "hand_generator.h"
#include "joker_worked_examples.h"

#include "engine/hold_index.h"
#include "engine/joker/engine_access.h"
#include "engine/joker/joker_counter.h"
#include "support/choose.h"

#include <map>

using namespace engine_test;
namespace M = Module_Count;

namespace {

using testing_support::choose;

int strategyOf(const char* kept)
{
    unsigned mask = 0;
    for (const char* p = kept; *p; ++p)
        mask |= 1u << (*p - '1');
    return engine::kStrategyOfMask[mask];
}

class JokerCounts : public EngineTest {};

TEST_F(JokerCounts, WorkedExamples)
{
    for (int model : {14, 15}) {
        install(model);
        for (const JokerExample& example : jokerExamples()) {
            SCOPED_TRACE(std::string("model ") + std::to_string(model) + ", " + example.dealt + ", kept "
                         + (*example.kept ? example.kept : "nothing"));
            const auto cards = hand(example.dealt);
            analyse(cards);
            ASSERT_TRUE(eng().C_Analysed);

            std::map<int, int> expected(example.jokerWild.begin(), example.jokerWild.end());
            bool splitKnown = true;
            if (model == 15) {
                splitKnown = !example.byGroup.empty() || (expected[3] == 0 && expected[8] == 0);
                expected.erase(3);
                expected.erase(8);
                for (const auto& [column, count] : example.byGroup)
                    expected[column] = count;
            }
            auto isSplit = [](int c) { return c == 3 || c == 8 || c >= 11; };
            const int h = strategyOf(example.kept);
            const auto& row = eng().C_Count_J[h];
            for (int c = 1; c <= 18; ++c) {
                if (c == 9 || (!splitKnown && isSplit(c)))
                    continue;
                const auto it = expected.find(c);
                if (it != expected.end()) {
                    EXPECT_EQ(row[c], it->second) << "column " << c;
                } else if (example.complete) {
                    EXPECT_EQ(row[c], 0) << "column " << c;
                }
            }

            // Every draw of the hold that brings the joker, or every draw of
            // a hold that keeps the dealt joker, is in exactly one column.
            const bool jokerDealt = std::find(cards.begin(), cards.end(), 53) != cards.end();
            const int naturalsKept = engine::kHolds[h].held - (jokerDealt ? 1 : 0);
            long long total = 0;
            for (int c = 0; c <= 30; ++c)
                total += row[c];
            EXPECT_EQ(total, choose(jokerDealt ? 48 : 47, 4 - naturalsKept));
        }
    }
}

// Four natural cards kept: the one joker draw is the class of the four and
// the joker. Over every set of four naturals the classes fall as follows.
TEST_F(JokerCounts, EverySetOfFourKeptNaturals)
{
    std::array<int, 6> rank{}, suit{};
    std::array<std::array<int, 31>, 33> counts{};
    engine::HoldContext ctx;
    ctx.row = 26;
    ctx.held = 4;
    ctx.positions = {1, 2, 3, 4};
    ctx.draw = 0;
    ctx.stock = 47;
    ctx.joker = true;
    for (bool byGroup : {false, true}) {
        const engine::joker::EngineAccess access{rank, suit, counts, byGroup};
        engine::joker::JokerCounter counter;
        std::map<int, long long> tally;
        std::array<int, 4> c{};
        for (c[0] = 1; c[0] <= 52; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= 52; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= 52; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 52; ++c[3]) {
                        for (int i = 0; i < 4; ++i) {
                            rank[i + 1] = (c[i] - 1) % 13 + 1;
                            suit[i + 1] = (c[i] - 1) / 13 + 1;
                        }
                        rank[5] = 1;
                        suit[5] = 5;  // the fifth card does not count: nothing is drawn
                        counts[26].fill(0);
                        counter.countRow(ctx, access);
                        int found = 10, columns = 0;  // "Joker Alone" when no class applies
                        for (int col = 1; col <= 30; ++col) {
                            if (counts[26][col] == 0)
                                continue;
                            EXPECT_EQ(counts[26][col], 1);
                            found = col;
                            ++columns;
                        }
                        ASSERT_LE(columns, 1) << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
                        ++tally[found];
                    }
        std::map<int, long long> expected = {{1, 20},    {2, 144},   {4, 2808},   {5, 2696},
                                             {6, 10332}, {7, 82368}, {10, 169848}};
        if (byGroup) {
            for (auto [col, n] :
                 {std::pair{11, 192}, {12, 576}, {13, 1152}, {14, 576}, {15, 1}, {16, 3}, {17, 6}, {18, 3}})
                expected[col] = n;
        } else {
            expected[3] = 2496;
            expected[8] = 13;
        }
        EXPECT_EQ(tally, expected) << (byGroup ? "by rank group" : "one column each");
    }
}

// The merged counts of every hold add up to its draws from the 53-card deck;
// without a dealt joker the joker rows add up to the draws that bring it.
TEST_F(JokerCounts, EveryRowAddsUpToItsDraws)
{
    for (int model : {14, 15}) {
        install(model);
        std::mt19937_64 random(900 + model);
        for (int i = 0; i < 150; ++i) {
            const auto cards = biasedHand(random, true);
            analyse(cards);
            ASSERT_TRUE(eng().C_Analysed);
            const bool jokerDealt = eng().HN_Jokers != 0;
            for (int h = 0; h <= 31; ++h) {
                const int held = engine::kHolds[h].held;
                long long total = 0;
                for (int k = 1; k <= eng().C_N_HandswithReturn; ++k) {
                    EXPECT_GE(eng().C_Count_Multi[h][k], 0);
                    EXPECT_LE(eng().C_Count_Multi[h][k], eng().C_Count_T[h][k]);
                    total += eng().C_Count_T[h][k];
                }
                EXPECT_EQ(total, choose(48, 5 - held)) << "hold " << h;
                if (!jokerDealt && h < 31) {
                    long long joker = 0;
                    for (int c = 0; c <= 30; ++c) {
                        EXPECT_GE(eng().C_Count_J[h][c], 0);
                        joker += eng().C_Count_J[h][c];
                    }
                    EXPECT_EQ(joker, choose(47, 4 - held)) << "hold " << h;
                }
            }
        }
    }
}

}  // namespace
