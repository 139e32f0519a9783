// The engine's classifiers of a dealt hand.

#include "engine_fixture.h"
#include "support/oracle.h"

#include <algorithm>
#include <functional>
#include <random>

using namespace engine_test;
namespace M = Module_Count;

namespace {

class Classifiers : public EngineTest {};

// Classifies `text` under the installed model with the model's classifier.
int codeOf(const std::string& text)
{
    // Deals the hand, runs the classifier that `eng().C_gamekind` selects, and reads the code from
    // `HRank`. It replaces the engine's dealt cards, so a caller that still needs its own deal
    // must deal it again, as the random-hands test does.
    deal(hand(text));
    classifyAs(eng().C_gamekind);
    return eng().HRank;
}

struct Case {
    int model;
    const char* hand;
    int code;
    // Runs after `install(c.model)`, so its changes sit on top of what install sets. Each case
    // installs its own model before its own flags run.
    std::function<void()> flags = nullptr;  // changes to the model's flags
};

void expectCodes(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        install(c.model);
        if (c.flags)
            c.flags();
        // The message names the model and cards, because the same hand is listed under several
        // models and flag sets with different codes.
        EXPECT_EQ(codeOf(c.hand), c.code) << "model " << c.model << ": " << c.hand;
    }
}

TEST_F(Classifiers, NaturalHands)
{
    // Captures the five booleans by value and sets all five flags together. For example, "7s 7d 7c
    // 7h 3h" under model 3 gives 42 with `F_AceKicker` on and 27 with it off, the other flags
    // alike.
    auto flags = [](bool wheel, bool ace, bool low, bool high, bool bonus) {
        return [=] {
            eng().F_WheelSF = wheel;
            eng().F_AceKicker = ace;
            eng().F_LowKicker = low;
            eng().F_HighKicker = high;
            eng().F_BonusQuads = bonus;
        };
    };
    expectCodes({
        {12, "As 2s 3s 4s 5s", 20},
        {1, "As 2s 3s 4s 5s", 8},
        {1, "As 2d 3s 4s 5s", 4},
        {1, "Ah Th Jh Qh Kh", 10},
        {1, "Ah Th Jh Qh Kd", 4},
        {1, "Kh Ah 2h 3h 4d", 0},
        {1, "Kh Ah 2h 3h 4h", 5},
        {1, "2h 5h 9h Jh Kh", 5},
        {1, "Qs Qd 4c 7h 9h", 11},
        {2, "Qs Qd 4c 7h 9h", 1},
        {2, "As Ad 4c 7h 9h", 16},
        {1, "As Ad 4c 7h 9h", 16, [] { eng().F_KingsorBetter = true; }},
        {12, "Qs Qd Qc 7h 9h", 46, [] { eng().F_ThreeJA = true; }},
        {1, "Qs Qd Qc 7h 9h", 35, [] { eng().F_ThreeJA = true; }},
        {12, "As Ad Ac 7h 9h", 43},
        {12, "3s 3d 3c 7h 9h", 44},
        {12, "Ts Td Tc 7h 9h", 45},
        {12, "Ks Kd 3c 3h 9h", 49},
        {12, "5s 5d 3c 3h 9h", 2},
        {12, "5s 5d 5c 3h 3h", 6},
        {1, "7s 7d 7c 7h 3h", 7, flags(false, true, true, true, false)},
        {3, "7s 7d 7c 7h 3h", 42, flags(false, true, true, false, true)},
        {3, "7s 7d 7c 7h 3h", 27, flags(false, false, true, false, true)},
        {3, "7s 7d 7c 7h As", 27, flags(false, false, true, true, true)},
        {3, "3s 3d 3c 3h As", 32, flags(false, false, true, false, true)},
        {3, "3s 3d 3c 3h As", 36, flags(false, true, true, false, true)},
        {5, "As Ad Ac Ah Ks", 31},
        {5, "Ks Kd Kc Kh As", 30},
        {12, "Ks Kd Kc Kh As", 38},
        {12, "Ks Kd Kc Kh 3s", 48},
        {12, "3s 3d 3c 3h Ks", 47},
        {12, "8s 8d 8c 8h Js", 41},
        {12, "8s 8d 8c 8h 2s", 42},
        {12, "8s 8d 8c 8h 9s", 27},
        {4, "As Ad Ac Ah 3s", 33},
        {4, "As Ad Ac Ah Ks", 18},
        {6, "Qs Qd 4c 7h 9h", 1},
    });
}

TEST_F(Classifiers, QualifiedQuads)
{
    // Model 51 moves with its flags too: "As Ad 2c 5h 9s" gives 11 as installed, and 57 once
    // `F_JacksorBetter` is off and `F_KingsorBetter` is on.
    expectCodes({
        {51, "As Ad Ac Ah 8s", 54},
        {51, "8s 8d 8c 8h Ac", 54},
        {51, "As Ad Ac Ah Ks", 55},
        {51, "7s 7d 7c 7h Ks", 58},
        {51, "Ks Kd Kc Kh 7s", 7},
        {51, "As 8d Ac 8h Ah", 56},
        {51, "8s 8d Ac 8h Ah", 56},
        {51, "As Ad Ac 7h 7s", 6},
        {51, "8s 8d 2c 5h 9s", 1},
        {51, "As Ad 2c 5h 9s", 11},
        {51, "As 2s 3s 4s 5s", 8},
        {51, "As Ad 2c 5h 9s", 57,
         [] {
             eng().F_JacksorBetter = false;
             eng().F_KingsorBetter = true;
         }},
        {51, "Ks Kd 2c 5h 9s", 16,
         [] {
             eng().F_JacksorBetter = false;
             eng().F_KingsorBetter = true;
         }},
    });
}

TEST_F(Classifiers, NinesAndSixes)
{
    // Writes `qualifiedquads[1..3]` after install. With it, "9h 9d 9c 2s 4s" goes from 62 to 63,
    // sixes stay at 62, and three aces give 64.
    auto gameRanks = [] {
        eng().qualifiedquads[1] = 6;
        eng().qualifiedquads[2] = 9;
        eng().qualifiedquads[3] = 1;
    };
    expectCodes({
        {52, "5h 6h 7h 8h 9h", 61},
        {52, "6h 7h 8h 9h Th", 61},
        {52, "9h Th Jh Qh Kh", 8},
        {52, "Ah 2h 3h 4h 5h", 8},
        {52, "Ah Th Jh Qh Kh", 10},
        {52, "Ah Td Jh Qh Kh", 4},
        {52, "Ah 2d 3h 4h 5h", 4},
        {52, "Jh Qd Kh Ah 2h", 0},
        {52, "2h 4h 6h 8h Th", 5},
        {52, "6h 6d 6c 9h 9s", 56},
        {52, "9h 6d 9c 6h 9s", 56},
        {52, "6h 6d 6c Ah As", 6},
        {52, "9h 9d 9c 9s 6s", 54},
        {52, "9h 9d 9c 9s Ks", 55},
        {52, "Ah Ad Ac As 9s", 58},
        {52, "Kh Kd Kc Ks 9s", 7},
        {52, "9h 9d 9c 2s 4s", 62},
        {52, "9h 9d 9c 2s 4s", 63, gameRanks},
        {52, "6h 6d 6c 2s 4s", 62, gameRanks},
        {52, "Ah Ad Ac 2s 4s", 64, gameRanks},
        {52, "6h 6d 3c 2s 4s", 57},
        {52, "Ah Ad 3c 2s 4s", 1},
        {52, "9h 9d 6c 6s 4s", 2},
        {52, "9h 9d 6c 6s 4s", 65, [] { eng().F_2PwJB = true; }},
    });
}

TEST_F(Classifiers, HandsWithTheJoker)
{
    // Binds the flag by reference when the case list is built, but writes it only when the case
    // runs, after install. This relies on `eng()` naming the same engine object across installs.
    auto without = [](bool& flag) { return [&flag] { flag = false; }; };
    expectCodes({
        {14, "W As Ks Qs Js", 13},
        {14, "W As Ks Qs Js", 10, without(eng().F_JokerRoyal)},
        {14, "W Th Jh Qh Kh", 13},
        {14, "W 9d Td Jd Qd", 8},
        {14, "W Ac 2c 3c 4c", 8},
        {14, "Ac 2c 3c 4c 5c", 8},
        {14, "W 2s 3d 4c 6h", 4},
        {14, "W 2s 5d 9c Kh", 12},
        {14, "W 2s 5d 9c Kh", 0, without(eng().F_JokerAnything)},
        {14, "W 2s 5d 9c Kh", 11,
         [] {
             eng().F_JokerAnything = false;
             eng().F_JacksorBetter = true;
         }},
        {14, "W 2s 5d 9c Kh", 16,
         [] {
             eng().F_JokerAnything = false;
             eng().F_KingsorBetter = true;
         }},
        {14, "W 7s 7d 7c 7h", 9},
        {15, "W 7s 7d 7c 7h", 52},
        {14, "W As Ad Ac Kh", 7},
        {15, "W As Ad Ac Kh", 18},
        {14, "W 8s 8d 2c Kh", 3},
        {14, "W 8s 8d 2c Kh", 45, [] { eng().F_Ranked3K = true; }},
        {14, "W 8s 8d Kc Kh", 6},
        {14, "2s 3d 4c 6h 9h", 0},
        {15, "As Ad Ac Ah 3h", 18},
    });
}

// Classifies several wild cards at once by hand: the engine meets such
// hands only through the classifier itself.
TEST_F(Classifiers, SeveralWildCards)
{
    // Calls `M::Description` directly rather than the model's classifier, so codes 53 to 56 are
    // all read by the one routine.
    auto code = [](std::array<int, 5> cards) {
        deal(cards);
        M::Description(eng());
        return eng().HRank;
    };
    install(14);
    EXPECT_EQ(code({53, 54, 52, 51, 50}), 13);  // W W Kh Qh Jh
    EXPECT_EQ(code({53, 54, 1, 9, 13}), 5);     // W W As 9s Ks
    eng().F_ThreeJA = true;
    // Turning on `F_ThreeJA` leaves this two-wild hand at 5.
    EXPECT_EQ(code({53, 54, 1, 9, 13}), 5);
    EXPECT_EQ(code({53, 54, 55, 10, 13}), 13);  // W W W Ts Ks
    EXPECT_EQ(code({53, 54, 55, 2, 9}), 7);     // W W W 2s 9s
    EXPECT_EQ(code({53, 54, 55, 56, 7}), 9);
    EXPECT_EQ(code({53, 54, 55, 56, 1}), 13);
    // With `R_DucesWild`, both four-wild hands give 59, whatever the fifth card. Without it they
    // give 9 and 13.
    eng().R_DucesWild = true;
    EXPECT_EQ(code({53, 54, 55, 56, 7}), 59);
    EXPECT_EQ(code({53, 54, 55, 56, 1}), 59);
    eng().R_DucesWild = false;
    EXPECT_EQ(eng().HN_Jokers, 4);
    // Lists 53 twice with 54 to 56, and expects 60, which differs from every four-wild result
    // above.
    EXPECT_EQ(code({53, 54, 55, 56, 53}), 60);
}

TEST_F(Classifiers, DecodingAndJokerPositions)
{
    install(14);
    deal(hand("9s W 9d Kh 2h"));
    M::Description(eng());
    EXPECT_EQ(eng().HN_Jokers, 1);
    // With the joker dealt second, only `XJoker[2]` is set. The joker's slot in `D` and `E` holds
    // 1 and 5.
    EXPECT_EQ((std::array{eng().XJoker[1], eng().XJoker[2], eng().XJoker[3], eng().XJoker[4], eng().XJoker[5]}),
              (std::array{0, 1, 0, 0, 0}));
    EXPECT_EQ(eng().D[2], 1);
    EXPECT_EQ(eng().E[2], 5);
    // Dealing again without the joker must clear every `XJoker` flag, so `Description` resets them
    // rather than keeping the previous hand's 1.
    deal(hand("9s 3s 9d Kh 2h"));
    M::Description(eng());
    EXPECT_EQ(eng().HN_Jokers, 0);
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(eng().XJoker[p], 0);

    install(1);
    deal(hand("As Td Jc Kh 5h"));
    M::Description_DB0(eng());
    // `D` holds ranks with the ace as 1 and the king as 13. `E` holds suits, numbered here s=1,
    // d=2, c=3, h=4, so Kh and 5h both give 4.
    EXPECT_EQ((std::array{eng().D[1], eng().D[2], eng().D[3], eng().D[4], eng().D[5]}), (std::array{1, 10, 11, 13, 5}));
    EXPECT_EQ((std::array{eng().E[1], eng().E[2], eng().E[3], eng().E[4], eng().E[5]}), (std::array{1, 2, 3, 4, 4}));
    // Five of one rank is no natural hand: no code, and no message.
    deal({1, 14, 27, 40, 53});
    M::Description_DB0(eng());
    EXPECT_EQ(eng().HRank, 0);
}

// The engine's classifiers agree with the oracle's, hand by hand, in any
// order of the cards.
TEST_F(Classifiers, AgreeWithTheOracleOnRandomHands)
{
    // A fixed seed makes any failing hand repeat on the next run.
    std::mt19937_64 random(99);
    for (int model : kModels) {
        install(model);
        // The one-joker models deal from 53 cards, the rest from 52.
        const int deck = M::isOneJokerModel(model) ? 53 : 52;
        std::vector<int> cards(deck);
        for (int i = 0; i < deck; ++i)
            cards[i] = i + 1;
        for (int n = 0; n < 3000; ++n) {
            std::shuffle(cards.begin(), cards.end(), random);
            std::array<int, 5> dealt{cards[0], cards[1], cards[2], cards[3], cards[4]};
            deal(dealt);
            // The oracle classifies first. Then an unrelated hand is classified and the deal is
            // repeated, so a result left over from an earlier classification would show as a
            // mismatch.
            const int expected = oracle::classify(eng(), dealt);
            codeOf("As 2s 3s 4s 5s");  // whatever was classified last must not matter
            deal(dealt);
            // Classifies by the model number itself, where `codeOf` uses `C_gamekind`.
            classifyAs(model);
            ASSERT_EQ(eng().HRank, expected) << "model " << model << " cards " << dealt[0] << " " << dealt[1] << " "
                                             << dealt[2] << " " << dealt[3] << " " << dealt[4];
        }
    }
}

}  // namespace
