// The player's hold as a strategy index, and the positions each index holds.

#include "tutor/strategy_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using tutor::HoldFlags;

// One hold as 1-based card positions, with the strategy index it must map to and back from.
struct IndexCase {
    std::vector<int> positions;
    int index;
};

TEST(StrategyIndex, EveryHoldHasItsIndexInLexicographicOrderBySize)
{
    const std::vector<IndexCase> table = {
        {{}, 0},
        {{1}, 1},
        {{2}, 2},
        {{3}, 3},
        {{4}, 4},
        {{5}, 5},
        {{1, 2}, 6},
        {{1, 3}, 7},
        {{1, 4}, 8},
        {{1, 5}, 9},
        {{2, 3}, 10},
        {{2, 4}, 11},
        {{2, 5}, 12},
        {{3, 4}, 13},
        {{3, 5}, 14},
        {{4, 5}, 15},
        {{1, 2, 3}, 16},
        {{1, 2, 4}, 17},
        {{1, 2, 5}, 18},
        {{1, 3, 4}, 19},
        {{1, 3, 5}, 20},
        {{1, 4, 5}, 21},
        {{2, 3, 4}, 22},
        {{2, 3, 5}, 23},
        {{2, 4, 5}, 24},
        {{3, 4, 5}, 25},
        {{1, 2, 3, 4}, 26},
        {{1, 2, 3, 5}, 27},
        {{1, 2, 4, 5}, 28},
        {{1, 3, 4, 5}, 29},
        {{2, 3, 4, 5}, 30},
        {{1, 2, 3, 4, 5}, 31},
    };
    for (const IndexCase& c : table) {
        // The flags are 0-based, so table position p sets element p-1; the rest stay false.
        HoldFlags held{};
        for (int p : c.positions)
            held[p - 1] = true;
        EXPECT_EQ(tutor::strategyIndexOf(held), c.index);
        // Checks the inverse as well: the index must give back exactly the flags it came from.
        EXPECT_EQ(tutor::heldPositions(c.index), held) << c.index;
    }
}

// The same numbering worked out from the lowest and highest held and unheld
// positions, for every one of the 32 holds.
TEST(StrategyIndex, AgreesWithTheArithmeticRule)
{
    // Bit p of the mask holds 0-based position p, so the loop covers all 32 holds once.
    for (unsigned mask = 0; mask < 32; ++mask) {
        HoldFlags held{};
        // n counts held cards; a and b are the lowest and highest held positions, u and v the
        // lowest and highest unheld; -1 means none seen yet.
        int n = 0, a = -1, b = -1, u = -1, v = -1;
        for (int p = 0; p < 5; ++p) {
            held[p] = (mask >> p) & 1u;
            if (held[p]) {
                ++n;
                if (a < 0)
                    a = p;
                b = p;
            } else {
                if (u < 0)
                    u = p;
                v = p;
            }
        }
        int expected = 0;
        switch (n) {
        case 0: expected = 0; break;
        case 1: expected = a + 1; break;
        // Two held: positions 2 and 4 give a=1, b=3, so a==1 gives b+8 = 11, the table's index for
        // {2,4}.
        case 2: expected = a == 0 ? b + 5 : a == 1 ? b + 8 : a == 2 ? b + 10 : 15; break;
        // Three held, located by the two unheld: holding {1,3,5} leaves u=1, v=3, so 23-3 = 20.
        case 3: expected = u == 0 ? 26 - v : u == 1 ? 23 - v : u == 2 ? 21 - v : 16; break;
        // Four held: the one unheld position fixes it; unheld 0-based 4 gives 26, the index of
        // {1,2,3,4}.
        case 4: expected = 30 - u; break;
        case 5: expected = 31; break;
        }
        EXPECT_EQ(tutor::strategyIndexOf(held), expected) << "mask " << mask;
    }
}

TEST(StrategyIndex, PositionsOfEachIndex)
{
    // The indices that hold each position.
    const std::vector<std::vector<int>> holders = {
        {1, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21, 26, 27, 28, 29, 31},
        {2, 6, 10, 11, 12, 16, 17, 18, 22, 23, 24, 26, 27, 28, 30, 31},
        {3, 7, 10, 13, 14, 16, 19, 20, 22, 23, 25, 26, 27, 29, 30, 31},
        {4, 8, 11, 13, 15, 17, 19, 21, 22, 24, 25, 26, 28, 29, 30, 31},
        {5, 9, 12, 14, 15, 18, 20, 21, 23, 24, 25, 27, 28, 29, 30, 31},
    };
    for (int p = 0; p < 5; ++p)
        for (int s = 0; s < 32; ++s) {
            const bool listed = std::find(holders[p].begin(), holders[p].end(), s) != holders[p].end();
            EXPECT_EQ(tutor::holdsPosition(s, p), listed) << "index " << s << " position " << p;
        }
    // Indices outside 0..31 hold nothing rather than failing.
    EXPECT_EQ(tutor::heldPositions(-1), HoldFlags{});
    EXPECT_EQ(tutor::heldPositions(32), HoldFlags{});
    // Position 5 is past the last 0-based position, so no index holds it.
    EXPECT_FALSE(tutor::holdsPosition(31, 5));
}

}  // namespace
