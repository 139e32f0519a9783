// What each game pays for its hands, asked the way engine_probe's eval
// command asks it, and how that command answers bad input.

#include "probe/eval_probe.h"

#include "rules/rules_test_support.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Status and the two streams of one eval run, captured as text.
struct Probe {
    int status;
    std::string out;
    std::string err;
};

// RecordingPort installs itself as the rules port for the length of the call and removes itself
// when destroyed; the fake platform lives for the same span.
Probe runEval(int kind, const std::string& input)
{
    testing_support::FakePlatform fake;
    rules_test::RecordingPort port;
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = probe::eval(kind, in, out, err);
    return {status, out.str(), err.str()};
}

// Writes the codes the way eval reads a hand: one line, codes separated by spaces, a trailing
// space before the newline. Each code is suit*13 + rank index + 1, so "Js Jd 2c 5h 9s" becomes "11
// 24 28 44 9 \n", and each W becomes 53, 54 and so on.
std::string codesOf(const char* cards)
{
    std::string line;
    for (int code : rules_test::cards(cards))
        line += std::to_string(code) + ' ';
    return line + '\n';
}

// Row is the line of the game's pay table that the hand lands on, and pay is what that row pays.
struct PayCase {
    int kind;
    const char* cards;
    int row;
    double pay;
};

// Lets gtest name a failing case by its game and cards rather than by the struct's raw bytes.
void PrintTo(const PayCase& c, std::ostream* os) { *os << "kind " << c.kind << ": " << c.cards << " -> row " << c.row; }

class GamePays : public ::testing::TestWithParam<PayCase> {};

TEST_P(GamePays, HandPaysItsRow)
{
    const PayCase& c = GetParam();
    const Probe probe = runEval(c.kind, codesOf(c.cards));
    ASSERT_EQ(probe.status, 0) << probe.err;
    std::istringstream answer(probe.out);
    // The -1 defaults make any field eval fails to print fail the comparisons below.
    int code = -1, row = -1;
    double pay = -1.0;
    answer >> code >> row >> pay;
    EXPECT_EQ(row, c.row) << "kind " << c.kind << ": " << c.cards << " (code " << code << ")";
    // An exact double comparison works because the pays are whole numbers that read back exactly.
    EXPECT_EQ(pay, c.pay) << "kind " << c.kind << ": " << c.cards;
}

// The same cards can land differently by kind. A pair of jacks is row 9 paying 1 in kind 1, but
// row 12 paying 0 in kind 3, where only the kings pair (row 11) pays 1.
const PayCase kPayCases[] = {
    // Jacks or Better.
    {1, "Ts Td 2c 5h 9s", 10, 0.0},
    {1, "Js Jd 2c 5h 9s", 9, 1.0},
    {1, "Ts Js Qs Ks As", 1, 800.0},
    {1, "5s 5d 5c 5h 9s", 3, 25.0},
    // The bonus-quads games.
    {6, "As Ad Ac Ah 3s", 3, 800.0},
    {6, "As Ad Ac Ah 7s", 5, 160.0},
    {6, "3s 3d 3c 3h As", 4, 400.0},
    {6, "3s 3d 3c 3h Ks", 6, 80.0},
    {4, "As Ad Ac Ah 4s", 3, 400.0},
    {4, "As Ad Ac Ah 5s", 5, 160.0},
    {4, "2s 2d 2c 2h As", 4, 160.0},
    {4, "Ks Kd Kc Kh 5s", 7, 50.0},
    {4, "6s 6d 6c 6h 5s", 7, 50.0},
    {5, "As Ad Ac Ah Ks", 3, 320.0},
    {5, "As Ad Ac Ah Ts", 4, 160.0},
    {5, "Qs Qd Qc Qh As", 5, 160.0},
    {5, "Qs Qd Qc Qh Ks", 5, 160.0},
    {5, "Qs Qd Qc Qh 9s", 6, 80.0},
    {5, "7s 7d 7c 7h 2s", 7, 40.0},
    {5, "3s 3d 3c 3h 9s", 7, 40.0},
    {2, "5s 5d 5c 5h 9s", 5, 50.0},
    {2, "Ks Kd Kc Kh 9s", 5, 50.0},
    {2, "4s 4d 4c 4h 9s", 4, 80.0},
    {3, "Js Jd 2c 5h 9s", 12, 0.0},
    {3, "Ks Kd 2c 5h 9s", 11, 1.0},
    {6, "Qs Qd 2c 5h 9s", 14, 0.0},
    {6, "As Ad 2c 5h 9s", 13, 1.0},
    {2, "Js Jd 2c 5h 9s", 11, 1.0},
    // The kicker and qualified-quads games.
    {15, "5s 5d 5c 5h 9s", 5, 25.0},
    {15, "Ks Kd Kc Kh 9s", 5, 25.0},
    {15, "Qs Qd 3c 3h 9s", 10, 2.0},
    {15, "7s 7d 4c 4h 9s", 11, 1.0},
    {16, "As Ad Ac Ah 3s", 4, 400.0},
    {16, "As Ad Ac Ah Ks", 6, 160.0},
    {16, "3s 3d 3c 3h As", 5, 160.0},
    {16, "3s 3d 3c 3h 9s", 7, 80.0},
    {16, "Ad 2d 3d 4d 5d", 2, 200.0},
    {17, "As Ad Ac Ah Qs", 4, 320.0},
    {17, "As Ad Ac Ah 2s", 5, 160.0},
    {17, "Ks Kd Kc Kh As", 6, 160.0},
    {17, "6s 6d 6c 6h Js", 8, 80.0},
    {17, "2s 2d 2c 2h As", 8, 80.0},
    {17, "6s 6d 6c 6h 9s", 9, 40.0},
    {17, "Qs Qd Qc 6h 9s", 13, 3.0},
    {17, "9s 9d 9c 6h Qs", 14, 2.0},
    {14, "As Ad Ac Ah 9s", 3, 80.0},
    {14, "8s 8d 8c 8h 9s", 3, 80.0},
    {14, "7s 7d 7c 7h 9s", 4, 50.0},
    {14, "Ks Kd Kc Kh 9s", 5, 25.0},
    {14, "As Ad Ac 8h 8s", 6, 8.0},
    // The one-joker games.
    {7, "W 5s 5d 5c 5h", 1, 500.0},
    {7, "W Ts Js Qs Ks", 2, 250.0},
    {7, "Ts Js Qs Ks As", 2, 250.0},
    {7, "W 2s 5d 7c 9h", 10, 1.0},
    {8, "Ts Js Qs Ks As", 1, 1000.0},
    {8, "W Ts Js Qs Ks", 3, 100.0},
    {8, "W 2s 5d 7c 9h", 11, 0.0},
    {9, "W As Ad Ac Ah", 2, 100.0},
    {10, "W As Ad Ac Ah", 2, 320.0},
    {10, "W 7s 7d 7c 7h", 4, 80.0},
    {10, "W 7s 7d 7c 2h", 9, 10.0},
    {20, "As Ad Ac Ah 9s", 7, 60.0},
    {20, "5h 6h 7h 8h 9h", 6, 50.0},
    // The two-joker and multi-times games.
    {21, "7s 7d 7c 7h 9s", 9, 8.0},
    {21, "W 7d 7c 7h 9s", 9, 8.0},
    {21, "W As Ac Ah 9s", 7, 20.0},
    {21, "W W Ts Js Qs", 5, 50.0},
    {21, "W W 9s 9d 9c", 4, 40.0},
    {22, "7s 7d 7c 7h 9s", 9, 8.0},
    {22, "W W As Ad 9s", 7, 16.0},
    {41, "W 7d 7c 7h 9s", 9, 10.0},
    {41, "As Ad Ac Ah 9s", 7, 32.0},
    {42, "As Ad Ac Ah 9s", 7, 15.0},
    {42, "5h 6h 7h 8h 9h", 6, 12.0},
    {11, "Ks Kd 2c 5h 9s", 11, 0.0},
    {11, "W W 5s 5d 5c", 3, 50.0},
    {11, "W Ks 2c 5h 9s", 11, 0.0},
    {21, "2s 5d 7c 9h Ks", 15, 0.0},
    {22, "Ks Kd 2c 5h 9s", 15, 0.0},
    {41, "Ks Kd 2c 5h 9s", 15, 0.0},
    {42, "W Ks 2c 5h 9s", 15, 0.0},
    // The deuces-wild games.
    {12, "W W W W Ks", 2, 100.0},
    {12, "Ts Js Qs Ks As", 1, 1000.0},
    {12, "W Ts Js Qs Ks", 3, 20.0},
    {12, "Ks Kd 5c 5h 9s", 11, 0.0},
    {13, "W W W W As", 2, 250.0},
    {13, "W W W W Qs", 3, 160.0},
    {13, "W W W W 7s", 4, 100.0},
    {13, "5h 6h 7h 8h 9h", 7, 25.0},
    {13, "W 6h 7h 8h 9h", 8, 8.0},
    // The bonus-draw games.
    {31, "Ad 2d 3d 4d 5d", 2, 100.0},
    {32, "Ad 2d 3d 4d 5d", 2, 50.0},
    {32, "Js Jd 2c 5h 9s", 12, 0.0},
    {32, "Ks Kd 2c 5h 9s", 11, 1.0},
    {33, "Ad 2d 3d 4d 5d", 2, 200.0},
    {33, "As Ad Ac Ah Ks", 4, 320.0},
    {33, "As Ad Ac Ah 2s", 5, 160.0},
    {33, "Ks Kd Kc Kh As", 6, 160.0},
    {33, "Ks Kd Kc Kh Ts", 7, 80.0},
    {33, "7s 7d 7c 7h Js", 8, 80.0},
    {33, "7s 7d 7c 7h 3s", 9, 40.0},
    {33, "Qs Qd Qc 6h 9s", 13, 3.0},
    {33, "9s 9d 9c 6h Qs", 14, 2.0},
    // 9's and 6's Bonus.
    {23, "9s 9d 9c 9h 6s", 4, 396.0},
    {23, "9s 9d 9c 9h Ks", 5, 196.0},
    {23, "As Ad Ac Ah Ks", 6, 50.0},
    {23, "Ks Kd Kc Kh As", 6, 50.0},
    {23, "6s 6d 6c 9h 9s", 7, 96.0},
    {23, "6s 6d 6c 2h Ks", 11, 4.0},
    {23, "9s 9d 9c 2h Ks", 11, 4.0},
    {23, "As Ad Ac 2h Ks", 12, 3.0},
    {23, "Ks Kd Kc 2h As", 12, 3.0},
    {23, "As Ad 2c 5h Ks", 15, 0.0},
    {23, "9s 9d 2c 5h Ks", 14, 1.0},
    {23, "6c 7c 8c 9c Tc", 2, 96.0},
    {23, "9c Tc Jc Qc Kc", 3, 50.0},
    {23, "Ac 2c 3c 4c 5c", 3, 50.0},
};

// One test per table entry, each named by the PrintTo above.
INSTANTIATE_TEST_SUITE_P(Cases, GamePays, ::testing::ValuesIn(kPayCases));

// Eval skips the blank line and the extra spaces, and prints one answer per hand. Code 10 is A, T,
// J, Q and K of spades, a royal on row 1 paying 800. Codes 2, 15, 28 and 41 are all deuces, since
// (code-1)%13+1 is 2 for each, so four deuces with a five give code 7, row 3, pay 25. Codes 1 to 4
// with 19 (a six of diamonds) make nothing: code 0, row 10, pay 0.
TEST(EvalProbe, PrintsCodeRowAndPayPerLine)
{
    const Probe probe = runEval(1, "10 11 12 13 1\n\n  2 15 28 41 5  \n1 2 3 4 19\n");
    EXPECT_EQ(probe.status, 0);
    EXPECT_EQ(probe.out, "10 1 800\n7 3 25\n0 10 0\n");
    EXPECT_EQ(probe.err, "");
}

// Every refusal has status 2, a message on err and nothing on out. The deck depends on the kind:
// kind 1 holds no 53, kind 8 admits 53 but not 54, and kind 12 takes the deuces out of the deck,
// so code 2 is refused there.
TEST(EvalProbe, RefusesBadInputWithAMessage)
{
    struct Case {
        int kind;
        const char* input;
        const char* message;
    };
    const Case cases[] = {
        {1, "1 2 3 4\n", "expected five card codes"},
        {1, "1 2 3 4 5 6\n", "expected five card codes"},
        {1, "1 2 x 4 5\n", "is not a card code"},
        {1, "1 2 3.5 4 5\n", "is not a card code"},
        {1, "1 2 3 4 99999999999999999999\n", "is not a card code"},
        {1, "1 2 3 4 53\n", "not in the deck"},
        {1, "0 2 3 4 5\n", "not in the deck"},
        {8, "1 2 3 4 54\n", "not in the deck"},
        {12, "1 2 3 4 5\n", "not in the deck"},
        {1, "1 2 3 4 1\n", "appears twice"},
        {18, "1 2 3 4 5\n", "unknown game kind"},
        {0, "1 2 3 4 5\n", "unknown game kind"},
    };
    // Each case is a fresh runEval, so no message carries over from the case before.
    for (const Case& c : cases) {
        const Probe probe = runEval(c.kind, c.input);
        EXPECT_EQ(probe.status, 2) << c.input;
        EXPECT_NE(probe.err.find(c.message), std::string::npos) << c.input << " gave: " << probe.err;
        EXPECT_EQ(probe.out, "") << c.input;
    }
}

TEST(EvalProbe, StopsAtTheFirstBadLineAndNamesIt)
{
    const Probe probe = runEval(12, "53 54 55 56 1\n1 2 3 4 5\n1 3 4 5 6\n");
    EXPECT_EQ(probe.status, 2);
    EXPECT_EQ(probe.out, "59 2 100\n");
    EXPECT_NE(probe.err.find("line 2"), std::string::npos) << probe.err;
}

}  // namespace
