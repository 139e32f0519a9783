/*
 * Checks the hand evaluator from several sides. A parameterized table of flag sets, qualified
 * ranks and hands, installed with setRules, gives the expected hand-rank code for each. The kicker
 * cases select real catalogue games and check both the code and the factory pay found through
 * InvRH and RHO. Further tests check the side outputs (equal-rank marks in G, rank in D, suit in
 * E, wild count in HN_Jokers) and the refusal of bad hands through Description and its reporting
 * variant. A seeded random run then compares every catalogue game against an independent reference
 * classifier.
 */
#include "rules/evaluator.h"

#include "reference_classifier.h"
#include "rules_test_support.h"
#include "support/fake_platform.h"

#include "rules/game_catalogue.h"
#include "rules/game_kind.h"
#include "rules/game_rules.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <random>

using namespace rules;
using rules_test::evaluate;
using rules_test::setRules;

namespace {

// Each field is one row of the flag table: the rule flags, the three qualified ranks, whether
// deuces are wild, the hand as text, and the code the evaluator must return.
struct FlagCase {
    std::uint32_t flags;
    std::array<int, 3> qualified;
    bool deucesWild;
    const char* cards;
    int code;
};

// These are the qualified-rank triples passed to setRules, with rank 1 meaning ace. kNone is used
// by the cases that ignore qualified ranks.
constexpr std::array<int, 3> kNone{0, 0, 0};
constexpr std::array<int, 3> kSixesNines{6, 9, 1};
constexpr std::array<int, 3> kAcesEights{1, 8, 7};

// GoogleTest calls this to name a failing parameter. It prints the hand, the flag names, the
// deuces-wild mark and the expected code.
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << c.cards << ' ' << rules_test::flagNames(c.flags) << (c.deucesWild ? " deuces wild" : "") << " -> " << c.code;
}

// The fixture has no SetUp, so each case's setRules call must fully define the rules it evaluates
// under.
class EvaluatorFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(EvaluatorFlags, GivesTheCodeTheFlagsCallFor)
{
    // Only flags and ranks are set here, with no game selected, so the code depends on the flags
    // and not on any catalogue entry.
    const FlagCase& c = GetParam();
    setRules(c.flags, c.deucesWild, c.qualified);
    EXPECT_EQ(evaluate(c.cards), c.code) << c.cards;
}

// The flags alone change the code for the same hand. For example, A-2-3-4-5 in spades gives 20
// with WheelStrFlush, 19 with NaturalStrFlush, and 8 with no flags. It also gives 8 when
// AcesandEights is set beside WheelStrFlush.
const FlagCase kFlagCases[] = {
    // Straight flushes and straights, natural.
    {WheelStrFlush, kNone, false, "As 2s 3s 4s 5s", 20},
    {0, kNone, false, "As 2s 3s 4s 5s", 8},
    {NaturalStrFlush, kNone, false, "As 2s 3s 4s 5s", 19},
    {NaturalStrFlush | WheelStrFlush, kNone, false, "5s 3s As 4s 2s", 20},
    {AcesandEights | WheelStrFlush, kSixesNines, false, "As 2s 3s 4s 5s", 8},
    {NaturalStrFlush | WheelStrFlush, kNone, false, "Th Jh Qh Kh Ah", 10},
    {0, kNone, false, "Th Jh Qs Kh Ah", 4},
    {0, kNone, false, "As 2d 3s 4s 5s", 4},
    {0, kNone, false, "Js Qd Ks As 2s", 0},
    {0, kNone, false, "2c 5c 7c 9c Kc", 5},
    // Fours by rank and kicker.
    {JacksorBetter | BonusQuads | HighKicker, kNone, false, "As Ad Ac Ah Ks", 31},
    {JacksorBetter | BonusQuads | LowKicker, kNone, false, "As Ad Ac Ah 3s", 33},
    {JacksorBetter | BonusQuads | HighKicker, kNone, false, "As Ad Ac Ah 5s", 18},
    {BonusQuads | LowKicker, kNone, false, "3s 3d 3c 3h As", 32},
    {BonusQuads | QuadsDetail, kNone, false, "3s 3d 3c 3h As", 47},
    {BonusQuads | LowKicker | QuadsDetail, kNone, false, "3s 3d 3c 3h As", 47},
    {BonusQuads | LowKicker | QuadsDetail, kNone, false, "3s 3d 3c 3h 4s", 32},
    {BonusQuads | QuadsDetail, kNone, false, "7s 7d 7c 7h Js", 41},
    {BonusQuads | QuadsDetail, kNone, false, "7s 7d 7c 7h 2s", 27},
    {JacksorBetter, kNone, false, "7s 7d 7c 7h Js", 7},
    {BonusQuads | HighKicker, kNone, false, "Ks Kd Kc Kh As", 30},
    {BonusQuads | HighKicker, kNone, false, "Ks Kd Kc Kh 9s", 29},
    {BonusQuads, kNone, false, "4s 4d 4c 4h 9s", 26},
    // The qualified ranks 6, 9, ace.
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6s 9d 6c 9h 6h", 56},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6s 6d 6c 9h 9s", 56},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6s 6d 9c 9h 9s", 56},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6s 6d 6c Kh Ks", 6},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "As Ad Ac 5h 9s", 64},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6s 6d 6c 5h Ks", 62},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "9s 9d 9c 5h Ks", 63},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "5s 5d 5c 9h Ks", 3},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6s 6d 6c 6h 9s", 54},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6s 6d 6c 6h 2s", 55},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "As Ad Ac Ah 2s", 58},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "5s 5d 5c 5h 2s", 7},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "5d 6d 7d 8d 9d", 61},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "6d 7d 8d 9d Td", 61},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "9d Td Jd Qd Kd", 8},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "9s 9d 2c 5h Ks", 57},
    {AcesandEights | QualifiedFH | Ranked3K | QuadsDetail | WheelStrFlush, kSixesNines, false, "Ks Kd 2c 5h 9s", 1},
    // The qualified ranks ace, 8, 7 beside jacks or better.
    {JacksorBetter | AcesandEights, kAcesEights, false, "As Ad 2c 5h 9s", 11},
    {JacksorBetter | AcesandEights, kAcesEights, false, "8s 8d 8c 8h As", 55},
    {JacksorBetter | AcesandEights, kAcesEights, false, "7s 7d 7c 7h As", 58},
    {JacksorBetter | AcesandEights, kAcesEights, false, "As Ad Ac 8h 8s", 6},
    // Pairs, two pair, threes.
    {JacksorBetter, kNone, false, "Js Jd 2c 5h 9s", 11},
    {KingsorBetter, kNone, false, "Js Jd 2c 5h 9s", 1},
    {KingsorBetter, kNone, false, "As Ad 2c 5h 9s", 16},
    {JacksorBetter | KingsorBetter, kNone, false, "Ks Kd 2c 5h 9s", 16},
    {JacksorBetter, kNone, false, "Ts Td 2c 5h 9s", 1},
    {TwoPairwJB, kNone, false, "Js Jd 5c 5h 9s", 49},
    {TwoPairwJB, kNone, false, "9s 9d 5c 5h Js", 2},
    {ThreeJA, kNone, false, "Qs Qd Qc 5h 9s", 35},
    {ThreeJA, kNone, false, "9s 9d 9c 5h As", 3},
    {0, kNone, false, "9s 9d 9c 5h 5s", 6},
    // One wild card.
    {JokerRoyal, kNone, false, "W As Ks Qs Js", 13},
    {0, kNone, false, "W As Ks Qs Js", 10},
    {JokerRoyal, kNone, false, "W Ts Js Qs Ks", 13},
    {0, kNone, false, "W 5s 6d 8c 9h", 4},
    {0, kNone, false, "W 5h 6h 8h 9h", 8},
    {NaturalStrFlush | WheelStrFlush | JokerRoyal, kNone, false, "W Ah 2h 3h 4h", 8},
    {0, kNone, false, "W As Kd Qc Th", 4},
    {JokerAnything, kNone, false, "W Js 7d 4c 2h", 12},
    {JacksorBetter, kNone, false, "W Js 7d 4c 2h", 11},
    {JokerAnything | JacksorBetter, kNone, false, "W Js 7d 4c 2h", 12},
    {0, kNone, false, "W Js 7d 4c 2h", 0},
    {JacksorBetter, kNone, false, "W 9s 7d 4c 2h", 0},
    {JokerAnything, kNone, false, "W 9s 7s 4s 2s", 5},
    {ThreeJA, kNone, false, "W Ks Kd 4c 2h", 35},
    {ThreeJA, kNone, false, "W 9s 9d 4c 2h", 3},
    {0, kNone, false, "W 9s 9d 4c 4h", 6},
    {BonusQuads, kNone, false, "W As Ad Ac 2h", 18},
    {BonusQuads, kNone, false, "W Qs Qd Qc 2h", 29},
    {BonusQuads, kNone, false, "W 7s 7d 7c 2h", 7},
    {BonusQuads | HighKicker | LowKicker | QuadsDetail, kNone, false, "W As Ad Ac Kh", 18},
    {BonusQuads, kNone, false, "W As Ad Ac Ah", 50},
    {BonusQuads, kNone, false, "W Js Jd Jc Jh", 51},
    {BonusQuads, kNone, false, "W 7s 7d 7c 7h", 9},
    {0, kNone, false, "W As Ad Ac Ah", 9},
    // Two wild cards.
    {ThreeJA, kNone, false, "W W Qs 7d 3c", 35},
    {0, kNone, false, "W W Qs 7d 3c", 3},
    {ThreeJA, kNone, false, "W W Js Qd Kc", 4},
    {0, kNone, false, "W W 5s 7d 9c", 4},
    {0, kNone, false, "W W 5s 7s 9s", 8},
    {JokerRoyal, kNone, false, "W W Ts Js Qs", 13},
    {JokerRoyal, kNone, false, "W W As Ks Ts", 13},
    {0, kNone, false, "W W As Ks Ts", 10},
    {0, kNone, false, "W W As 2s 3s", 8},
    {0, kNone, false, "W W 9s 8s 3s", 5},
    {0, kNone, false, "W W 3s 7d 5c", 4},
    {0, kNone, false, "W W 3s 9d 5c", 3},
    {BonusQuads, kNone, false, "W W As Ad 3c", 18},
    {BonusQuads, kNone, false, "W W Js Jd 3c", 29},
    {BonusQuads, kNone, false, "W W 5s 5d 3c", 7},
    {BonusQuads, kNone, false, "W W As Ad Ac", 50},
    {BonusQuads, kNone, false, "W W Ks Kd Kc", 51},
    {0, kNone, false, "W W 5s 5d 5c", 9},
    // Three wild cards: fours and fives are never split by rank.
    {JokerRoyal, kNone, false, "W W W Ts Ks", 13},
    {JokerRoyal, kNone, false, "W W W As Js", 13},
    {0, kNone, false, "W W W As 5s", 8},
    {0, kNone, false, "W W W As 6s", 7},
    {0, kNone, false, "W W W 5s 9d", 7},
    {BonusQuads, kNone, false, "W W W As Kd", 7},
    {BonusQuads, kNone, false, "W W W As Ad", 9},
    // Four wild cards.
    {JokerRoyal | BonusDeuces, kNone, true, "W W W W As", 22},
    {JokerRoyal | BonusDeuces, kNone, true, "W W W W Ks", 23},
    {JokerRoyal | BonusDeuces, kNone, true, "W W W W 7s", 24},
    {JokerRoyal | BonusDeuces, kNone, true, "W W W W Ts", 24},
    {JokerRoyal, kNone, true, "W W W W Ks", 59},
    {JokerRoyal, kNone, false, "W W W W Ks", 13},
    {JokerRoyal, kNone, false, "W W W W 7s", 9},
    {0, kNone, false, "W W W W Ts", 10},
};

// Each row of kFlagCases becomes its own test instance, printed through PrintTo.
INSTANTIATE_TEST_SUITE_P(Cases, EvaluatorFlags, ::testing::ValuesIn(kFlagCases));

// The games that pay four of a kind by its kicker, under their own rules and
// factory pays: the kicker on either side of each bound decides the code and
// the row that pays it.
struct KickerCase {
    // The game is installed in full by selectGame, so its real flags and its factory pays both
    // apply.
    GameKind game;
    const char* cards;
    int code;
    // The pay is looked up through the table row that InvRH gives for the code.
    double pay;  // the game's factory pay of the row
};

// The game kind is printed as its integer value, next to the hand and the expected code.
void PrintTo(const KickerCase& c, std::ostream* os)
{
    *os << "game " << static_cast<int>(c.game) << ": " << c.cards << " -> " << c.code;
}

// A parameterized fixture with no members, so each instance builds its own platform and port.
class KickerDecides : public ::testing::TestWithParam<KickerCase> {};

TEST_P(KickerDecides, TheCodeAndThePayOfFourOfAKind)
{
    // The port and fake platform are local to each instance, and the rule state is cleared before
    // selecting the game, so no earlier instance's pays can leak into the lookup.
    const KickerCase& c = GetParam();
    rules_test::RecordingPort port;
    testing_support::FakePlatform fake;
    rules_test::clearRuleState();
    rules_test::selectGame(c.game);
    const int code = evaluate(c.cards);
    EXPECT_EQ(code, c.code) << c.cards;
    const Module1::Rules& r = Module1::rules();
    // A negative code would index before the start of InvRH, so the test stops before the lookup.
    ASSERT_GE(code, 0);
    // The pay of the hand is RHO at the row InvRH gives for the code. This checks that the
    // evaluator's code and the game's pay table agree.
    EXPECT_EQ(r.RHO[static_cast<std::size_t>(r.InvRH[static_cast<std::size_t>(code)])], c.pay) << c.cards;
}

namespace hr = hand_rank;
namespace gk = game_kind;

// Each bound is tested from both sides. For example, in Double Double Bonus, four aces with a 4
// kicker pay 400 as a low kicker, while a 5 kicker drops to plain four aces at 160.
const KickerCase kKickerCases[] = {
    // Low kickers, two to four, with four aces and four twos to fours.
    {gk::DoubleDoubleBonus, "As Ad Ac Ah 2s", hr::FourAcesLowKicker, 400},
    {gk::DoubleDoubleBonus, "As Ad Ac Ah 4s", hr::FourAcesLowKicker, 400},
    {gk::DoubleDoubleBonus, "As Ad Ac Ah 5s", hr::FourAces, 160},
    {gk::DoubleDoubleBonus, "As Ad Ac Ah Ks", hr::FourAces, 160},
    {gk::DoubleDoubleBonus, "3s 3d 3c 3h As", hr::Four2sTo4sLowKicker, 160},
    {gk::DoubleDoubleBonus, "3s 3d 3c 3h 4s", hr::Four2sTo4sLowKicker, 160},
    {gk::DoubleDoubleBonus, "3s 3d 3c 3h 5s", hr::Four2sTo4s, 80},
    {gk::DoubleDoubleBonus, "3s 3d 3c 3h Ks", hr::Four2sTo4s, 80},
    {gk::DoubleDoubleBonus, "Ks Kd Kc Kh As", hr::FourJacksToKings, 50},
    {gk::TripleDoubleBonus, "As Ad Ac Ah 3s", hr::FourAcesLowKicker, 800},
    {gk::TripleDoubleBonus, "As Ad Ac Ah 5s", hr::FourAces, 160},
    {gk::TripleDoubleBonus, "2s 2d 2c 2h As", hr::Four2sTo4sLowKicker, 400},
    {gk::TripleDoubleBonus, "2s 2d 2c 2h 9s", hr::Four2sTo4s, 80},
    {gk::DoubleDoubleBonusPlus, "As Ad Ac Ah 2s", hr::FourAcesLowKicker, 400},
    {gk::DoubleDoubleBonusPlus, "As Ad Ac Ah Qs", hr::FourAces, 160},
    {gk::DoubleDoubleBonusPlus, "4s 4d 4c 4h As", hr::Four2sTo4sLowKicker, 160},
    {gk::DoubleDoubleBonusPlus, "4s 4d 4c 4h 6s", hr::Four2sTo4s, 80},
    // High kickers: a jack to king with four aces, an ace or a jack to king
    // with four jacks to kings; a ten is no high kicker.
    {gk::DoubleDoubleJackpot, "As Ad Ac Ah Js", hr::FourAcesHighKicker, 320},
    {gk::DoubleDoubleJackpot, "As Ad Ac Ah Ks", hr::FourAcesHighKicker, 320},
    {gk::DoubleDoubleJackpot, "As Ad Ac Ah Ts", hr::FourAces, 160},
    {gk::DoubleDoubleJackpot, "As Ad Ac Ah 2s", hr::FourAces, 160},
    {gk::DoubleDoubleJackpot, "Ks Kd Kc Kh As", hr::FourJacksToKingsHighKicker, 160},
    {gk::DoubleDoubleJackpot, "Js Jd Jc Jh Qs", hr::FourJacksToKingsHighKicker, 160},
    {gk::DoubleDoubleJackpot, "Qs Qd Qc Qh Ts", hr::FourJacksToKings, 80},
    {gk::DoubleDoubleJackpot, "Ks Kd Kc Kh 2s", hr::FourJacksToKings, 80},
    {gk::DoubleDoubleJackpot, "3s 3d 3c 3h As", hr::Four2sTo4s, 40},
    // With the quads detail, a high kicker (an ace or a jack to king) also
    // lifts four twos to fours and four fives to tens.
    {gk::DoubleDoubleQuadsBonus, "As Ad Ac Ah Qs", hr::FourAcesHighKicker, 320},
    {gk::DoubleDoubleQuadsBonus, "As Ad Ac Ah 4s", hr::FourAces, 160},
    {gk::DoubleDoubleQuadsBonus, "Js Jd Jc Jh As", hr::FourJacksToKingsHighKicker, 160},
    {gk::DoubleDoubleQuadsBonus, "Js Jd Jc Jh 9s", hr::FourJacksToKings, 80},
    {gk::DoubleDoubleQuadsBonus, "2s 2d 2c 2h Ks", hr::Four2sTo4sHighKicker, 80},
    {gk::DoubleDoubleQuadsBonus, "2s 2d 2c 2h As", hr::Four2sTo4sHighKicker, 80},
    {gk::DoubleDoubleQuadsBonus, "2s 2d 2c 2h 3s", hr::Four2sTo4s, 40},
    {gk::DoubleDoubleQuadsBonus, "9s 9d 9c 9h As", hr::Four5sTo10sHighKicker, 80},
    {gk::DoubleDoubleQuadsBonus, "9s 9d 9c 9h Js", hr::Four5sTo10sHighKicker, 80},
    {gk::DoubleDoubleQuadsBonus, "9s 9d 9c 9h Ts", hr::Four5sTo10s, 40},
    {gk::KickerBonusDrawQuadsBonus, "As Ad Ac Ah Js", hr::FourAcesHighKicker, 320},
    {gk::KickerBonusDrawQuadsBonus, "As Ad Ac Ah Ts", hr::FourAces, 160},
    {gk::KickerBonusDrawQuadsBonus, "Qs Qd Qc Qh Ks", hr::FourJacksToKingsHighKicker, 160},
    {gk::KickerBonusDrawQuadsBonus, "Qs Qd Qc Qh 2s", hr::FourJacksToKings, 80},
    {gk::KickerBonusDrawQuadsBonus, "7s 7d 7c 7h Ks", hr::Four5sTo10sHighKicker, 80},
    {gk::KickerBonusDrawQuadsBonus, "7s 7d 7c 7h 8s", hr::Four5sTo10s, 40},
    // Nines and sixes: four of one with the other as kicker.
    {gk::NinesAndSixesBonus, "6s 6d 6c 6h 9s", hr::FourXorYWithTheOther, 396},
    {gk::NinesAndSixesBonus, "6s 6d 6c 6h Ks", hr::FourXorY, 196},
    {gk::NinesAndSixesBonus, "9s 9d 9c 9h 6s", hr::FourXorYWithTheOther, 396},
    {gk::NinesAndSixesBonus, "9s 9d 9c 9h As", hr::FourXorY, 196},
    {gk::NinesAndSixesBonus, "As Ad Ac Ah 6s", hr::FourZ, 50},
};

// Each kicker case becomes one instance under the GamesThatPayByKicker prefix.
INSTANTIATE_TEST_SUITE_P(GamesThatPayByKicker, KickerDecides, ::testing::ValuesIn(kKickerCases));

// G marks, for positions 1 to 5, the cards that share their rank with another card. A straight
// marks none, a full house marks all five, and wild cards are never marked: "9s 9d W 7h 2s" gives
// 1 1 0 0 0.
TEST(Evaluator, MarksTheCardsOfEqualRank)
{
    setRules(JacksorBetter);
    struct Case {
        const char* cards;
        std::array<int, 5> g;
    };
    const Case cases[] = {
        {"As Ad 7c 7h Ks", {1, 1, 1, 1, 0}}, {"5s 6d 7c 8h 9s", {0, 0, 0, 0, 0}}, {"9s 9d W 7h 2s", {1, 1, 0, 0, 0}},
        {"Ks Kd Kc 2h 2s", {1, 1, 1, 1, 1}}, {"2s 9d W 9h W", {0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // The return value is ignored. Only the marks the evaluator leaves in G are checked.
        evaluate(c.cards);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Module1::rules().G[i + 1], c.g[i]) << c.cards << " position " << i + 1;
    }
}

// D holds the rank as (code - 1) % 13 + 1 and E holds the suit as (code - 1) / 13 + 1. So Tc, code
// 36, gives rank 10 and suit 3. The wild codes 53 and 54 give ranks 1 and 2 with suit 5.
TEST(Evaluator, LeavesRankSuitAndWildCount)
{
    setRules(JokerRoyal);
    evaluate("W Ks 2d Tc W");
    const std::array<int, 5> ranks{1, 13, 2, 10, 2};
    const std::array<int, 5> suits{5, 1, 2, 3, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Module_Count::shared().D[i + 1], ranks[i]);
        EXPECT_EQ(Module_Count::shared().E[i + 1], suits[i]);
    }
    // HN_Jokers counts the wild cards in the current hand. It falls back to 0 for a hand without
    // any, so no count carries over from the last hand.
    EXPECT_EQ(Module1::rules().HN_Jokers, 2);
    evaluate("As Ks 2d Tc 9h");
    EXPECT_EQ(Module1::rules().HN_Jokers, 0);
}

// A bad hand is refused, never classified, and leaves a fresh result rather
// than the previous hand's.
TEST(Evaluator, RefusesHandsThatAreNotFiveDistinctCards)
{
    // The fake platform captures messages, so the test can show that Description itself reports
    // nothing.
    testing_support::FakePlatform fake;
    setRules(JacksorBetter);
    struct Case {
        std::array<int, 5> codes;
        Module1::HandCheck check;
    };
    // The cases cover repeated codes (including repeated wild codes) and codes outside 1 to 56.
    // The out-of-range codes include 0, 57, -1, and both ends of the int range.
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, Module1::HandCheck::RepeatedCode},
        {{1, 14, 27, 40, 14}, Module1::HandCheck::RepeatedCode},
        {{53, 54, 55, 56, 53}, Module1::HandCheck::RepeatedCode},
        {{0, 2, 3, 4, 5}, Module1::HandCheck::CodeOutOfRange},
        {{1, 2, 3, 4, 57}, Module1::HandCheck::CodeOutOfRange},
        {{-1, 2, 3, 4, 5}, Module1::HandCheck::CodeOutOfRange},
        {{1, 2, 3, 4, 2147483647}, Module1::HandCheck::CodeOutOfRange},
        {{-2147483647 - 1, 2, 3, 4, 5}, Module1::HandCheck::CodeOutOfRange},
    };
    for (const Case& c : cases) {
        // Each case first evaluates a full house, rank 6, so a refusal that left the old result in
        // place would show up.
        evaluate("As Ad Ac Kh Ks");  // a full house first
        ASSERT_EQ(Module1::rules().HRank, 6);
        for (int i = 0; i < 5; ++i)
            Module_Count::shared().D_Cards[i + 1] = c.codes[i];
        EXPECT_EQ(Module1::Description(), c.check);
        // A refused hand always leaves the same fresh result: HRank 0, no wild cards, and every G
        // mark set to 1.
        EXPECT_EQ(Module1::rules().HRank, 0);
        EXPECT_EQ(Module1::rules().HN_Jokers, 0);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Module1::rules().G[i], 1);
    }
    // Decoded as usual, so a caller can still show what was typed.
    EXPECT_EQ(Module_Count::shared().D[2], 2);
    EXPECT_EQ(Module_Count::shared().E[2], 1);
    EXPECT_TRUE(fake.messages.messages.empty());
}

// Unlike Description, this variant returns a bool and shows one message when it refuses a hand.
TEST(Evaluator, ReportingCallerShowsTheMessageOnce)
{
    testing_support::FakePlatform fake;
    setRules(JacksorBetter);
    // Five copies of code 7 is a repeated-code hand, so the call must fail and show exactly one
    // message.
    for (int i = 1; i <= 5; ++i)
        Module_Count::shared().D_Cards[i] = 7;
    EXPECT_FALSE(Module1::Description_Or_Report());
    ASSERT_EQ(fake.messages.messages.size(), 1u);
    EXPECT_EQ(fake.messages.messages[0], "Error in Hand Description");

    const auto royal = rules_test::hand("Ts Js Qs Ks As");
    for (int i = 0; i < 5; ++i)
        Module_Count::shared().D_Cards[i + 1] = royal[i];
    // A valid royal flush afterwards returns true, is classified as 10, and adds no message.
    EXPECT_TRUE(Module1::Description_Or_Report());
    EXPECT_EQ(Module1::rules().HRank, 10);
    EXPECT_EQ(fake.messages.messages.size(), 1u);
}

// A quick, sanitized run of the check the slow tests make over every hand:
// random hands of each game's deck against the independent classifier.
TEST(Evaluator, AgreesWithTheReferenceOnRandomHandsOfEveryGame)
{
    // A fixed seed makes every run deal the same hands, so a failure can be repeated.
    std::mt19937 random(4242);
    for (const GameRecord& game : kCatalogue) {
        // The evaluator and the reference classifier are both configured from the same catalogue
        // entry: its flag mask, whether deuces are wild, and its qualified ranks.
        setRules(game.flags.mask(), game.deucesWild, game.qualified);
        const reference::Rules ref = reference::rulesOf(game);
        std::vector<int> deck = rules_test::deckOf(game);
        for (int n = 0; n < 4000; ++n) {
            std::array<int, 5> h{};
            // This is a partial shuffle. Position i swaps with a random position from i to the
            // end, so the five cards are always distinct. The deck carries over from one hand to
            // the next, which stays valid because it is only permuted.
            for (int i = 0; i < 5; ++i) {
                std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
                std::swap(deck[i], deck[pick(random)]);
                h[i] = deck[i];
            }
            // Any disagreement stops the game's run, and the message reports the kind and all five
            // codes.
            ASSERT_EQ(evaluate(h), reference::classify(h, ref))
                << "kind " << game.kind << ": " << h[0] << ' ' << h[1] << ' ' << h[2] << ' ' << h[3] << ' ' << h[4];
        }
    }
}

}  // namespace
