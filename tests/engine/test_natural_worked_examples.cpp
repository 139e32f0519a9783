// The draw counts of the natural-card families on worked examples: a dealt
// hand, the positions kept, the rule flags, and the draws of that hold that
// end in each hand column of C_Count. One table per family; the flag mixes
// are the engine rule models' own, or a model with flags switched on or off.

#include "engine_fixture.h"

#include "engine/hold_index.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace engine_test;
namespace M = Module_Count;

namespace {

enum Flag : unsigned {
    kBonusQuads = 1,
    kHighKicker = 2,
    kLowKicker = 4,
    kAceKicker = 8,
    kQuadsDetail = 16,
    kWheelSF = 32,
    kRanked3K = 64,
    kTwoPairJB = 128,
    kKingsOrBetter = 256,
    kJacksOrBetter = 512,
};

struct Flags {
    int model;
    unsigned on = 0;
    unsigned off = 0;
    std::array<int, 3> qualified{};  // X, Y, Z when not the model's own
};

// The flag sets the examples name.
constexpr Flags kJacks{1};           // no bonus quads
constexpr Flags kLowKickerSet{4};    // bonus quads, low kicker
constexpr Flags kHighKickerSet{5};   // bonus quads, high kicker
constexpr Flags kKingsLowKicker{6};  // bonus quads, low kicker, kings or better
constexpr Flags kFullSet{12};        // every kicker flag, wheel, ranked trips, two pair split
constexpr Flags kFullSetKings{13};
constexpr Flags kAceAndLowKicker{12, 0, kHighKicker | kQuadsDetail};
// Aces and eights: X ace, Y eight, Z seven; bonus quads, high kicker, jacks or better.
constexpr Flags kAcesAndEights{51};
// Nines and sixes as the game sets it: X six, Y nine, Z ace; wheel straight
// flush, bonus quads, high kicker, ranked trips.
constexpr Flags kNinesAndSixes{52, 0, 0, {6, 9, 1}};

constexpr Flags with(Flags f, unsigned on, unsigned off = 0)
{
    f.on |= on;
    f.off |= off;
    return f;
}

struct Example {
    Flags flags;
    const char* dealt;
    const char* kept;                          // positions 1..5, "" for none
    std::vector<std::pair<int, int>> columns;  // (hand column, draws)
    std::vector<int> zeroElse = {};            // columns that are 0 unless listed
};

// The four-of-a-kind columns of the kicker family, and with the full house.
const std::vector<int> kQuadsColumns = {3, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 29, 30};
const std::vector<int> kSetColumns = {3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 29, 30};
// Every hand column but the closing one.
const std::vector<int> kEveryColumn = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16,
                                       17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// The four-of-a-kind, full-house and trips columns of the qualified-quads
// families.
const std::vector<int> kQualifiedSets = {3, 4, 11, 12, 15, 17};
const std::vector<int> kQualifiedSetsAndTrips = {3, 4, 7, 11, 12, 15, 17, 25, 26, 28};

void applyFlags(const Flags& flags)
{
    install(flags.model);
    const std::pair<Flag, bool*> all[] = {
        {kBonusQuads, &eng().F_BonusQuads},       {kHighKicker, &eng().F_HighKicker},
        {kLowKicker, &eng().F_LowKicker},         {kAceKicker, &eng().F_AceKicker},
        {kQuadsDetail, &eng().F_QuadsDetail},     {kWheelSF, &eng().F_WheelSF},
        {kRanked3K, &eng().F_Ranked3K},           {kTwoPairJB, &eng().F_2PwJB},
        {kKingsOrBetter, &eng().F_KingsorBetter}, {kJacksOrBetter, &eng().F_JacksorBetter},
    };
    for (auto [flag, value] : all) {
        if (flags.on & flag)
            *value = true;
        if (flags.off & flag)
            *value = false;
    }
    if (flags.qualified[0] != 0)
        for (int i = 0; i < 3; ++i)
            eng().qualifiedquads[i + 1] = flags.qualified[i];
}

class NaturalWorkedExamples : public EngineTest {
protected:
    void check(const std::vector<Example>& examples)
    {
        for (const Example& e : examples) {
            SCOPED_TRACE(std::string("model ") + std::to_string(e.flags.model) + " on " + std::to_string(e.flags.on)
                         + " off " + std::to_string(e.flags.off) + ", " + e.dealt + ", kept "
                         + (*e.kept ? e.kept : "nothing"));
            applyFlags(e.flags);
            analyse(hand(e.dealt));
            ASSERT_TRUE(eng().C_Analysed);
            unsigned mask = 0;
            for (const char* p = e.kept; *p; ++p)
                mask |= 1u << (*p - '1');
            const auto& row = eng().C_Count[engine::kStrategyOfMask[mask]];
            for (auto [column, count] : e.columns)
                EXPECT_EQ(row[column], count) << "column " << column;
            for (int column : e.zeroElse) {
                bool listed = false;
                for (auto [c, n] : e.columns)
                    listed = listed || c == column;
                if (!listed) {
                    EXPECT_EQ(row[column], 0) << "column " << column;
                }
            }
        }
    }
};

// Models 4, 5, 6, 12 and 13, and their flags one by one.
TEST_F(NaturalWorkedExamples, KickerFamily)
{
    const auto& Z = kSetColumns;
    // clang-format off
    check({
        // Nothing held.
        {kFullSet, "As Kd 7c 7h 2s", "",
         {{1, 2}, {19, 3}, {2, 20}, {3, 387}, {4, 2271}, {5, 2813}, {6, 6247}, {7, 16900}, {8, 36372}, {9, 184944},
          {10, 1230494}, {12, 44}, {13, 90}, {14, 44}, {16, 14}, {18, 14}, {20, 6}, {21, 15}, {22, 6}, {23, 55},
          {24, 55}, {25, 885}, {26, 7645}, {27, 37311}, {28, 7645}, {29, 22}, {30, 22}, {11, 0}, {15, 0}, {17, 0}}},
        {kLowKickerSet, "As Kd 7c 7h 2s", "",
         {{1, 2}, {2, 23}, {3, 387}, {4, 2271}, {5, 2813}, {6, 6247}, {7, 33075}, {8, 73683}, {9, 184944},
          {10, 1230494}, {12, 66}, {13, 215}, {14, 86}, {16, 20}, {19, 0}}},
        {kKingsLowKicker, "As Kd 7c 7h 2s", "", {{9, 64548}, {10, 1350890}}},
        {kFullSet, "2s 2d 3c 3h 4s", "",
         {{11, 24}, {15, 7}, {17, 12}, {13, 120}, {21, 24}, {23, 42}, {24, 72}, {14, 72}, {18, 24}, {22, 12},
          {30, 21}, {12, 0}, {16, 0}, {20, 0}, {29, 0}}},

        // One card held: royal, straight flushes, four of a kind.
        {kFullSet, "7s Kd 9c 2h 3s", "1", {{3, 52}, {11, 1}, {12, 1}, {13, 23}, {14, 2}, {21, 4}, {23, 10}, {24, 11}}},
        {kLowKickerSet, "7s Kd 9c 2h 3s", "1", {{3, 52}, {11, 1}, {12, 1}, {13, 48}, {14, 2}}},
        {kFullSet, "5s 2d 3c 9h Kd", "1", {{19, 1}, {2, 4}}},
        {kLowKickerSet, "5s 2d 3c 9h Kd", "1", {{2, 5}, {19, 0}}},
        {kFullSet, "As 2s 9d 9c Kh", "1", {{2, 0}, {19, 0}}},
        {kLowKickerSet, "Js 2d 3c 4h 5d", "1", {{1, 1}, {2, 3}}},
        {kLowKickerSet, "Ts 8s 2d 3c 4h", "1", {{2, 1}}},
        {kLowKickerSet, "7s 7d 2c 9h Kd", "1", {{3, 9}}},  // no four sevens: only the fives of other ranks
        // One card held: full house to high pair.
        {kFullSet, "As 4d 9h Td Qh", "1",
         {{1, 1}, {19, 1}, {3, 52}, {4, 288}, {5, 493}, {6, 334}, {7, 722}, {25, 2658}, {26, 361}, {28, 361},
          {8, 891}, {27, 7983}, {9, 43389}, {10, 120831}}},
        {kFullSet, "As 4d 9h Td Qh", "5",
         {{4, 288}, {5, 329}, {6, 431}, {7, 722}, {25, 41}, {26, 361}, {28, 2978}, {8, 891}, {27, 7983}, {9, 43389},
          {10, 120899}}},
        {kFullSet, "As 4d 9h Td Qh", "2",
         {{4, 288}, {5, 326}, {6, 956}, {7, 722}, {25, 41}, {26, 2978}, {28, 361}, {8, 5823}, {27, 3051}, {9, 13290},
          {10, 150473}}},
        {kKingsLowKicker, "Ks Kd Kc 5h 2s", "1",
         {{1, 1}, {2, 1}, {3, 10}, {4, 42}, {5, 328}, {6, 510}, {7, 1766}, {8, 4767}, {9, 17166}, {10, 153774}}},
        {kKingsLowKicker, "Ks Kd Kc 5h 2s", "4",
         {{4, 312}, {5, 490}, {6, 1147}, {7, 4290}, {8, 9369}, {9, 4338}, {10, 158360}}},
        {kFullSet, "As Ad Ac Ah 7s", "1", {{4, 0}, {25, 0}, {8, 1152}, {27, 1026}, {9, 15120}}},
        {kKingsLowKicker, "Jh Js Qd Qc As", "1", {{9, 6972}}},
        {kFullSet, "Jh Js Qd Qc As", "1", {{9, 30852}}},

        // Two cards held: royal, straight flushes, flush, straight.
        {kLowKickerSet, "9s Ts 2d 2c 5h", "12", {{1, 0}, {2, 4}, {19, 0}, {5, 161}, {6, 252}}},
        {kLowKickerSet, "9s Ts 8s Kd 2c", "12", {{2, 1}, {5, 119}, {6, 191}}},
        {kLowKickerSet, "As Ks 4d 7c 9h", "12", {{1, 1}, {2, 0}, {19, 0}, {5, 164}, {6, 63}}},
        {kFullSet, "4s 5s 9d 9c Qh", "12", {{2, 3}, {19, 1}, {5, 161}, {6, 252}}},
        {kLowKickerSet, "4s 5s 9d 9c Qh", "12", {{2, 4}, {19, 0}, {5, 161}, {6, 252}}},
        {kFullSet, "As 2s 9d 9c Qh", "12", {{2, 0}, {19, 1}, {5, 164}, {6, 63}}},
        {kLowKickerSet, "As 2s 9d 9c Qh", "12", {{2, 1}, {19, 0}, {5, 164}, {6, 63}}},
        {kLowKickerSet, "Js Qs 3d 7c 8h", "12", {{1, 1}, {2, 2}, {5, 162}, {6, 173}}},
        {kLowKickerSet, "Js Qd 3s 7c 8h", "12", {{1, 0}, {2, 0}, {19, 0}, {5, 0}, {6, 176}}},
        {kLowKickerSet, "As 7s 2d 3c 4h", "12", {{1, 0}, {2, 0}, {19, 0}, {6, 0}, {5, 165}}},
        // Two cards held: a pair.
        {kFullSet, "8s 8d 3c Jh As", "12",
         {{3, 45}, {13, 20}, {21, 3}, {23, 11}, {24, 11}, {4, 165}, {7, 1854}, {8, 1848}, {27, 744}, {9, 0}}, Z},
        {kLowKickerSet, "8s 8d 3c Jh As", "12", {{3, 45}, {13, 45}, {4, 165}, {7, 1854}, {8, 2592}, {27, 0}, {9, 0}}},
        {kFullSet, "As Ad 4c Qh 9s", "12",
         {{3, 45}, {11, 23}, {15, 11}, {17, 11}, {4, 165}, {25, 1854}, {8, 0}, {27, 2592}, {9, 11559}}},
        {kFullSet, "2s 2d Ac Qh 9s", "12", {{12, 23}, {16, 8}, {20, 3}, {29, 11}, {26, 1854}, {8, 1848}, {27, 744}}},
        {kFullSet, "Js Jd Ac Qh 9s", "12", {{14, 23}, {18, 7}, {22, 3}, {30, 12}, {28, 1854}, {8, 0}, {27, 2592}, {9, 11559}}},
        {kKingsLowKicker, "Js Jd 3c Qh 9s", "12", {{14, 45}, {7, 1854}, {8, 2592}, {9, 0}}},
        {kKingsLowKicker, "Qs Qd 3c Ah 9s", "12", {{9, 0}}},
        {kFullSet, "6s 6d 6c 9h 9s", "12", {{3, 0}, {13, 0}, {4, 111}, {7, 968}, {8, 1808}, {27, 1008}}},
        {kFullSet, "6s 6d 9c 9h 9s", "12",
         {{3, 45}, {13, 17}, {21, 4}, {23, 12}, {24, 12}, {4, 176}, {7, 1848}, {8, 1722}, {27, 984}}},
        {kFullSet, "Ks Kd Kc Kh 5s", "12", {{3, 0}, {4, 45}, {8, 0}, {27, 2970}, {9, 13200}}},
        {kKingsLowKicker, "Ks Kd Kc Kh 5s", "12", {{4, 45}, {8, 2970}, {9, 13200}}},
        {kFullSet, "7s 7d 7c 7h 5s", "12", {{4, 45}, {8, 1938}, {27, 1032}, {9, 0}}},
        {kFullSet, "5s 5d Ac Ah As", "12", {{21, 1}}},
        // Two cards held: four of a kind from two ranks.
        {kFullSet, "As Kd 2c 5h 9s", "12", {{3, 2}, {17, 1}, {22, 1}, {11, 0}, {14, 0}, {18, 0}}},
        {kHighKickerSet, "As Kd 2c 5h 9s", "12", {{3, 2}, {17, 1}, {18, 1}}},
        {kLowKickerSet, "As Kd 2c 5h 9s", "12", {{3, 2}, {11, 1}, {14, 1}}},
        {kFullSet, "7s 3d 7c 9h Kd", "12", {{3, 1}, {12, 1}}},
        {kHighKickerSet, "7s 3d 7c 9h Kd", "12", {{3, 1}, {12, 1}}},
        {kLowKickerSet, "7s 3d 7c 9h Kd", "12", {{3, 1}, {12, 1}}},
        {kFullSet, "3s 4d 8c 9h Kd", "12", {{3, 2}, {16, 2}, {20, 0}}},
        {kFullSet, "4s 3d 8c 9h Kd", "12", {{3, 2}, {16, 2}, {20, 0}}},
        {kFullSet, "7s 3d 8c 9h Kd", "12", {{3, 2}, {23, 1}, {12, 1}}},
        {kFullSet, "6s Qd 8c 9h 2c", "12", {{3, 2}, {24, 1}, {14, 1}}},
        {kLowKickerSet, "7s 3d 8c 9h Kd", "12", {{13, 1}, {12, 1}}},
        {kHighKickerSet, "6s Qd 8c 9h 2c", "12", {{13, 1}, {14, 1}}},
        {kFullSet, "7s 3d 7c 3h Kd", "12", {}, kQuadsColumns},
        // Two cards held: full house, three of a kind and two pair from two ranks.
        {kFullSet, "9s Jd Kc Th 5s", "12", {{4, 18}, {7, 137}, {25, 4}, {26, 12}, {28, 128}, {27, 585}, {8, 126}}},
        {kLowKickerSet, "9s Jd Kc Th 5s", "12", {{4, 18}, {7, 281}, {8, 711}}},
        {kFullSet, "As 4d Ac Ah Ad", "12", {{4, 0}, {25, 0}, {26, 140}, {27, 54}, {8, 144}}},
        {kFullSet, "Qs Kd Qc Kh 3s", "12", {{4, 4}, {27, 424}, {8, 0}}},
        {kFullSet, "3s Ad 3c 3h Js", "12", {{4, 3}, {25, 129}, {27, 333}, {8, 48}}},
        {kFullSet, "7s 8d 7c 2h Ks", "12", {{27, 105}, {8, 447}}},
        // Two cards held: high pair and no win.
        {kLowKickerSet, "As Kh 2d 7c 9s", "12", {{9, 5022}}},
        {kKingsLowKicker, "As Kh 2d 7c 9s", "12", {{9, 4578}}},
        {kLowKickerSet, "As Ks 2d 7c 9s", "12", {{9, 5022}}},
        {kKingsLowKicker, "As Ks 2d 7c 9s", "12", {{9, 4578}}},
        {kLowKickerSet, "5s 6h Ad Ac 9s", "12", {{9, 705}}},
        {kKingsLowKicker, "5s 6h Ad Ac 9s", "12", {{9, 261}}},
        {kLowKickerSet, "5s 6h 2d 7c 9s", "12", {{9, 888}, {10, 14135}}},
        {kFullSet, "5s 6h 2d 7c 9s", "12", {{9, 888}, {10, 14135}}},
        {kKingsLowKicker, "5s 6h 2d 7c 9s", "12", {{9, 444}, {10, 14579}}},
        {kLowKickerSet, "Js 3h 2d 7c 9s", "12", {{9, 2955}}},
        {kKingsLowKicker, "Js 3h 2d 7c 9s", "12", {{9, 444}}},
        {kLowKickerSet, "Qs 4h Qd Qc Qh", "12", {{9, 720}}},
        {kKingsLowKicker, "Qs 4h Qd Qc Qh", "12", {{9, 480}}},
        {kLowKickerSet, "Ks 9h Kd Kc 8h", "12", {{9, 1542}}},
        {kKingsLowKicker, "Ks 9h Kd Kc 8h", "12", {{9, 1074}}},
        {kLowKickerSet, "As Kh Ad Kc Ah", "12", {{9, 3120}}},
        {kKingsLowKicker, "As Kh Ad Kc Ah", "12", {{9, 2640}}},

        // Three cards held: royal, straight flushes, flush.
        {kLowKickerSet, "5s 6s 7s 8s 2d", "123", {{2, 1}, {5, 35}}},
        {kLowKickerSet, "5s 6s 7s 8s Ks", "123", {{2, 1}, {5, 27}}},
        {kFullSet, "As 2s 3s 9d Kc", "123", {{19, 1}, {2, 0}, {5, 44}}},
        {kLowKickerSet, "As 2s 3s 9d Kc", "123", {{2, 1}, {19, 0}, {5, 44}}},
        {kFullSet, "3s 4s 5s 9d Kc", "123", {{2, 2}, {19, 1}, {5, 42}}},
        {kFullSet, "3s 4s 5s As Kc", "123", {{19, 0}, {2, 2}, {5, 34}}},
        {kLowKickerSet, "Ts Js Qs 2d 3c", "123", {{1, 1}, {2, 2}, {5, 42}}},
        {kLowKickerSet, "Ts Js Qs Ks 3c", "123", {{1, 0}, {2, 1}, {5, 35}}},
        {kLowKickerSet, "As Js Qs 2d 3c", "123", {{1, 1}, {2, 0}}},
        {kLowKickerSet, "As 3s 6s 9d Kc", "123", {{1, 0}, {2, 0}, {5, 45}}},
        {kFullSet, "5s 5d 5c 9h Kd", "123", {{1, 0}, {2, 0}, {19, 0}, {5, 0}}},
        // Three cards held: four of a kind and full house from trips.
        {kFullSet, "7s 7d 7c 7h Kd", "123", {{4, 69}}, Z},
        {kLowKickerSet, "7s 7d 7c 7h Kd", "123", {{4, 69}}, Z},
        {kFullSet, "As Ad Ac 3h 9s", "123", {{3, 46}, {4, 66}, {17, 12}, {15, 11}, {11, 23}}, Z},
        {kLowKickerSet, "As Ad Ac 3h 9s", "123", {{3, 46}, {4, 66}, {15, 11}, {11, 35}}, Z},
        {kHighKickerSet, "As Ad Ac 3h 9s", "123", {{3, 46}, {4, 66}, {17, 12}, {11, 34}}, Z},
        {kJacks, "As Ad Ac 3h 9s", "123", {{3, 46}, {4, 66}}, Z},
        {kFullSet, "3s 3d 3c Ah 4s", "123", {{3, 46}, {4, 66}, {20, 3}, {16, 7}, {29, 12}, {12, 24}}, Z},
        {kLowKickerSet, "3s 3d 3c Ah 4s", "123", {{3, 46}, {4, 66}, {16, 10}, {12, 36}}, Z},
        {kHighKickerSet, "3s 3d 3c Ah 4s", "123", {{3, 46}, {4, 66}, {12, 46}}, Z},
        {kFullSet, "8s 8d 8c 2h Ks", "123", {{3, 46}, {4, 66}, {21, 4}, {23, 11}, {24, 11}, {13, 20}}, Z},
        {kLowKickerSet, "8s 8d 8c 2h Ks", "123", {{3, 46}, {4, 66}, {13, 46}}, Z},
        {kHighKickerSet, "8s 8d 8c 2h Ks", "123", {{3, 46}, {4, 66}, {13, 46}}, Z},
        {kFullSet, "Qs Qd Qc Ah Ks", "123", {{3, 46}, {4, 66}, {22, 3}, {18, 7}, {30, 12}, {14, 24}}, Z},
        {kHighKickerSet, "Qs Qd Qc Ah Ks", "123", {{3, 46}, {4, 66}, {18, 10}, {14, 36}}, Z},
        {kHighKickerSet, "Qs Qd Qc 5h 5s", "123", {{3, 46}, {4, 67}, {18, 12}, {14, 34}}, Z},
        // Three cards held: four of a kind and full house from a pair.
        {kFullSet, "As Kd Qc 2h 3s", "123", {}, Z},
        {kFullSet, "7s 7d Qc 7h 2s", "123", {{4, 6}}, Z},
        {kFullSet, "7s 7d Qc 7h 7c", "123", {{4, 3}}, Z},
        {kFullSet, "7s 7d Qc Qh Qs", "123", {{3, 1}, {4, 2}, {24, 1}}, Z},
        {kLowKickerSet, "7s 7d Qc Qh Qs", "123", {{3, 1}, {4, 2}, {13, 1}}, Z},
        {kHighKickerSet, "7s 7d Qc Qh Qs", "123", {{3, 1}, {4, 2}, {13, 1}}, Z},
        {kFullSet, "7s Qd Qc 7h Qs", "123", {{4, 3}}, Z},
        {kFullSet, "As Ad Kc Kh Qs", "123", {{3, 1}, {4, 5}, {17, 1}}, Z},
        {kHighKickerSet, "As Ad Kc Kh Qs", "123", {{3, 1}, {4, 5}, {17, 1}}, Z},
        {kLowKickerSet, "As Ad Kc Kh Qs", "123", {{3, 1}, {4, 5}, {11, 1}}, Z},
        {kJacks, "As Ad Kc Kh Qs", "123", {{3, 1}, {4, 5}}, Z},
        {kFullSet, "As Kd Kc Ah Qs", "123", {{3, 1}, {4, 5}, {22, 1}}, Z},
        {kHighKickerSet, "As Kd Kc Ah Qs", "123", {{3, 1}, {4, 5}, {18, 1}}, Z},
        {kLowKickerSet, "As Kd Kc Ah Qs", "123", {{3, 1}, {4, 5}, {14, 1}}, Z},
        {kFullSet, "As 5d 5c 7h 7s", "123", {{3, 1}, {4, 9}, {21, 1}}, Z},
        {kLowKickerSet, "As 5d 5c 7h 7s", "123", {{3, 1}, {4, 9}, {13, 1}}, Z},
        {kHighKickerSet, "As 5d 5c 7h 7s", "123", {{3, 1}, {4, 9}, {13, 1}}, Z},
        {kFullSet, "As 3d 3c 9h Js", "123", {{3, 1}, {4, 9}, {20, 1}}, Z},
        {kLowKickerSet, "As 3d 3c 9h Js", "123", {{3, 1}, {4, 9}, {16, 1}}, Z},
        {kHighKickerSet, "As 3d 3c 9h Js", "123", {{3, 1}, {4, 9}, {12, 1}}, Z},
        {kLowKickerSet, "2s 2d 4c 9h Js", "123", {{3, 1}, {4, 9}, {16, 1}}, Z},
        {kFullSet, "2s 2d 4c 9h Js", "123", {{3, 1}, {4, 9}, {16, 1}}, Z},
        {kHighKickerSet, "2s 2d 4c 9h Js", "123", {{3, 1}, {4, 9}, {12, 1}}, Z},
        {kFullSet, "3s 3d Kc 9h 6s", "123", {{3, 1}, {4, 9}, {29, 1}}, Z},
        {kLowKickerSet, "3s 3d Kc 9h 6s", "123", {{3, 1}, {4, 9}, {12, 1}}, Z},
        {kHighKickerSet, "3s 3d Kc 9h 6s", "123", {{3, 1}, {4, 9}, {12, 1}}, Z},
        {kFullSet, "3s Qd Qc 9h 6s", "123", {{3, 1}, {4, 9}, {30, 1}}, Z},
        {kLowKickerSet, "3s Qd Qc 9h 6s", "123", {{3, 1}, {4, 9}, {14, 1}}, Z},
        {kHighKickerSet, "3s Qd Qc 9h 6s", "123", {{3, 1}, {4, 9}, {14, 1}}, Z},
        {kLowKickerSet, "As Ad 3c 9h 6s", "123", {{3, 1}, {4, 9}, {15, 1}}, Z},
        {kFullSet, "As Ad 3c 9h 6s", "123", {{3, 1}, {4, 9}, {15, 1}}, Z},
        {kHighKickerSet, "As Ad 3c 9h 6s", "123", {{3, 1}, {4, 9}, {11, 1}}, Z},
        {kFullSet, "3s 8d 8c 9h Js", "123", {{3, 1}, {4, 9}, {23, 1}}, Z},
        {kFullSet, "8s 8d Kc 9h 2s", "123", {{3, 1}, {4, 9}, {24, 1}}, Z},
        {kLowKickerSet, "3s 8d 8c 9h Js", "123", {{3, 1}, {4, 9}, {13, 1}}, Z},
        {kHighKickerSet, "8s 8d Kc 9h 2s", "123", {{3, 1}, {4, 9}, {13, 1}}, Z},
        {kFullSet, "6s 6d 9c 2h Ks", "123", {{3, 1}, {4, 9}, {13, 1}}, Z},
        {kLowKickerSet, "6s 6d 9c 2h Ks", "123", {{3, 1}, {4, 9}, {13, 1}}, Z},
        {kHighKickerSet, "6s 6d 9c 2h Ks", "123", {{3, 1}, {4, 9}, {13, 1}}, Z},
        {kFullSet, "Js Jd Qc 2h 5s", "123", {{3, 1}, {4, 9}, {18, 1}}, Z},
        {kHighKickerSet, "Js Jd Qc 2h 5s", "123", {{3, 1}, {4, 9}, {18, 1}}, Z},
        {kLowKickerSet, "Js Jd Qc 2h 5s", "123", {{3, 1}, {4, 9}, {14, 1}}, Z},
        // Three cards held: straights and three of a kind.
        {kLowKickerSet, "5s 6d 7c Jh Kd", "123", {{6, 48}}},
        {kLowKickerSet, "5s 6d 7c 4h 8d", "123", {{6, 33}}},
        {kLowKickerSet, "5s 6s 7s Jh Kd", "123", {{6, 45}}},
        {kLowKickerSet, "Js Qs Ks 2h 5d", "123", {{6, 30}}},
        {kFullSet, "As 2s 3s Jh Kd", "123", {{6, 15}}},
        {kLowKickerSet, "As 2s 3s Jh Kd", "123", {{6, 15}}},
        {kLowKickerSet, "As Td Kc 2h 5d", "123", {{6, 16}}},
        {kLowKickerSet, "As 2d Kc 5h 9d", "123", {{6, 0}}},
        {kLowKickerSet, "2s 7d 9c Jh Kd", "123", {{6, 0}}},
        {kLowKickerSet, "4s 5d Tc Jh Kd", "123", {{6, 0}}},
        {kLowKickerSet, "7s 7d 7c 2h Kd", "123", {{7, 969}}},
        {kLowKickerSet, "7s 7d 7c 2h 2d", "123", {{7, 968}}},
        {kLowKickerSet, "7s 7d 7c 7h Kd", "123", {{7, 1012}}},
        {kLowKickerSet, "9s 9d 5c 2h Kd", "123", {{7, 84}}},
        {kLowKickerSet, "9s 9d 5c 9h Kd", "123", {{7, 43}}},
        {kLowKickerSet, "9s 9d 5c 9h 9c", "123", {{7, 0}}},
        {kLowKickerSet, "5s 9d Kc 2h 3d", "123", {{7, 9}}},
        {kFullSet, "5s 9d Kc 2h 3d", "123", {{7, 6}, {28, 3}}},
        {kFullSet, "As Ad Ac 5h 9d", "123", {{25, 969}, {7, 0}}},
        {kFullSet, "2s 2d 9c 5h Kd", "123", {{26, 84}, {7, 0}}},
        {kFullSet, "Js Jd 3c 5h 9d", "123", {{28, 84}, {7, 0}}},
        {kLowKickerSet, "Js Jd 3c 5h 9d", "123", {{7, 84}, {28, 0}}},
        // Three cards held: two pair and high pair.
        {kLowKickerSet, "Js Jd 5c 9h 2s", "123", {{8, 186}, {9, 801}}},
        {kFullSet, "Js Jd 5c 9h 2s", "123", {{8, 0}, {27, 186}, {9, 801}}},
        {kKingsLowKicker, "Js Jd 5c 9h 2s", "123", {{8, 186}, {9, 0}}},
        {kLowKickerSet, "As Kd 7c 7h 3s", "123", {{8, 21}, {9, 246}}},
        {kFullSet, "As Kd 7c 7h 3s", "123", {{8, 0}, {27, 21}}},
        {kKingsLowKicker, "As Kd 7c 7h 3s", "123", {{9, 234}}},
        {kFullSet, "3s 8d 8c 3h Ts", "123", {{27, 24}, {8, 125}, {9, 0}}},
        {kLowKickerSet, "Qs 9d 4c Qh 6s", "123", {{8, 21}, {9, 96}}},
        {kKingsLowKicker, "Qs 9d 4c Qh 6s", "123", {{9, 12}}},
        {kFullSet, "Qs Qd Qc 4h 6s", "123", {{8, 0}, {27, 0}, {9, 0}}},

        // Four cards held: royal, straight flushes, flush.
        {kLowKickerSet, "Ts Js Qs Ks 2d", "1234", {{1, 1}, {2, 1}, {5, 7}}},
        {kLowKickerSet, "Ts Js Qs Ks As", "1234", {{1, 0}, {2, 1}, {5, 7}}},
        {kLowKickerSet, "As Js Qs Ks Ts", "1234", {{1, 0}, {2, 0}, {19, 0}, {5, 8}}},
        {kLowKickerSet, "2s 3s 4s 5s Kd", "1234", {{2, 2}, {5, 7}}},
        {kFullSet, "2s 3s 4s 5s Kd", "1234", {{19, 1}, {2, 1}, {5, 7}}},
        {kFullSet, "2s 3s 4s 5s 6s", "1234", {{19, 1}, {2, 0}, {5, 7}}},
        {kLowKickerSet, "2s 3s 4s 5s 6s", "1234", {{2, 1}}},
        {kFullSet, "As 2s 3s 4s 5s", "1234", {{19, 0}, {2, 0}, {5, 8}}},
        {kLowKickerSet, "3s 4s 5s 6s 9s", "1234", {{2, 2}, {5, 6}}},
        {kLowKickerSet, "5s 6s 7s 9s 8d", "1234", {{2, 1}, {5, 8}}},
        {kLowKickerSet, "As 2s 3s 7s Kd", "1234", {{1, 0}, {2, 0}, {19, 0}, {5, 9}}},
        {kLowKickerSet, "Ts Js Qd Ks 2d", "1234", {{1, 0}, {2, 0}, {19, 0}, {5, 0}}},
        // Four cards held: four of a kind and full house.
        {kFullSet, "As Ad Ac Ah Qs", "1234", {{3, 47}, {17, 11}, {15, 12}, {11, 24}}, Z},
        {kLowKickerSet, "As Ad Ac Ah Qs", "1234", {{3, 47}, {15, 12}, {11, 35}}, Z},
        {kHighKickerSet, "As Ad Ac Ah Qs", "1234", {{3, 47}, {17, 11}, {11, 36}}, Z},
        {kJacks, "As Ad Ac Ah Qs", "1234", {{3, 47}}, Z},
        {kFullSet, "3s 3d 3c 3h As", "1234", {{3, 47}, {20, 3}, {16, 8}, {29, 12}, {12, 24}}, Z},
        {kLowKickerSet, "3s 3d 3c 3h As", "1234", {{3, 47}, {16, 11}, {12, 36}}, Z},
        {kHighKickerSet, "3s 3d 3c 3h As", "1234", {{3, 47}, {12, 47}}, Z},
        {kAceAndLowKicker, "3s 3d 3c 3h As", "1234", {{3, 47}, {20, 3}, {16, 8}, {12, 36}}, Z},
        {kFullSet, "8s 8d 8c 8h Ks", "1234", {{3, 47}, {21, 4}, {23, 12}, {24, 11}, {13, 20}}, Z},
        {kLowKickerSet, "8s 8d 8c 8h Ks", "1234", {{3, 47}, {13, 47}}, Z},
        {kHighKickerSet, "8s 8d 8c 8h Ks", "1234", {{3, 47}, {13, 47}}, Z},
        {kAceAndLowKicker, "8s 8d 8c 8h Ks", "1234", {{3, 47}, {21, 4}, {23, 12}, {13, 31}}, Z},
        {kFullSet, "Qs Qd Qc Qh As", "1234", {{3, 47}, {22, 3}, {18, 8}, {30, 12}, {14, 24}}, Z},
        {kHighKickerSet, "Qs Qd Qc Qh As", "1234", {{3, 47}, {18, 11}, {14, 36}}, Z},
        {kLowKickerSet, "Qs Qd Qc Qh As", "1234", {{3, 47}, {14, 47}}, Z},
        {kAceAndLowKicker, "Qs Qd Qc Qh As", "1234", {{3, 47}, {22, 3}, {14, 44}}, Z},
        {kFullSet, "Qs Qd Qc Qh 7s", "1234", {{3, 47}, {22, 4}, {18, 8}, {30, 12}, {14, 23}}, Z},
        {kHighKickerSet, "Qs Qd Qc Qh 7s", "1234", {{3, 47}, {18, 12}, {14, 35}}, Z},
        {kFullSet, "7s 7d 7c Kh 7h", "1234", {{4, 3}}, Z},
        {kFullSet, "7s 7d 7c Kh Ks", "1234", {{3, 1}, {4, 2}, {24, 1}}, Z},
        {kLowKickerSet, "7s 7d 7c Kh Ks", "1234", {{3, 1}, {4, 2}, {13, 1}}, Z},
        {kHighKickerSet, "7s 7d 7c Kh Ks", "1234", {{3, 1}, {4, 2}, {13, 1}}, Z},
        {kFullSet, "9s 9d 9c Kh 2s", "1234", {{3, 1}, {4, 3}, {24, 1}}, Z},
        {kLowKickerSet, "9s 9d 9c Kh 2s", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kHighKickerSet, "9s 9d 9c Kh 2s", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kJacks, "9s 9d 9c Kh 2s", "1234", {{3, 1}, {4, 3}}, Z},
        {kFullSet, "9s 9d 9c 2h Ks", "1234", {{3, 1}, {4, 3}, {23, 1}}, Z},
        {kAceAndLowKicker, "9s 9d 9c 2h Ks", "1234", {{3, 1}, {4, 3}, {23, 1}}, Z},
        {kLowKickerSet, "9s 9d 9c 2h Ks", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kHighKickerSet, "9s 9d 9c 2h Ks", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kFullSet, "8s 8d 8c Ah Ks", "1234", {{3, 1}, {4, 3}, {21, 1}}, Z},
        {kLowKickerSet, "8s 8d 8c Ah Ks", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kHighKickerSet, "8s 8d 8c Ah Ks", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kFullSet, "6s 6d 6c 9h Ks", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kLowKickerSet, "6s 6d 6c 9h Ks", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kHighKickerSet, "6s 6d 6c 9h Ks", "1234", {{3, 1}, {4, 3}, {13, 1}}, Z},
        {kFullSet, "3s 3d 3c Ah Ks", "1234", {{3, 1}, {4, 3}, {20, 1}}, Z},
        {kLowKickerSet, "3s 3d 3c Ah Ks", "1234", {{3, 1}, {4, 3}, {16, 1}}, Z},
        {kHighKickerSet, "3s 3d 3c Ah Ks", "1234", {{3, 1}, {4, 3}, {12, 1}}, Z},
        {kFullSet, "2s 2d 2c 4h Ks", "1234", {{3, 1}, {4, 3}, {16, 1}}, Z},
        {kLowKickerSet, "2s 2d 2c 4h Ks", "1234", {{3, 1}, {4, 3}, {16, 1}}, Z},
        {kHighKickerSet, "2s 2d 2c 4h Ks", "1234", {{3, 1}, {4, 3}, {12, 1}}, Z},
        {kFullSet, "3s 3d 3c Kh 9s", "1234", {{3, 1}, {4, 3}, {29, 1}}, Z},
        {kLowKickerSet, "3s 3d 3c Kh 9s", "1234", {{3, 1}, {4, 3}, {12, 1}}, Z},
        {kHighKickerSet, "3s 3d 3c Kh 9s", "1234", {{3, 1}, {4, 3}, {12, 1}}, Z},
        {kFullSet, "Qs Qd Qc Ah 9s", "1234", {{3, 1}, {4, 3}, {22, 1}}, Z},
        {kHighKickerSet, "Qs Qd Qc Ah 9s", "1234", {{3, 1}, {4, 3}, {18, 1}}, Z},
        {kLowKickerSet, "Qs Qd Qc Ah 9s", "1234", {{3, 1}, {4, 3}, {14, 1}}, Z},
        {kFullSet, "Js Jd Jc Qh 9s", "1234", {{3, 1}, {4, 3}, {18, 1}}, Z},
        {kHighKickerSet, "Js Jd Jc Qh 9s", "1234", {{3, 1}, {4, 3}, {18, 1}}, Z},
        {kLowKickerSet, "Js Jd Jc Qh 9s", "1234", {{3, 1}, {4, 3}, {14, 1}}, Z},
        {kFullSet, "Qs Qd Qc 3h 9s", "1234", {{3, 1}, {4, 3}, {30, 1}}, Z},
        {kLowKickerSet, "Qs Qd Qc 3h 9s", "1234", {{3, 1}, {4, 3}, {14, 1}}, Z},
        {kHighKickerSet, "Qs Qd Qc 3h 9s", "1234", {{3, 1}, {4, 3}, {14, 1}}, Z},
        {kFullSet, "As Ad Ac Kh 9s", "1234", {{3, 1}, {4, 3}, {17, 1}}, Z},
        {kHighKickerSet, "As Ad Ac Kh 9s", "1234", {{3, 1}, {4, 3}, {17, 1}}, Z},
        {kLowKickerSet, "As Ad Ac Kh 9s", "1234", {{3, 1}, {4, 3}, {11, 1}}, Z},
        {kFullSet, "As Ad Ac 3h 9s", "1234", {{3, 1}, {4, 3}, {15, 1}}, Z},
        {kLowKickerSet, "As Ad Ac 3h 9s", "1234", {{3, 1}, {4, 3}, {15, 1}}, Z},
        {kHighKickerSet, "As Ad Ac 3h 9s", "1234", {{3, 1}, {4, 3}, {11, 1}}, Z},
        {kFullSet, "5s 5d 9c 9h Ks", "1234", {{4, 4}}, Z},
        {kFullSet, "5s 5d 9c 9h 5h", "1234", {{4, 3}}, Z},
        {kFullSet, "As Ad Kc Qh 2s", "1234", {}, Z},
        {kFullSet, "As Kd Qc Jh 2s", "1234", {}, Z},
        // Four cards held: straights and three of a kind.
        {kLowKickerSet, "As 2d 3c 4h Ks", "1234", {{6, 4}}},
        {kLowKickerSet, "As 2d 3c 4h 5s", "1234", {{6, 3}}},
        {kLowKickerSet, "2s 3d 4c 5h Ks", "1234", {{6, 8}}},
        {kLowKickerSet, "2s 3d 4c 5h As", "1234", {{6, 7}}},
        {kLowKickerSet, "Ts Jd Qc Kh 2s", "1234", {{6, 8}}},
        {kLowKickerSet, "Js Qd Kc Ah 2s", "1234", {{6, 4}}},
        {kLowKickerSet, "Ts Jd Qc Ah 2s", "1234", {{6, 4}}},
        {kLowKickerSet, "5s 6d 8c 9h 2s", "1234", {{6, 4}}},
        {kLowKickerSet, "5s 6d 8c 9h 7s", "1234", {{6, 3}}},
        {kLowKickerSet, "Qs Kd Ac 2h 5s", "1234", {{6, 0}}},
        {kLowKickerSet, "As 2d 3c 6h 9s", "1234", {{6, 0}}},
        {kLowKickerSet, "3s 5d 7c 9h Ks", "1234", {{6, 0}}},
        {kLowKickerSet, "Ts Js Qs Ks 2d", "1234", {{1, 1}, {2, 1}, {6, 6}}},
        {kFullSet, "As 2s 3s 4s Kd", "1234", {{6, 3}}},
        {kLowKickerSet, "As 2s 3s 4s Kd", "1234", {{6, 3}}},
        {kLowKickerSet, "7s 7d 7c Kh 2s", "1234", {{7, 43}}},
        {kLowKickerSet, "7s 7d 7c Kh 7h", "1234", {{7, 44}}},
        {kLowKickerSet, "7s 7d 7c Kh Ks", "1234", {{7, 44}}},
        {kLowKickerSet, "9s 9d 3c Qh 2s", "1234", {{7, 2}}},
        {kLowKickerSet, "9s 9d 3c Qh 9h", "1234", {{7, 1}}},
        {kFullSet, "As Ad Ac 5h 2s", "1234", {{25, 43}, {7, 0}}},
        {kFullSet, "3s 3d 3c 9h Ks", "1234", {{26, 43}, {7, 0}}},
        {kFullSet, "Ts Td Tc 4h 2s", "1234", {{7, 43}}},
        {kFullSet, "Js Jd Jc 4h 2s", "1234", {{28, 43}, {7, 0}}},
        {kFullSet, "2s 2d 9c Kh 5s", "1234", {{26, 2}, {7, 0}}},
        {kLowKickerSet, "As Ad Ac 5h 2s", "1234", {{7, 43}, {25, 0}}},
        // Four cards held: two pair and high pair.
        {kLowKickerSet, "8s 8d Kc Kh 3s", "1234", {{8, 43}, {9, 0}}},
        {kFullSet, "8s 8d Kc Kh 3s", "1234", {{27, 43}, {8, 0}}},
        {kFullSet, "2s 2d Tc Th Ts", "1234", {{8, 44}, {27, 0}}},
        {kFullSet, "Js Jd 4c 9h 4s", "1234", {{27, 5}, {8, 0}, {9, 40}}},
        {kFullSetKings, "Js Jd 4c 9h 4s", "1234", {{9, 0}}},
        {kKingsLowKicker, "Ks Kd 4c 9h 4s", "1234", {{9, 40}}},
        {kFullSet, "5s 9d 9c Kh As", "1234", {{8, 3}, {27, 3}, {9, 0}}},
        {kLowKickerSet, "Qs 9d 5c 2h Qd", "1234", {{9, 2}}},
        {kKingsLowKicker, "Qs 9d 5c 2h Qd", "1234", {{9, 0}}},
        {kLowKickerSet, "As Kd 7c 3h 7s", "1234", {{9, 6}}},
        {kKingsLowKicker, "As Kd 7c 3h 7s", "1234", {{9, 6}}},
        {kFullSet, "Qs Qd Qc 4h 9s", "1234", {{8, 0}, {27, 0}, {9, 0}}},
    });
    // clang-format on
}

// Model 51: four of a kind of X and Y apart (with a kicker of X or Y), of Z,
// and full houses of X over Y.
TEST_F(NaturalWorkedExamples, QualifiedQuadsFamily)
{
    const Flags qq = kAcesAndEights;
    const auto& Z = kQualifiedSetsAndTrips;
    // clang-format off
    check({
        // Nothing held.
        {qq, "As Ad Ac Ah 8s", "", {{7, 37840}, {10, 1220805}}},
        {with(qq, kRanked3K), "As Ad Ac Ah 8s", "", {{7, 17680}, {26, 10080}, {28, 10080}, {10, 1240965}}},
        {qq, "As 8d 7c 2h Ks", "",
         {{1, 3}, {2, 22}, {3, 344}, {15, 6}, {4, 2118}, {5, 2813}, {6, 6503}, {7, 31502}, {8, 71802}, {9, 185616},
          {10, 1233210}}, kEveryColumn},
        {qq, "As Ad Ac Ah 8s", "",
         {{1, 0}, {2, 27}, {3, 430}, {12, 43}, {4, 2838}, {5, 2811}, {6, 6885}, {7, 37840}, {8, 85140}, {9, 177120},
          {10, 1220805}}, kEveryColumn},
        {qq, "Ts Js Qs Ks As", "",
         {{1, 3}, {2, 31}, {17, 3}, {11, 40}, {12, 43}, {3, 258}, {15, 18}, {4, 2106}, {5, 3883}, {6, 7173},
          {7, 31502}, {8, 71802}, {9, 129552}, {10, 1287525}}, kEveryColumn},
        {qq, "8s 8d 7c 7h 2s", "", {{11, 41}, {17, 2}, {12, 0}, {15, 4}, {1, 4}}},

        // One card held.
        {qq, "Ks As 8d 7c 2h", "1", {{1, 0}, {2, 1}, {5, 329}, {6, 447}}},
        {qq, "Ah 3s 8d 7c 2d", "1", {{1, 1}, {2, 1}, {5, 493}, {6, 398}}},
        {with(qq, kWheelSF), "Ah 3s 8d 7c 2d", "1", {{1, 1}, {19, 1}, {2, 0}, {5, 493}, {6, 398}}},
        {qq, "7s 2d 3c 4h 5d", "1", {{2, 5}, {5, 490}, {6, 951}}},
        {qq, "7s 5s 9s 2d Kc", "1", {{2, 0}, {5, 210}, {6, 912}}},
        {qq, "Ts Jd 9c 2h 3s", "1", {{1, 1}, {2, 4}, {5, 325}, {6, 811}}},
        {with(qq, kWheelSF), "4s 3h 8d 7c 2d", "1", {{19, 1}, {2, 3}, {5, 491}, {6, 572}}},
        {with(qq, kWheelSF), "5s 3s 8d 7c 2d", "1", {{19, 0}, {2, 2}, {5, 328}}},
        {qq, "As Ks 8d 7c 2h", "1",
         {{3, 8}, {11, 41}, {17, 3}, {12, 0}, {15, 12}, {4, 276}, {7, 4102}, {8, 8874}, {9, 43389}, {10, 120947},
          {2, 1}, {5, 329}, {6, 383}}},
        {qq, "8d 2s 3c 5h Ks", "1", {{17, 5}, {11, 40}, {12, 1}, {3, 6}, {15, 30}}},
        {qq, "7c As 8d 2h Ks", "1", {{12, 44}, {3, 8}, {11, 0}, {4, 288}}},
        {qq, "8s As Ad Ac 7h", "1", {{11, 43}, {17, 1}, {15, 0}}},
        {qq, "As Ad Ac Ah 8s", "1",
         {{3, 10}, {12, 1}, {11, 0}, {17, 0}, {15, 0}, {4, 0}, {7, 1936}, {8, 2178}, {9, 15120}}},
        {with(qq, 0, kHighKicker), "As Ks 8d 7c 2h", "1", {{11, 44}, {17, 0}}},
        {with(qq, 0, kBonusQuads), "As Ks 8d 7c 2h", "1", {{3, 52}, {11, 0}, {12, 0}, {17, 0}}},
        {with(qq, kTwoPairJB), "Js 5d 9c 2h 3s", "1", {{27, 8100}, {8, 774}}},
        {with(qq, kTwoPairJB), "6s 5d 9c 2h 3s", "1", {{27, 3960}, {8, 4914}}},

        // Two cards held.
        {qq, "As Ks 2d 3c 4h", "12", {{1, 1}, {2, 0}, {5, 164}, {6, 63}}},
        {qq, "Ts Js Qs 2d 3c", "12", {{1, 0}, {2, 1}, {5, 119}, {6, 207}}},
        {qq, "4s 5s As 2s 3s", "12", {{2, 1}, {5, 55}, {6, 174}}},
        {qq, "As 2s 3s 4s 5s", "12", {{2, 0}, {5, 56}, {6, 27}}},
        {with(qq, kWheelSF), "As 3s 9d Jc Kh", "12", {{19, 1}, {2, 0}, {5, 164}}},
        {qq, "As Ad 8c 7h Ks", "12", {{11, 42}, {17, 3}, {15, 7}, {4, 158}, {7, 1854}, {8, 2592}}},
        {qq, "As Ad Ac Ah Ks", "12", {{15, 4}, {4, 41}, {8, 2970}, {11, 0}, {17, 0}, {7, 0}}},
        {qq, "8s 8d 8c 8h As", "12", {{15, 1}, {4, 44}}},
        {qq, "2s 2d 2c 2h Ks", "12", {{4, 45}}},
        {qq, "7s 7d Ac 8h Ks", "12", {{12, 45}, {4, 165}, {7, 1854}, {8, 2592}}},
        {qq, "Ks Kd Ac 8h 2s", "12", {{3, 45}, {4, 165}, {7, 1854}, {8, 2592}}},
        {qq, "As Ad Ac 8h Ks", "12", {{15, 4}, {4, 104}, {7, 969}, {8, 2778}, {11, 0}, {17, 0}}},
        {qq, "As 8d 2c 3h Ks", "12", {{17, 2}, {11, 0}, {15, 18}, {7, 281}, {8, 711}}},
        {with(qq, 0, kHighKicker), "As 8d 2c 3h Ks", "12", {{11, 2}, {17, 0}}},
        {with(qq, 0, kBonusQuads), "As 8d 2c 3h Ks", "12", {{3, 2}}},
        {qq, "As 8h Ad Ac Ks", "12", {{17, 1}, {15, 3}, {7, 170}, {8, 381}}},
        {qq, "As 8d Ac 8h Ks", "12", {{15, 4}, {7, 127}, {8, 424}, {11, 0}, {17, 0}}},
        {qq, "Ad 8c 7s 7h 7d", "12", {{17, 2}, {15, 18}, {7, 286}, {8, 729}}},
        {qq, "7s 8c Ad 7h 7d", "12", {{11, 1}, {4, 3}, {7, 170}, {8, 381}}},
        {with(qq, kRanked3K), "As Kd Qc 7h 2s", "12", {{25, 123}, {28, 128}, {26, 9}, {7, 21}}},
        {with(qq, kRanked3K), "3s 3d 8c 7h Js", "12", {{26, 1854}}},
        {with(qq, kTwoPairJB), "As Kd Qc 7h 2s", "12", {{27, 711}, {8, 0}}},
        {with(qq, kTwoPairJB), "3s 3d 8c 7h Js", "12", {{27, 864}, {8, 1728}}},
        {with(qq, kTwoPairJB), "Ks Qc 5d Qh 2s", "12", {{27, 552}, {8, 0}}},
        {qq, "As Kd 5c 8h 2s", "12", {{9, 5022}, {10, 10117}}},
        {qq, "As Kd 5c 8h 2s", "34", {{9, 672}, {10, 14403}}},
        {qq, "Js Jd 4c 9h 3s", "12", {{9, 11559}, {10, 0}}},
        {qq, "Qs Qd Qc 8h Ks", "12", {{9, 12360}}},
        {qq, "Js Jd Jc Jh 5s", "12", {{9, 13200}}},
        {qq, "Ks Kd Kc Kh 2s", "15", {{9, 720}}},
        {qq, "Qs Jd 5c 8h 2s", "12", {{9, 5022}}},
        {with(qq, kKingsOrBetter), "Qs Jd 5c 8h 2s", "12", {{9, 444}}},
        {with(qq, 0, kJacksOrBetter), "Ks Kd 4c 9h 3s", "12", {{9, 0}}},

        // Three cards held.
        {qq, "Ts Js Qs 2h 3d", "123", {{1, 1}, {2, 2}, {5, 42}, {6, 45}}},
        {qq, "As Ks Qs 2h 3d", "123", {{1, 1}, {2, 0}, {5, 44}, {6, 15}}},
        {qq, "As Ts Ks Js 3d", "123", {{1, 0}, {5, 36}, {6, 12}}},
        {qq, "As 2s 3s 4h 5d", "123", {{2, 1}, {5, 44}, {6, 8}}},
        {with(qq, kWheelSF), "As 2s 3s 4h 5d", "123", {{19, 1}, {2, 0}, {5, 44}, {6, 8}}},
        {qq, "3s 4s 5s As 2s", "123", {{2, 1}, {5, 27}, {6, 36}}},
        {qq, "9s Js Ks Ts Qd", "123", {{2, 0}, {5, 36}, {6, 9}}},
        {qq, "Jd Qc Kh 2s 3s", "123", {{1, 0}, {2, 0}, {19, 0}, {5, 0}, {6, 32}}},
        {qq, "Ad 3s 5c 2d 4h", "123", {{6, 9}}},
        {qq, "As Ad Ac 8h Ks", "123", {{11, 43}, {17, 3}, {15, 3}, {4, 63}, {7, 969}}, Z},
        {with(qq, 0, kHighKicker), "As Ad Ac 8h Ks", "123", {{11, 46}, {15, 3}, {4, 63}, {7, 969}}, Z},
        {with(qq, 0, kBonusQuads), "As Ad Ac 8h Ks", "123", {{3, 46}, {15, 3}, {4, 63}, {7, 969}}, Z},
        {qq, "As Ad Ac 8s 8d", "123", {{11, 44}, {17, 2}, {15, 1}, {4, 66}, {7, 968}}, Z},
        {qq, "As 8s 8d Ad Ac", "123", {{17, 1}, {15, 2}, {7, 88}}, Z},
        {qq, "As Ad Ac Ah 8s", "123", {{15, 3}, {4, 66}, {7, 1012}}, Z},
        {qq, "As Ad 8s Ac Ah", "123", {{15, 3}}, Z},
        {qq, "7s 7d 7c Ah Ks", "123", {{12, 46}, {4, 66}, {7, 969}}, Z},
        {qq, "7s 7d 7c 7h 8s", "123", {{4, 69}, {7, 1012}}, Z},
        {qq, "As Ad 8s 8d 7c", "123", {{17, 1}, {15, 5}, {7, 86}}, Z},
        {qq, "As Ad 7c 8s 8d", "123", {{11, 1}, {4, 9}, {7, 84}}, Z},
        {qq, "Js Jd 5c 9h 2s", "123", {{3, 1}, {4, 9}, {7, 84}}, Z},
        {qq, "As 8d 7c 2h Ks", "123", {{7, 9}}, Z},
        {with(qq, kRanked3K), "2c Qd As 8h 8s", "123", {{25, 3}, {26, 3}, {28, 3}, {7, 0}}},
        {qq, "As 8d 7c 2h Ks", "123", {{8, 27}, {9, 129}, {10, 916}}},
        {qq, "Js Jd 5c 9h 2s", "123", {{8, 186}, {9, 801}}},
        {qq, "5s 5d Jc 9h 2s", "123", {{8, 186}, {9, 0}}},
        {qq, "Ks Qd 5c 9h 2s", "123", {{8, 27}, {9, 240}}},
        {qq, "7s 7d 7c 9h 2s", "123", {{8, 0}, {9, 0}, {27, 0}, {10, 0}}},
        {with(qq, kKingsOrBetter), "Ks Qd 5c 9h 2s", "123", {{9, 120}}},
        {with(qq, kKingsOrBetter), "Js Jd 5c 9h 2s", "123", {{9, 0}}},
        {with(qq, kTwoPairJB), "5s 5d Jc 9h 2s", "123", {{27, 144}, {8, 42}}},
        {with(qq, 0, kJacksOrBetter), "8s Kd 5c 9h 2s", "123", {{9, 120}}},
        {with(qq, 0, kJacksOrBetter), "Ks Kd 5c 9h 2s", "123", {{9, 0}}},

        // Four cards held.
        {qq, "Ts Js Qs Ks 2h", "1234", {{1, 1}, {2, 1}, {5, 7}, {6, 6}}},
        {qq, "As 2s 3s 4s 9d", "1234", {{2, 1}, {5, 8}, {6, 3}}},
        {with(qq, kWheelSF), "As 2s 3s 4s 9d", "1234", {{19, 1}, {2, 0}}},
        {qq, "As Ad Ac Ah 8s", "1234", {{17, 3}, {11, 44}}},
        {qq, "As Ad Ac Ah Ks", "1234", {{17, 4}, {11, 43}}},
        {qq, "7s 7d 7c 7h 2s", "1234", {{12, 47}}},
        {qq, "3s 3d 3c 3h 2s", "1234", {{3, 47}}},
        {qq, "8s 8d 8c As Ks", "1234", {{17, 1}, {15, 3}, {11, 0}, {4, 0}}},
        {with(qq, 0, kHighKicker), "8s 8d 8c As Ks", "1234", {{11, 1}, {17, 0}}},
        {qq, "As Ad Ac 8s 8d", "1234", {{17, 1}, {15, 2}}},
        {qq, "7s 7d 7c Kh 2s", "1234", {{12, 1}, {4, 3}}},
        {qq, "As Ad 8c 8h Ks", "1234", {{15, 4}, {4, 0}}},
        {qq, "9s Jd Qc Kh 2s", "1234", {{6, 4}}},
        {qq, "As Jd Qc Kh 2s", "1234", {{6, 4}}},
        {qq, "As 2d 3c 5h 4s", "1234", {{6, 3}}},
        {qq, "2s 3d 4c 5h 6s", "1234", {{6, 7}}},
        {qq, "As Ad 8c Kh 3s", "1234", {{7, 2}, {8, 6}, {9, 39}, {25, 0}, {26, 0}, {28, 0}, {27, 0}, {10, 0}}},
        {qq, "8s 8d 8c As 8h", "1234", {{7, 44}, {15, 3}, {10, 0}}},
        {qq, "8s 8d 5c 2h Ks", "1234", {{9, 0}, {7, 2}, {8, 6}, {10, 39}}},
        {with(qq, 0, kJacksOrBetter), "8s 8d 5c 2h Ks", "1234", {{9, 39}, {10, 0}}},
        {qq, "As Jd 7c 2h Ad", "1234", {{9, 5}, {7, 0}, {8, 0}, {10, 42}}},
        {qq, "Qs Qd 9c 9h 4s", "1234", {{8, 43}, {27, 0}, {4, 4}}},
        {with(qq, kTwoPairJB), "Qs Qd 9c 9h 4s", "1234", {{27, 43}, {8, 0}, {4, 4}}},
        {with(qq, kKingsOrBetter), "Js Jd 4c 9h 2s", "1234", {{9, 0}}},
        {with(qq, kRanked3K), "2s 2d 2c 9h Ks", "1234", {{26, 43}, {7, 0}}},
        {qq, "3s 3d 3c 3h 2s", "1234", {{7, 0}, {8, 0}, {9, 0}, {10, 0}}},
        {qq, "As Jd 7c 2h Kd", "1234", {{7, 0}, {8, 0}}},
    });
    // clang-format on
}

// Model 52: sixes and nines (X and Y) apart in four of a kind, full house,
// three of a kind and the paying pair, the aces (Z) in four of a kind, and
// the straight flushes five to nine and six to ten apart.
TEST_F(NaturalWorkedExamples, NinesAndSixesFamily)
{
    const Flags ns = kNinesAndSixes;
    const unsigned twoPair = kTwoPairJB, jacks = kJacksOrBetter, kings = kKingsOrBetter;
    const auto& Z = kQualifiedSets;
    // clang-format off
    check({
        // Nothing held.
        {ns, "6s 9s 6d 9d Ah", "",
         {{1, 3}, {19, 4}, {2, 15}, {17, 0}, {11, 0}, {12, 0}, {3, 430}, {15, 0}, {4, 2422}, {5, 2981}, {6, 5098},
          {25, 0}, {26, 0}, {28, 884}, {7, 33760}, {8, 75595}, {9, 23040}, {10, 1389707}}},
        {ns, "2c 3c 4c 5c 7h", "",
         {{1, 4}, {19, 5}, {2, 21}, {17, 8}, {11, 78}, {12, 43}, {3, 215}, {15, 48}, {4, 2076}, {5, 3462}, {6, 6558},
          {25, 3384}, {26, 3384}, {28, 3384}, {7, 21350}, {8, 71802}, {9, 120840}, {10, 1297277}}},

        // One card held.
        {ns, "6s 9h 2d Kc 5s", "1",
         {{1, 0}, {2, 0}, {19, 1}, {3, 7}, {11, 41}, {17, 3}, {12, 1}, {15, 12}, {4, 276}, {7, 1243}, {25, 2658},
          {26, 41}, {28, 160}, {5, 329}, {6, 863}, {8, 8874}, {9, 34677}, {10, 129179}}},
        {with(ns, 0, kHighKicker), "6s 9h 2d Kc 5s", "1", {{11, 44}, {17, 0}, {3, 7}, {12, 1}, {15, 12}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kWheelSF | kRanked3K), "6s 9h 2d Kc 5s", "1",
         {{2, 1}, {19, 0}, {3, 52}, {11, 0}, {17, 0}, {12, 0}, {15, 12}, {4, 276}, {7, 4102}, {25, 0}, {26, 0}, {28, 0}}},
        {with(ns, twoPair), "6s 9h 2d Kc 5s", "1", {{27, 369}, {8, 8505}}},
        {with(ns, jacks), "6s 9h 2d Kc 5s", "1", {{9, 15357}}},
        {with(ns, jacks | kings), "6s 9h 2d Kc 5s", "1", {{9, 6645}}},
        {ns, "5s 4s 2d Kc Qh", "1",
         {{2, 0}, {19, 1}, {3, 49}, {11, 2}, {17, 0}, {12, 1}, {15, 0}, {4, 288}, {7, 3622}, {25, 160}, {26, 160},
          {28, 160}}},
        {ns, "Th 6c 7d 8s 2d", "1",
         {{1, 1}, {2, 3}, {19, 1}, {3, 50}, {11, 1}, {17, 0}, {12, 1}, {15, 0}, {4, 288}, {7, 3741}, {25, 41},
          {26, 160}, {28, 160}}},
        {ns, "9s 6d 6c Ad Ac", "1",
         {{2, 3}, {19, 2}, {3, 10}, {11, 42}, {17, 2}, {12, 0}, {15, 3}, {4, 303}, {7, 1600}, {25, 0}, {26, 2652},
          {28, 0}, {5, 490}, {6, 1019}, {8, 9193}, {9, 32960}, {10, 130086}}},
        {with(ns, twoPair), "9s 6d 6c Ad Ac", "1", {{27, 126}, {8, 9067}}},
        {ns, "6s 9d Ac Kh 5s", "3", {{6, 382}, {5, 493}, {8, 8874}, {9, 4578}}},
        {with(ns, jacks), "6s 9d Ac Kh 5s", "3", {{9, 43389}}},
        {with(ns, jacks | kings), "6s 9d Ac Kh 5s", "3", {{9, 34677}}},
        {ns, "6s 6h 6d 6c 2s", "1", {{5, 326}, {6, 1212}, {8, 2178}, {9, 5040}}},
        {with(ns, twoPair), "6s 6h 6d 6c 2s", "1", {{27, 0}, {8, 2178}}},

        // Two cards held.
        {ns, "6s 6d 7s 8s 9c", "12",
         {{11, 42}, {17, 3}, {15, 7}, {4, 158}, {25, 1854}, {8, 2592}, {3, 0}, {12, 0}, {7, 0}, {26, 0}, {28, 0}, {27, 0}}},
        {with(ns, twoPair), "6s 6d 7s 8s 9c", "12", {{27, 126}, {8, 2466}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kWheelSF | kRanked3K), "6s 6d 7s 8s 9c", "12",
         {{3, 45}, {7, 1854}, {15, 7}, {4, 158}, {8, 2592}}},
        {ns, "6s 7s 6d 8s 9c", "12", {{2, 1}, {19, 0}, {5, 119}}},
        {ns, "As Ks 2d 5c 9h", "12", {{1, 1}, {2, 0}, {5, 164}}},
        {ns, "Js Qs 2d 5c 9h", "12", {{1, 1}, {2, 2}, {5, 162}}},
        {ns, "As 5s 2d 9c Kh", "12", {{1, 0}, {2, 1}, {5, 164}}},
        {ns, "5s 6s 2s 3s 4s", "12", {{19, 1}, {2, 0}, {5, 55}}},
        {ns, "6s Ts 2c Kd Jh", "12", {{19, 1}, {2, 0}, {5, 164}}},
        {ns, "6s 8s 2c Kd Jh", "12", {{19, 2}, {2, 1}, {5, 162}}},
        {ns, "9c 9d 4h 9s 9h", "12", {{15, 4}, {4, 41}, {8, 2970}, {3, 0}, {11, 0}, {17, 0}, {26, 0}}},
        {with(ns, twoPair), "9s 9d 6c 2h Ks", "12", {{11, 42}, {17, 3}, {15, 7}, {4, 158}, {26, 1854}, {27, 126}, {8, 2466}}},
        {ns, "As Ad 7s 8s 9c", "12", {{12, 45}, {4, 165}, {28, 1854}, {8, 2592}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kWheelSF | kRanked3K), "As Ad 7s 8s 9c", "12",
         {{3, 45}, {7, 1854}, {4, 165}, {8, 2592}}},
        {ns, "7s 7d 7c 8s 9c", "12", {{3, 0}, {4, 108}, {7, 969}, {8, 2778}}},
        {ns, "6s 9h 2d 7c Ks", "12",
         {{17, 2}, {11, 0}, {15, 18}, {25, 123}, {26, 123}, {28, 4}, {7, 31}, {8, 711}, {6, 96}, {9, 4578}, {10, 10529}}},
        {with(ns, twoPair), "6s 9h 2d 7c Ks", "12", {{27, 369}, {8, 342}}},
        {with(ns, 0, kBonusQuads | kHighKicker | kRanked3K), "6s 9h 2d 7c Ks", "12",
         {{3, 2}, {7, 281}, {15, 18}, {8, 711}, {6, 96}}},
        {ns, "9h 6s 6d 2c Kh", "12",
         {{17, 1}, {11, 0}, {15, 9}, {25, 42}, {26, 126}, {28, 4}, {7, 34}, {8, 552}, {6, 128}}},
        {ns, "As Ks Td 3c 4h", "12",
         {{12, 1}, {3, 1}, {4, 18}, {28, 123}, {25, 4}, {26, 4}, {7, 150}, {8, 711}, {6, 47}}},
        {ns, "As Ks Ts 3c 4h", "12", {{1, 0}, {6, 48}}},
        {ns, "2s 3s 9d Jc Kh", "12", {{6, 126}}},
        {ns, "Ts Jd 2c 5h 5d", "12", {{6, 256}}},
        {ns, "As 3d 9c Jh Kd", "12", {{6, 64}}},
        {ns, "As 5s 9c Jh Kd", "12", {{6, 63}}},
        {ns, "As Td 9c Jh Kd", "12", {{6, 36}}},
        {ns, "7s 8d 7c 7h Kd", "12", {{3, 1}, {4, 3}, {7, 158}, {8, 381}, {6, 256}}},
        {ns, "6s 9d 2c 7h Ks", "34", {{9, 228}}},
        {ns, "2s 7d 4c 3h Ks", "12", {{9, 444}}},
        {ns, "6s 2d 6c 9h Ks", "12", {{9, 1719}}},
        {ns, "6s 6d 2c 7h Ks", "12", {{9, 11559}, {10, 0}}},
        {ns, "6s 6d 6c 7h Ks", "12", {{9, 12360}}},
        {ns, "6s 6d 6c 6h 9s", "12", {{15, 1}, {4, 44}, {8, 2970}, {9, 13200}, {10, 0}}},
        {ns, "7s 7d 2c 3h Ks", "12", {{9, 0}}},
        {with(ns, jacks), "6s 9d 2c 7h Ks", "12", {{9, 780}}},
        {with(ns, jacks | kings), "6s 9d 2c 7h Ks", "12", {{9, 336}}},
        {with(ns, jacks), "6s 2d 6c 9h Ks", "12", {{9, 801}}},
        {with(ns, jacks | kings), "6s 2d 6c 9h Ks", "12", {{9, 345}}},

        // Three cards held.
        {ns, "5h 6h 7h 2s 3d", "123", {{1, 0}, {2, 2}, {19, 1}, {5, 42}}},
        {ns, "5h 6h 7h 4h 3d", "123", {{2, 0}, {19, 1}, {5, 35}}},
        {ns, "6h 7h 9h 2s 3d", "123", {{2, 0}, {19, 2}, {5, 43}}},
        {with(ns, 0, kWheelSF), "6h 7h 9h 2s 3d", "123", {{2, 2}, {19, 0}, {5, 43}}},
        {ns, "5h 8h 9h 2s 3d", "123", {{2, 0}, {19, 1}, {5, 44}}},
        {ns, "6h 7h Th 2s 3d", "123", {{2, 0}, {19, 1}, {5, 44}}},
        {ns, "9s Ts Js 2h 3d", "123", {{2, 3}, {19, 0}, {5, 42}}},
        {ns, "Ts Js Qs 2h 3d", "123", {{1, 1}, {2, 2}, {5, 42}}},
        {ns, "Js Qs Ks 2h 3d", "123", {{1, 1}, {2, 1}, {5, 43}}},
        {ns, "Js Qs Ks As 3d", "123", {{1, 0}, {2, 1}, {5, 35}}},
        {ns, "As Js Ks 2h 3d", "123", {{1, 1}, {2, 0}, {5, 44}}},
        {ns, "Ad 2d 3d 7s 8c", "123", {{2, 1}}},
        {ns, "2d 3d 4d 7s 8c", "123", {{2, 2}}},
        {ns, "2d 5d 6d 9s Kc", "123", {{2, 1}}},
        {ns, "2d 7d 8d 9s Kc", "123", {{2, 0}, {5, 45}}},
        {ns, "6s 6d 6c 2h Ks", "123", {{17, 4}, {11, 42}, {15, 6}, {4, 60}}, Z},
        {ns, "6s 6d 6c 6h 9s", "123", {{15, 3}, {4, 66}}, Z},
        {ns, "6s 6d 6c 9h 9s", "123", {{17, 2}, {11, 44}, {15, 1}, {4, 66}}, Z},
        {ns, "As Ad Ac 5h 7s", "123", {{12, 46}, {4, 66}}, Z},
        {ns, "4s 4d 4c 2h Ks", "123", {{3, 46}, {4, 66}}, Z},
        {ns, "6s 6d 9c 2h Ks", "123", {{17, 1}, {15, 9}}, Z},
        {ns, "9s 9d 6c 2h Ks", "123", {{17, 1}, {15, 9}}, Z},
        {ns, "9s 9d 6c 3h 6h", "123", {{17, 1}, {15, 5}}, Z},
        {ns, "6s 6d Kc 2h Qs", "123", {{11, 1}, {4, 9}}, Z},
        {ns, "6s 6d Kc 6h Ks", "123", {{4, 3}}, Z},
        {ns, "6s 9d Kc 2h 3s", "123", {}, Z},
        {with(ns, 0, kHighKicker), "6s 6d 6c 2h Ks", "123", {{11, 46}, {15, 6}, {4, 60}}, Z},
        {with(ns, 0, kBonusQuads), "6s 6d 6c 2h Ks", "123", {{3, 46}, {15, 6}, {4, 60}}, Z},
        {Flags{52, 0, 0, {9, 6, 1}}, "6s 6d 6c 2h Ks", "123", {{17, 4}, {11, 42}, {15, 6}, {4, 60}}, Z},
        {ns, "5s 6d 7h 2c 9c", "123", {{6, 44}}},
        {ns, "5s 6s 7s 9c Kd", "123", {{6, 41}}},
        {ns, "Ts Jd Qh 9c 9d", "123", {{6, 32}}},
        {ns, "2s 3d 6h 4c 4d", "123", {{6, 8}}},
        {ns, "As Ts Ks Qs 5d", "123", {{6, 12}}},
        {ns, "6s 6d 6c 9h As", "123", {{25, 969}}},
        {with(ns, 0, kRanked3K), "6s 6d 6c 9h As", "123", {{7, 969}, {25, 0}}},
        {ns, "9s 9d 9c 9h Ks", "123", {{26, 1012}}},
        {ns, "7s 7d 7c 2h 3s", "123", {{7, 969}}},
        {ns, "6s 6d Kc 2h 3s", "123", {{25, 84}}},
        {ns, "6s 6d Kc 6h Ks", "123", {{25, 44}}},
        {ns, "6s 6d Kc 6h 6c", "123", {{25, 0}, {26, 0}, {28, 0}, {7, 0}}},
        {ns, "6s 9d Ac 2h 3s", "123", {{25, 3}, {26, 3}, {28, 3}, {7, 0}}},
        {with(ns, 0, kRanked3K), "6s 9d Ac 2h 3s", "123", {{7, 9}}},
        {ns, "6s 9d Ac 6h 9s", "123", {{25, 1}, {26, 1}, {28, 3}}},
        {ns, "6s 6d 9c Kh 2s", "123", {{8, 186}, {9, 801}}},
        {with(ns, twoPair), "6s 6d 9c Kh 2s", "123", {{27, 126}, {8, 60}}},
        {ns, "6s 6d Kc 2h 4s", "123", {{8, 186}}},
        {with(ns, twoPair), "6s 6d Kc 2h 4s", "123", {{27, 6}, {8, 180}}},
        {ns, "6s 9d Kc 2h 3s", "123", {{8, 27}, {9, 228}}},
        {with(ns, twoPair), "6s 9d Kc 2h 3s", "123", {{27, 9}, {8, 18}}},
        {ns, "6s 9d Kc 6h 9s", "123", {{8, 16}}},
        {with(ns, twoPair), "6s 9d Kc 6h 9s", "123", {{27, 4}, {8, 12}}},
        {ns, "Qs Qd 5c Qh 5s", "123", {{8, 154}}},
        {ns, "7s 7d 7c 2h 3s", "123", {{8, 0}, {27, 0}}},
        {ns, "9s 9d 9c 6h 2s", "124", {{9, 840}}},
        {ns, "6s 6d 6c 9h Ks", "345", {{9, 160}}},
        {ns, "6s 6d Jc Kh Qs", "345", {{9, 7}}},
        {ns, "2s 3d 4c 5h 8s", "123", {{9, 12}}},
        {ns, "6s 6d 6c 9h Ks", "123", {{9, 0}}},
        {ns, "As Ad 6c 9h Ks", "125", {{9, 0}}},
        {with(ns, jacks), "Js Jd 4c 7h 2s", "123", {{9, 801}}},
        {with(ns, jacks | kings), "Js Jd 4c 7h 2s", "123", {{9, 0}}},
        {with(ns, jacks), "As Qd Kc 2h 3s", "123", {{9, 348}}},
        {with(ns, jacks | kings), "As Qd Kc 2h 3s", "123", {{9, 228}}},
        {with(ns, jacks), "As 4d 7c Qh 2s", "234", {{9, 129}}},
        {with(ns, jacks | kings), "As 4d 7c Qh 2s", "234", {{9, 9}}},

        // Four cards held.
        {ns, "5h 6h 7h 8h 2s", "1234", {{2, 1}, {19, 1}, {5, 7}}},
        {ns, "6h 7h 8h 9h 2s", "1234", {{2, 0}, {19, 2}, {5, 7}}},
        {with(ns, 0, kWheelSF), "6h 7h 8h 9h 2s", "1234", {{2, 2}, {19, 0}}},
        {ns, "Tc Jc Qc Kc 2s", "1234", {{1, 1}, {2, 1}, {5, 7}}},
        {ns, "Ac Tc Jc Qc 2s", "1234", {{1, 1}, {2, 0}, {5, 8}}},
        {ns, "As 2s 3s 5s 4s", "1234", {{1, 0}, {2, 0}, {19, 0}, {5, 8}}},
        {ns, "7h 8h Th Jh 9h", "1234", {{1, 0}, {2, 0}, {19, 0}, {5, 8}}},
        {ns, "9s 9d 9c 9h Ks", "1234", {{11, 43}, {17, 4}, {10, 0}}},
        {ns, "6s 6d 6c 6h 9s", "1234", {{11, 44}, {17, 3}}, Z},
        {ns, "6s 6d 6c 6h Ks", "1234", {{11, 43}, {17, 4}}, Z},
        {ns, "As Ad Ac Ah 6s", "1234", {{12, 47}}, Z},
        {ns, "Ks Kd Kc Kh 2s", "1234", {{3, 47}}, Z},
        {ns, "6s 6d 6c 9h 9s", "1234", {{17, 1}, {15, 2}}, Z},
        {ns, "6s 6d 6c 9h 6h", "1234", {{15, 3}}, Z},
        {ns, "9s 9d 9c 6h 2s", "1234", {{17, 1}, {15, 3}}, Z},
        {ns, "9s 9d 9c Kh Ks", "1234", {{11, 1}, {4, 2}}, Z},
        {ns, "As Ad Ac 6h 2s", "1234", {{12, 1}, {4, 3}}, Z},
        {ns, "6s 6d 9c 9h Ks", "1234", {{15, 4}}, Z},
        {ns, "6s 6d 9c 9h 9s", "1234", {{15, 3}}, Z},
        {ns, "6s 6d Kc Kh 6h", "1234", {{4, 3}}, Z},
        {ns, "5s 5d 8c 8h 8s", "1234", {{4, 3}}, Z},
        {ns, "6s 6d 9c Kh 2s", "1234", {}, Z},
        {ns, "6s 9d Kc 2h 3s", "1234", {}, Z},
        {with(ns, 0, kHighKicker), "6s 6d 6c 6h 9s", "1234", {{11, 47}}, Z},
        {with(ns, 0, kBonusQuads), "6s 6d 6c 6h 9s", "1234", {{3, 47}}, Z},
        {Flags{52, 0, 0, {9, 6, 1}}, "6s 6d 6c 6h 9s", "1234", {{11, 44}, {17, 3}}, Z},
        {ns, "Th Jh Qh Kh 9h", "1234", {{6, 6}}},
        {ns, "As Jd Qc Kh Ts", "1234", {{6, 3}}},
        {ns, "As 2d 3c 4h 5s", "1234", {{6, 3}}},
        {ns, "Qs Kd Ac 2h 5s", "1234", {{6, 0}}},
        {ns, "6s 6d 6c Kh 2s", "1234", {{25, 43}}},
        {ns, "6s 6d 6c Kh Ks", "1234", {{25, 44}}},
        {ns, "9s 9d 5c 7h 9c", "1234", {{26, 1}}},
        {ns, "2s 5d 7c 7h Qs", "1234", {{7, 2}}},
        {ns, "6s 6d 6c 6h Ks", "1234", {{25, 0}, {26, 0}, {28, 0}, {7, 0}}},
        {ns, "6s 6d 9c 9h Ks", "1234", {{25, 0}, {26, 0}, {28, 0}, {7, 0}}},
        {ns, "2s 5d 7c 9h Ks", "1234", {{25, 0}, {26, 0}, {28, 0}, {7, 0}}},
        {ns, "5s 5d 8c 8h 5h", "1234", {{8, 44}}},
        {ns, "9s 9d 6c 6h 3s", "1234", {{8, 43}}},
        {with(ns, twoPair), "9s 9d 6c 6h 3s", "1234", {{27, 43}, {8, 0}}},
        {ns, "6s 6d 9c Kh 2s", "1234", {{8, 6}, {9, 39}}},
        {with(ns, twoPair), "6s 6d 9c Kh 2s", "1234", {{27, 3}, {8, 3}}},
        {ns, "6s 6d 9c Kh 6h", "1234", {{9, 40}}},
        {ns, "6s 9d Kc 2h 3s", "1234", {{9, 6}}},
        {ns, "6s 9d Kc 2h 6h", "1234", {{9, 5}}},
        {ns, "9s 9d Kc Kh 3s", "1234", {{9, 0}}},
        {ns, "5s 5d 9c Kh 2s", "1234", {{9, 0}}},
        {ns, "6s 6d 6c 9h 2s", "1234", {{9, 0}}},
        {with(ns, jacks), "Js Jd 4c 7h 2s", "1234", {{9, 39}}},
        {with(ns, jacks | kings), "Js Jd 4c 7h 2s", "1234", {{9, 0}}},
    });
    // clang-format on
}

}  // namespace
