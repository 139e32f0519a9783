// The dealt hand as text, the hold pictures and the best-hold flags.

#include "engine/hold_index.h"
#include "engine_fixture.h"

using namespace engine_test;
namespace M = Module_Count;

namespace {

class HoldTexts : public EngineTest {};

TEST_F(HoldTexts, DealtHandText)
{
    deal({1, 23, 37, 52, 44});  // As Td Jc Kh 5h
    M::Textize_5Cards(eng());
    EXPECT_EQ(eng().Dealthand, "ATJK5");
    EXPECT_EQ(eng().Dealthand_long, "AsTdJcKh5h");
    EXPECT_EQ((std::array{eng().D[1], eng().D[2], eng().D[3], eng().D[4], eng().D[5]}), (std::array{1, 10, 11, 13, 5}));
    EXPECT_EQ((std::array{eng().E[1], eng().E[2], eng().E[3], eng().E[4], eng().E[5]}), (std::array{1, 2, 3, 4, 4}));

    deal({53, 54, 55, 56, 13});  // the wild cards, and a multiple of 13 is a king
    M::Textize_5Cards(eng());
    EXPECT_EQ(eng().Dealthand, "WWWWK");
    EXPECT_EQ(eng().Dealthand_long, "W W W W Ks");
    EXPECT_EQ((std::array{eng().D[1], eng().D[2], eng().D[3], eng().D[4]}), (std::array{1, 2, 3, 4}));
    EXPECT_EQ(eng().E[1], 5);

    // A face-down card and codes that are no card keep their two places in
    // the long text, and nothing is shown.
    deal({0, -1, 66, 2147483647, -2147483647 - 1});
    M::Textize_5Cards(eng());
    EXPECT_EQ(eng().Dealthand.size(), 5u);
    EXPECT_EQ(eng().Dealthand_long.size(), 10u);
    EXPECT_EQ(eng().Dealthand.substr(0, 1), "K");
    EXPECT_EQ(eng().Dealthand_long.substr(0, 2), "K?");
    EXPECT_EQ(eng().D[1], 13);
    EXPECT_EQ(eng().E[1], 0);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_GE(eng().D[p], 1);
        EXPECT_LE(eng().D[p], 13);
    }
}

TEST_F(HoldTexts, HoldPictures)
{
    deal({9, 53, 22, 52, 2});  // 9 W 9 K 2
    M::Textize_5Cards(eng());
    M::Generate_Index(eng());
    EXPECT_EQ(eng().C_Hands[12], "-W--2");
    EXPECT_EQ(eng().C_Hands[28], "9W-K2");
    EXPECT_EQ(eng().C_Hands[0], "-----");
    EXPECT_EQ(eng().C_Hands[31], eng().Dealthand);

    deal(hand("9s 9d Kc 4h 4s"));
    M::Textize_5Cards(eng());
    M::Generate_Index(eng());
    EXPECT_EQ(eng().C_Hands[9], "9---4");
    EXPECT_EQ(eng().C_Hands[29], "9-K44");
    const auto first = eng().C_Hands;
    M::Generate_Index(eng());
    EXPECT_EQ(eng().C_Hands, first);

    // The order of the strategy indices, read off the pictures of AKQJT.
    deal(hand("As Kd Qc Jh Th"));
    M::Textize_5Cards(eng());
    M::Generate_Index(eng());
    const char* expected[32] = {"-----", "A----", "-K---", "--Q--", "---J-", "----T", "AK---", "A-Q--",
                                "A--J-", "A---T", "-KQ--", "-K-J-", "-K--T", "--QJ-", "--Q-T", "---JT",
                                "AKQ--", "AK-J-", "AK--T", "A-QJ-", "A-Q-T", "A--JT", "-KQJ-", "-KQ-T",
                                "-K-JT", "--QJT", "AKQJ-", "AKQ-T", "AK-JT", "A-QJT", "-KQJT", "AKQJT"};
    for (int h = 0; h < 32; ++h)
        EXPECT_EQ(eng().C_Hands[h], expected[h]) << h;
}

TEST_F(HoldTexts, BestHoldFlags)
{
    struct Case {
        int index;
        std::array<bool, 5> held;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}},  {31, {1, 1, 1, 1, 1}}, {6, {1, 1, 0, 0, 0}},  {15, {0, 0, 0, 1, 1}},
        {16, {1, 1, 1, 0, 0}}, {25, {0, 0, 1, 1, 1}}, {29, {1, 0, 1, 1, 1}}, {3, {0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        M::MaxEVstgy_2_holdcard(eng(), 31);  // the next call leaves nothing of this one
        M::MaxEVstgy_2_holdcard(eng(), c.index);
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(eng().Hold_EVstrategy[p], c.held[p - 1]) << c.index << " " << p;
    }
    // Each position is held by exactly 16 of the 32 indices.
    for (int p = 1; p <= 5; ++p) {
        int holding = 0;
        for (int h = 0; h < 32; ++h) {
            M::MaxEVstgy_2_holdcard(eng(), h);
            holding += eng().Hold_EVstrategy[p];
        }
        EXPECT_EQ(holding, 16);
    }
}

}  // namespace
