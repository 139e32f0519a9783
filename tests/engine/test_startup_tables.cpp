// The tables the engine builds at start-up.

#include "engine_fixture.h"

#include <algorithm>
#include <set>
#include <vector>

using namespace engine_test;
namespace M = Module_Count;

namespace {

// Each test reads tables from Module_Count through the shared engine fixture. Only
// StartUpLeavesTheAvailabilityTableEmpty calls COUNT_INITIALIZE itself.
class StartupTables : public EngineTest {};

TEST_F(StartupTables, BinomialsUseWideIntermediates)
{
    struct Case {
        int n, k, expected;
    };
    // Besides the ordinary values, these rows pin the edges: k = 0 and k = n give 1, a negative k
    // gives 1 too, and k above n gives 0.
    const Case cases[] = {
        {47, 5, 1533939}, {48, 5, 1712304}, {13, 5, 1287},   {13, 13, 1},  // 13! needs 64 bits
        {13, 12, 13},     {7, 0, 1},        {0, 0, 1},       {5, -1, 1},
        {2, 3, 0},        {0, 2, 0},        {48, 4, 194580}, {47, 1, 47},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::Combin(c.n, c.k), c.expected) << c.n << " choose " << c.k;

    // CombinB is C(n, k) for 1 <= k <= n <= 13 and 0 elsewhere, k = 0 included.
    for (int n = 0; n <= 13; ++n)
        for (int k = 0; k <= 13; ++k)
            EXPECT_EQ(M::CombinB[n][k], (k >= 1 && k <= n) ? M::Combin(n, k) : 0) << n << "," << k;
    EXPECT_EQ(M::CombinB[4][2], 6);
    EXPECT_EQ(M::CombinB[13][11], 78);
}

TEST_F(StartupTables, DrawsPerHold)
{
    // h runs over the 32 holds, grouped by how many cards they keep: 0 keeps none, 1-5 keep one,
    // 6-15 keep two, 16-25 keep three, 26-30 keep four and 31 keeps all five. A hold of k cards
    // draws 5 - k from 47 unseen cards, or from 48 in a deck with a joker.
    for (int h = 0; h <= 31; ++h) {
        const int held = (h == 0) ? 0 : (h <= 5) ? 1 : (h <= 15) ? 2 : (h <= 25) ? 3 : (h <= 30) ? 4 : 5;
        EXPECT_EQ(M::C_Variation[h], M::Combin(47, 5 - held)) << h;
        EXPECT_EQ(M::C_Variation_J[h], M::Combin(48, 5 - held)) << h;
    }
    // Worked values: h = 15 keeps two cards, so C(47, 3) = 16215. h = 16 keeps three, so C(47, 2)
    // = 1081. h = 30 keeps four, so 47 draws remain.
    EXPECT_EQ(M::C_Variation[0], 1533939);
    EXPECT_EQ(M::C_Variation[15], 16215);
    EXPECT_EQ(M::C_Variation[16], 1081);
    EXPECT_EQ(M::C_Variation[30], 47);
    // The table reaches past the last hold, and the entry at 32 is expected to be 0.
    EXPECT_EQ(M::C_Variation[32], 0);
    EXPECT_EQ(M::C_Variation_J[26], 48.0);
}

// Straight flushes below the royal in one suit, and four-card sets that the
// joker completes to one, counted here by listing them.
int straightFlushesWithout(const std::vector<int>& out)
{
    // Runs start at low = 1 (ace low, A-5) and go up to low = 9 (9-K); the royal flush is not
    // among them. Any rank in `out` blocks every run that contains it. For example, out = {5}
    // blocks the runs starting at 1 to 5 and leaves 4.
    auto isOut = [&](int r) { return std::find(out.begin(), out.end(), r) != out.end(); };
    int count = 0;
    for (int low = 1; low <= 9; ++low) {
        bool free = true;
        for (int r = low; r <= low + 4; ++r)
            free = free && !isOut(r);
        count += free;
    }
    return count;
}

int jokerSetsWithout(const std::vector<int>& out)
{
    auto isOut = [&](int r) { return std::find(out.begin(), out.end(), r) != out.end(); };
    // Sets of four ranks inside a run of five from A-5 to 9-K, 10-J-Q-K
    // excluded (with the joker it is a royal flush).
    std::set<std::array<int, 4>> sets;
    // A set of four ranks can sit inside two neighbouring runs: 2-3-4-5 lies in both A-5 and 2-6.
    // The std::set keeps each such set once, which gives 36 sets with nothing out.
    for (int low = 1; low <= 9; ++low)
        for (int skip = low; skip <= low + 4; ++skip) {
            std::array<int, 4> set{};
            int n = 0;
            bool free = true;
            for (int r = low; r <= low + 4; ++r) {
                if (r == skip)
                    continue;
                set[n++] = r;
                free = free && !isOut(r);
            }
            if (free && set != std::array<int, 4>{10, 11, 12, 13})
                sets.insert(set);
        }
    return static_cast<int>(sets.size());
}

TEST_F(StartupTables, StraightFlushTables)
{
    // Each entry is the count left in a suit once rank r of that suit is gone. Middle ranks fall
    // in more runs, so the counts are lowest there: rank 5 lies in the five runs from A-5 to 5-9,
    // leaving 4 of 9.
    const int kSF[14] = {0, 8, 7, 6, 5, 4, 4, 4, 4, 4, 5, 6, 7, 8};
    const int kSFJ[14] = {0, 32, 29, 26, 23, 20, 20, 20, 20, 20, 24, 27, 30, 33};
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(M::K_SF[r][0], kSF[r]) << r;
        EXPECT_EQ(M::K_SF_J[r][0], kSFJ[r]) << r;
        EXPECT_EQ(M::K_SF[r][0], straightFlushesWithout({r})) << r;
        EXPECT_EQ(M::K_SF_J[r][0], jokerSetsWithout({r})) << r;
    }

    // The counts straight from marks in suit 1.
    struct Case {
        std::vector<int> marked;
        int natural, joker;
    };
    // {5, 10} blocks every natural run: those starting at 1-5 hold the 5 and those starting at 6-9
    // hold the 10. {1, 13} blocks only A-5 and 9-K, leaving 7. {2, 7, 12} again leaves none.
    const Case cases[] = {
        {{}, 9, 36}, {{5, 10}, 0, 8}, {{1, 13}, 7, 29}, {{2, 7, 12}, 0, jokerSetsWithout({2, 7, 12})}};
    for (const Case& c : cases) {
        // Discards is reset before each case so marks from an earlier case do not carry into this
        // count. A mark at [rank][1] takes that rank of suit 1 out.
        M::Initialize_Discards(eng());
        for (int r : c.marked)
            eng().Discards[r][1] = 1;
        EXPECT_EQ(M::Countup_SF_hold0(eng().Discards), c.natural);
        EXPECT_EQ(M::Countup_SF_hold0_J(eng().Discards), c.joker);
        EXPECT_EQ(c.natural, straightFlushesWithout(c.marked));
    }
}

TEST_F(StartupTables, StartUpLeavesTheAvailabilityTableEmpty)
{
    // After start-up, every Discards cell and entries 0-10 of prehand_D and prehand_E must be
    // zero.
    M::COUNT_INITIALIZE(eng());
    for (const auto& row : eng().Discards)
        for (int cell : row)
            EXPECT_EQ(cell, 0);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(eng().prehand_D[i], 0);
        EXPECT_EQ(eng().prehand_E[i], 0);
    }
}

TEST_F(StartupTables, HandNames)
{
    EXPECT_EQ(M::C_HS[4], "Straight");
    EXPECT_EQ(M::C_HS[0], "Garbage");
    EXPECT_EQ(M::C_HS[39], "Garbage");
    EXPECT_EQ(M::C_HS[15], "Four Duces");
    EXPECT_EQ(M::C_HS[40], "4RF");
    EXPECT_EQ(M::C_HS[54], "Four Xs w/Y, Ysw/X");
    EXPECT_EQ(M::C_HS[60], "Five Wilds");
    // Some codes have an empty name, and codes 0 and 39 both read "Garbage".
    for (int code : {22, 23, 24, 25, 61, 65, 70})
        EXPECT_EQ(M::C_HS[code], "") << code;
}

}  // namespace
