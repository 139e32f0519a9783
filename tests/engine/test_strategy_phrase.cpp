// The strategy phrase of the best hold.

#include "engine_fixture.h"

using namespace engine_test;
namespace M = Module_Count;

namespace {

// Each phrase is built from a freshly installed model and deal, so the cases do not depend on one
// another.
class StrategyPhrase : public EngineTest {};

// The phrase of holding the positions marked "1" in `held` of `cards` under
// `model`, with the hand classified as the model's driver classifies it.
std::string phraseOf(int model, const char* cards, const char* held)
{
    // The hand is classified by the routine for its model before the phrase is built. Models 14
    // and 15 use Description, 51 uses Description_96, 52 uses Description_96B, and every other
    // model uses Description_DB0. In that last case HN_Jokers is forced to 0 so the joker-free
    // phrasing is used.
    install(model);
    deal(hand(cards));
    switch (model) {
    case 14:
    case 15: M::Description(eng()); break;
    case 51: M::Description_96(eng()); break;
    case 52: M::Description_96B(eng()); break;
    default:
        M::Description_DB0(eng());
        eng().HN_Jokers = 0;
        break;
    }
    // Hold_EVstrategy is indexed 1 to 5, matching the characters of `held` in order. Any character
    // other than '1' leaves that card unheld.
    for (int p = 1; p <= 5; ++p)
        eng().Hold_EVstrategy[p] = held[p - 1] == '1';
    // The joker count from classification picks the phrasing routine: Predraw_Description with no
    // joker, Predraw_Description_JW otherwise. In a joker model a hand without the joker still
    // goes down the first path.
    if (eng().HN_Jokers == 0)
        M::Predraw_Description(eng());
    else
        M::Predraw_Description_JW(eng());
    // Both phrasing routines leave their result in Predrawhand.
    return eng().Predrawhand;
}

struct Case {
    int model;
    const char* cards;
    const char* held;
    const char* phrase;
};

// The failure message names the model, the cards and the held mask, because the same hand often
// appears under several models.
void expectPhrases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(phraseOf(c.model, c.cards, c.held), c.phrase)
            << "model " << c.model << ", " << c.cards << " holding " << c.held;
}

// The expected phrases are matched exactly, spaces included: "Dealt  Straight" has two spaces, and
// model 52 gives just "Dealt " for a dealt straight flush. The same hold can also be worded
// differently by model, for example "2SF 3gaps 1Hi" under model 1 but "2SF 3gaps" under model 14.
TEST_F(StrategyPhrase, NoneOneTwoOrAllCards)
{
    expectPhrases({
        {1, "As 7d 8c 9h Kh", "00000", "Redraw"},
        {1, "As 7d 8c 9h Kh", "01000", "Single 5-9"},
        {1, "As 7d 8c 9h Kh", "10000", "Single Ace"},
        {1, "5s 6d 7c 8h 9h", "11111", "Dealt  Straight"},
        {1, "2h 5h 9h Jh Kh", "11111", "Dealt Flush"},
        {52, "5h 6h 7h 8h 9h", "11111", "Dealt "},
        {1, "As 2s 8c 9h Kh", "11000", "2SF 3gaps 1Hi (A2s)"},
        {12, "4s 5s 8c 9h Kh", "11000", "2WSF Open (45s)"},
        {1, "4s 5s 8c 9h Kh", "11000", "2SF Open"},
        {1, "9s Ks 8c 2h 3h", "11000", "2SF 3gaps 1Hi"},
        {14, "9s Ks 8c 2h 3h", "11000", "2SF 3gaps"},
        {1, "9s Kd 8c 2h 3h", "11000", "2ST 3gaps 1Hi"},
        {14, "9s Kd 8c 2h 3h", "11000", "2ST 3gaps 1Hi"},
        {1, "Js Qs 8c 2h 3h", "11000", "2RF 1gap 2Hi (JQs)"},
        {14, "Js Qs 8c 2h 3h", "11000", "2RF 1gap 2Hi (JQs)"},
        {6, "Js Qs 8c 2h 3h", "11000", "2RF 1gap (TQs,JQs)"},
        {1, "2s 4d 8c Jh Kh", "11000", "2ST 2gaps(24)"},
        {6, "As Kd 8c 2h 3h", "11000", "2ST 3gaps 2Hi (AK)"},
        {12, "3s 5s 8c Jh Kd", "11000", "2WSF 1gap (35s)"},
    });
}

TEST_F(StrategyPhrase, HeldPairs)
{
    // One hand of sevens shows how each model groups the pair, from "Pair 2s thru Tens" to "Pair
    // Zs" or simply "One Pair".
    const char* sevens = "7s 7d 2c 9h Kh";
    expectPhrases({
        {1, sevens, "11000", "Pair 2s thru Tens"},
        {3, sevens, "11000", "Pair 5s thru Tens"},
        {51, sevens, "11000", "Pair Zs"},
        {14, sevens, "11000", "One Pair"},
        {15, sevens, "11000", "One Pair"},
        {52, sevens, "11000", "One Pair"},
        {52, "As Ad 2c 9h Kh", "11000", "Pair Aces"},
        {51, "As Ad 2c 9h Kh", "11000", "Pair Aces"},
        {51, "8s 8d 2c 9h Kh", "11000", "Pair Xs or Ys"},
        {2, "Qs Qd 2c 9h Kh", "11000", "Pair 2s thru Queens"},
        {6, "Qs Qd 2c 9h Kh", "11000", "Pair 5s thru Queens"},
        {6, "Ks Kd 2c 9h 3h", "11000", "Pair Kings"},
        {1, "Ks Kd 2c 9h 3h", "11000", "Pair Jacks,Queens,Kings or Aces"},
        {3, "Ks Kd 2c 9h 3h", "11000", "Pair Jacks thru Kings"},
        {4, "3s 3d 2c 9h Kh", "11000", "Pair 2s thru 4s"},
    });
}

TEST_F(StrategyPhrase, ThreeAndFourCards)
{
    // The same hold can get a different name by model: model 12 calls As 2s 4s a "3SF", while
    // model 13 calls it a "3WSF". Models 1 and 6 differ in how many high cards they count in
    // straights and royal draws.
    expectPhrases({
        {1, "As 2s 3s 4s 9h", "11110", "4SF 1gap 1Hi"},
        {12, "As 2s 3s 4s 9h", "11110", "4WSF 1gap"},
        {1, "2s 3s 4s 5s 9h", "11110", "4SF Open"},
        {12, "2s 3s 4s 5s 9h", "11110", "4WSF Open"},
        {1, "2s 3s 4s 8d 9h", "11100", "3SF 1gap"},
        {12, "2s 3s 4s 8d 9h", "11100", "3WSF 1gap"},
        {1, "3s 4s 5s 8d 9h", "11100", "3SF Open"},
        {12, "3s 4s 5s 8d 9h", "11100", "3WSF Open"},
        {13, "As 2s 4s 8d 9h", "11100", "3WSF 2gaps 1Hi"},
        {12, "As 2s 4s 8d 9h", "11100", "3SF 2gaps 1Hi"},
        {1, "As 9s Js Qs 2h", "11110", "4FL 3Hi"},
        {1, "As 5s 7s 9s 2h", "11110", "4FL 1Hi"},
        {1, "Js Qd Kc 2h 5h", "11100", "3ST 1gap 3Hi (JQK)"},
        {6, "Js Qd Kc 2h 5h", "11100", "3ST 1gap 1Hi"},
        {1, "9s Td Jc Qh 2h", "11110", "4ST Open 2Hi"},
        {6, "9s Td Jc Qh 2h", "11110", "4ST Open"},
        {1, "9s Jd Qc Kh 2h", "11110", "4ST 1gap 3Hi (9JQK)"},
        {6, "9s Jd Qc Kh 2h", "11110", "4ST 1gap 1Hi (9JQK)"},
        {1, "Ts Js Qs Ks 2h", "11110", "4RF Open (TJQKs)"},
        {1, "As Js Qs Ks 2h", "11110", "4RF 1gap 4Hi (AJQKs)"},
        {6, "As Ts Js Ks 2h", "11110", "4RF 1gap 2Hi (ATJKs,ATQKs,AJQKs)"},
        {1, "Ts Js Ks 2h 5d", "11100", "3RF 1gap 2Hi (TJKs,TQKs)"},
        {1, "7s 7d 7c 2h 5d", "11100", "Three of a Kind"},
        {3, "7s 7d 7c 2h 5d", "11100", "Three of a Kind except Bonus quads"},
        {52, "7s 7d 7c 2h 5d", "11100", "Three of a Kind except Bonus quads"},
        {51, "7s 7d 7c 2h 5d", "11100", "Three Zs"},
        {52, "As Ad Ac 2h 5d", "11100", "Three Zs"},
        {51, "As Ad Ac 2h 5d", "11100", "Three Xs or Ys"},
        {51, "7s 7d 7c 7h 5d", "11110", "Four Zs"},
        {3, "7s 7d 7c 7h 5d", "11110", "Four of a Kind except Bonus quads"},
        {1, "7s 7d 7c 7h 5d", "11110", "Four of a Kind"},
        {4, "Ks Kd Kc Kh 5d", "11110", "Four Jacks thru Kings"},
        {1, "7s 7d 7c Kh 5d", "11110", "Three of a Kind with kicker"},
        {12, "7s 7d 7c Kh 5d", "11110", "Three of a Kind with kicker"},
        {4, "As Ad Ac Kh 5d", "11110", "Three Aces with Kicker"},
        {52, "As Ad Ac Kh 5d", "11110", "Three Aces with Kicker"},
        {3, "As Ad Ac Kh 5d", "11110", "Three of a Kind with kicker"},
        {15, "As Ad Ac Kh 5d", "11110", "Three of a Kind with kicker"},
        {12, "Ks Kd 3c 3h 5d", "11110", "Two Pair w/JB"},
        {4, "Ks Kd 3c 3h 5d", "11110", "Two Pair"},
        {12, "5s 5d 3c 3h Kd", "11110", "Two Pair"},
        {1, "5s 5d 3c 9h Kd", "11010", "Pair and Kicker"},
        {1, "5s 5d 3c 9h Kd", "11110", "Pair and 2 cards"},
        {1, "As 2d 3c 5h Kd", "11110", "4ST 1gap 1Hi"},
    });
}

TEST_F(StrategyPhrase, HandsWithTheJoker)
{
    // These run under models 14 and 15, whose classification keeps the joker count, so the JW
    // phrasing is used whenever a W is dealt. The last case has no joker and goes through the
    // plain routine, yet it gives the same full-house phrase.
    expectPhrases({
        {14, "W Ts Js Qs 2d", "11110", "4RF Open (W + TJQs)"},
        {14, "Ts Js Qs 2d W", "11101", "4RF Open (W + TJQs)"},
        {14, "Ts Js Qs 2d W", "11100", "4RF Open (W + TJQs)"},  // the joker's own flag plays no part
        {14, "W 3s 7d 9c Jh", "10000", "Wild Only"},
        {14, "W 2s 3s 9c Jh", "11100", "3SF 2gaps (W + 23s)"},
        {14, "W As 7s 9c Jh", "11100", "3FL (AXs)"},
        {14, "W 2s 3s 4s Jh", "11110", "4SF 1gap"},
        {14, "W 5s 6s 7s Jh", "11110", "4SF Open"},
        {14, "W 2s 3d 4c Jh", "11110", "4ST 1gap"},
        {14, "W Js Qd Kc 2h", "11110", "4ST 1gap 1Hi (W + JQK)"},
        {14, "W As Td Jc 2h", "11110", "4ST 2gaps"},
        {14, "W As 9d Kc 2h", "11110", "3gaps+"},
        {14, "W 5s 6s 8d 2h", "11110", "4ST 1gap"},
        {14, "W As Ad 8c 2h", "11100", "Three of a Kind"},
        {15, "W As Ad 8c 2h", "11100", "Three Aces"},
        {14, "W 7s 7d 7c 2h", "11110", "Four of a Kind"},
        {15, "W 7s 7d 7c 2h", "11110", "Four 5s thru Tens"},
        {14, "W As Kd 7c 2h", "11100", "4gaps+"},
        {14, "W Ks 7d 3c 2h", "11000", "Wild + King"},
        {14, "W 2s 3d 4c 5h", "11111", "Dealt  Straight"},
        {14, "W 8s 8d Kc Kh", "11111", "Dealt Full House"},
        {14, "8s 8d Kc Kh 8h", "11111", "Dealt Full House"},
    });
}

}  // namespace
