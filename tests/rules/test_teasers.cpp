/*
 * Tests the three- and four-card teaser classifiers. Each parameterised case sets the rule flags
 * and lays its cards into H_cards from index 1. It then seeds the result string with a stale value
 * and checks that Description_3 or Description_4 writes the expected code. The same cards can give
 * different codes under different flags. Two further tests check that the wild-card count covers
 * only the classified cards, and that wild cards are recognised by their code whatever their
 * position.
 */
#include "rules/teasers.h"

#include "rules_test_support.h"

#include "rules/rules_state.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

// flags is an OR of rule flag constants handed to setRules. code is the exact string the
// classifier must leave behind.
struct TeaserCase {
    std::uint32_t flags;
    const char* cards;  // three or four cards in reveal order
    const char* code;
};

// Clears the whole array first so cards from the previous case cannot join the hand. Filling
// starts at index 1, so index 0 stays 0.
void reveal(const char* text)
{
    const std::vector<int> codes = rules_test::cards(text);
    Module1::rules().H_cards.fill(0);
    for (std::size_t i = 0; i < codes.size(); ++i)
        Module1::rules().H_cards[i + 1] = codes[i];
}

// Lets gtest print a failing case as its cards, flag names and expected code instead of raw bytes.
void PrintTo(const TeaserCase& c, std::ostream* os)
{
    *os << c.cards << ' ' << rules_test::flagNames(c.flags) << " -> \"" << c.code << '"';
}

class ThreeCards : public ::testing::TestWithParam<TeaserCase> {};
class FourCards : public ::testing::TestWithParam<TeaserCase> {};

TEST_P(ThreeCards, Promise)
{
    const TeaserCase& c = GetParam();
    rules_test::setRules(c.flags);
    reveal(c.cards);
    // The stale value shows that the classifier writes the result in every case, including when
    // the expected code is empty.
    Module1::rules().HRank_3 = "stale";
    Module1::Description_3();
    EXPECT_EQ(Module1::rules().HRank_3, c.code) << c.cards;
}

TEST_P(FourCards, Promise)
{
    const TeaserCase& c = GetParam();
    rules_test::setRules(c.flags);
    reveal(c.cards);
    Module1::rules().HRank_4 = "stale";
    Module1::Description_4();
    EXPECT_EQ(Module1::rules().HRank_4, c.code) << c.cards;
}

// Qd Qc 4s gives JB with JacksorBetter and 1P without it. W 9c Kd gives JA whenever JokerAnything
// is set, even together with JacksorBetter. Qh Kh 2h is only 3FL, so a straight does not wrap past
// the king.
const TeaserCase kThree[] = {
    {0, "As Ks Qs", "3RF"},
    {0, "As Kd Qs", "3ST"},
    {0, "5h 6h 8h", "3SF"},
    {0, "5h 6c 8h", "3ST"},
    {0, "5h 6c 9d", ""},
    {0, "3h 7h Kh", "3FL"},
    {0, "Jc Qc Kc", "3SF"},
    {0, "Qh Kh 2h", "3FL"},
    {JacksorBetter, "Qd Qc 4s", "JB"},
    {0, "Qd Qc 4s", "1P"},
    {JacksorBetter, "9d 4c 9s", "1P"},
    {ThreeJA, "Qd Qc Qs", "3JB"},
    {0, "Qd Qc Qs", "3K"},
    {JacksorBetter, "W 9c Kd", "JB"},
    {JokerAnything, "W 9c Kd", "JA"},
    {JokerAnything | JacksorBetter, "W 9c Kd", "JA"},
    {0, "W 9c Kd", ""},
    {0, "W Jc Qc", "3RF"},
    {JokerRoyal, "W Jc Qc", "3RJ"},
    {JokerRoyal, "Ac W Kc", "3RJ"},
    {0, "W Ac Kd", "3ST"},
    {0, "W 5c 7c", "3SF"},
    {0, "W 5c 9c", "3FL"},
    {ThreeJA, "W Kc Kd", "3JB"},
    {ThreeJA, "W 5c 5d", "3K"},
    {ThreeJA, "W W Ac", "3JB"},
    {ThreeJA, "W W 9c", "3K"},
    {0, "W W W", "3J"},
};

// As 2d 3c 4h counts as a straight with the ace low, while Qs Ks As 2s is only a flush. Three
// jokers with an ace give 4RF, or 4RJ when JokerRoyal is set.
const TeaserCase kFour[] = {
    {0, "Ts Js Qs Ks", "4SF"},
    {0, "As Js Qs Ks", "4RF"},
    {0, "As 2d 3c 4h", "4ST"},
    {0, "Qs Ks As 2s", "4FL"},
    {0, "5s 5d 9s 9d", "2P"},
    {0, "5s 5d 5c 5h", "4K"},
    {ThreeJA, "Ks Kd 2c Kh", "3JB"},
    {JacksorBetter, "Ks Kd 2c 7h", "JB"},
    {0, "2s 5d 9c Kh", ""},
    {0, "W 5s 7s 8s", "4SF"},
    {0, "W 9s 9d 9c", "4K"},
    {ThreeJA, "W Js Jd 3c", "3JB"},
    {JokerRoyal, "W Js Qs Ks", "4RJ"},
    {0, "W Js Qs Ks", "4RF"},
    {JokerAnything, "W 2s 7d Kc", "JA"},
    {JacksorBetter, "W 2s 7d Kc", "JB"},
    {0, "W W 9h 9d", "4K"},
    {0, "W W 2s 6d", "4ST"},
    {0, "W W 2s 7s", "4FL"},
    {0, "W W As Kd", "4ST"},
    {JokerRoyal, "W W As Ks", "4RJ"},
    {ThreeJA, "W W 3s Kd", "3JB"},
    {0, "W W 3s Kd", "3K"},
    {0, "W W W Ac", "4RF"},
    {JokerRoyal, "W W W Ac", "4RJ"},
    {0, "W W W 4c", "4K"},
    {0, "W W W W", "4J"},
};

// Each array entry becomes its own test instance, named through PrintTo.
INSTANTIATE_TEST_SUITE_P(Cases, ThreeCards, ::testing::ValuesIn(kThree));
INSTANTIATE_TEST_SUITE_P(Cases, FourCards, ::testing::ValuesIn(kFour));

TEST(Teasers, CountWildCardsAmongTheClassifiedCardsOnly)
{
    rules_test::setRules(0);
    // Five cards are laid out with wild cards in slots 1 and 5. Both classifiers must count only
    // one joker, so slot 5 is never looked at.
    reveal("W 5s 9d Kc W");
    Module1::Description_3();
    EXPECT_EQ(Module1::rules().HN_Jokers, 1);
    Module1::Description_4();
    EXPECT_EQ(Module1::rules().HN_Jokers, 1);
    EXPECT_EQ(Module_Count::shared().E[1], 5);
    EXPECT_EQ(Module_Count::shared().D[4], 13);
}

TEST(Teasers, WildCardsAreKnownByTheirCodeWhateverTheirNumber)
{
    rules_test::setRules(0);
    for (int first : {53, 54}) {
        // Run with first codes of 53 and 54, giving two different sets of wild codes. Both must
        // classify like W W W Ac in the four-card table.
        Module1::rules().H_cards = {0, first, first + 1, 56, 1, 0};  // three wild cards and the ace of spades
        Module1::Description_4();
        EXPECT_EQ(Module1::rules().HRank_4, "4RF");
    }
}

}  // namespace
