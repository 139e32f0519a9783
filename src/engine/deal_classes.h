#pragma once

// The deals of a 52-card deck up to the renaming of suits. Two deals that
// differ only by a permutation of the four suits have the same returns for
// every hold in every game without wild cards (no pay depends on a suit), so
// a whole-game return needs each class only once, weighted by its size, and
// the decision table keeps one decision per class. The one-joker games'
// 53-card deck adds the classes of the joker with four natural cards, which
// renaming suits maps among themselves just the same.
//
// Two views of the classes: a list with one deal of each and its weight
// (dealClasses(), for whole-game returns), and a number for the class of
// any deal (dealClassOf(), for the decision table). The list is not in the
// order of the numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct DealClass {
    std::array<int, 5> cards;  // card codes 1..52 of one deal of the class
    std::uint32_t weight;      // number of deals in the class
};

// The 134,459 classes of five-card deals; their weights add up to 2,598,960.
std::vector<DealClass> dealClasses();

// The same for the 53-card deck of the one-joker games: the classes above and
// those of the joker (code 53, first) with four natural cards. Weights add up
// to 2,869,685.
std::vector<DealClass> oneJokerDealClasses();

// Class numbers: 0 .. kNaturalClasses - 1 for five distinct natural cards
// 1..52, then up to kOneJokerDeckClasses - 1 for the joker (53) with four
// of them.
inline constexpr std::size_t kNaturalClasses = 134459;
inline constexpr std::size_t kOneJokerDeckClasses = 150891;

// A deal numbered by its class, and where each dealt position lands among
// the cards of the class written in canonical order: suits ordered by their
// number of cards, then by the number of their rank set; within a suit,
// ranks ascending; the joker last. Two deals of one class have the same
// canonical cards, so what is kept per class is kept over canonical
// positions and mapped back to the positions as dealt.
struct ClassedDeal {
    std::uint32_t number = 0;
    bool joker = false;
    std::array<std::uint8_t, 5> canonical{};  // canonical position 0..4 of each dealt position 0..4
    // The canonical positions of dealt positions 0..3 as the digits of a
    // number in base 5, 0..624 (the fifth position takes the place left):
    // one number per arrangement, for tables indexed by it.
    std::uint16_t arrangement = 0;

    // A mask of dealt positions (bit p for position p + 1) as the mask of
    // the canonical positions they land on.
    unsigned toCanonical(unsigned mask) const
    {
        unsigned m = 0;
        for (int p = 0; p < 5; ++p)
            m |= ((mask >> p) & 1u) << canonical[p];
        return m;
    }
};

// The class of the hand in cards[1..5] (the engine's D_Cards): five distinct
// natural cards, or the joker and four distinct natural cards. False for any
// other hand (a card twice, two jokers, a code outside 1..53).
bool dealClassOf(const std::array<int, 14>& cards, ClassedDeal& deal);

// The number of the class of a deal, none for other hands.
std::optional<std::uint32_t> dealClassNumber(const std::array<int, 5>& cards);

}  // namespace engine
