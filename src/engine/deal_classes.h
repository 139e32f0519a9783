#pragma once

// The deals of a 52-card deck up to the renaming of suits. Two deals that
// differ only by a permutation of the four suits have the same returns for
// every hold in every game without wild cards (no pay depends on a suit), so
// a whole-game return needs each class only once, weighted by its size.

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct DealClass {
    std::array<int, 5> cards;  // card codes 1..52 of one deal of the class
    std::uint32_t weight;      // number of deals in the class
};

// The 134,459 classes of five-card deals; their weights add up to 2,598,960.
std::vector<DealClass> dealClasses();

// The same for the 53-card deck of the one-joker games: the classes above and
// those of the joker (code 53, first) with four natural cards, which renaming
// suits maps among themselves just the same. Weights add up to 2,869,685.
std::vector<DealClass> oneJokerDealClasses();

}  // namespace engine
