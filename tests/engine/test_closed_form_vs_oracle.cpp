// The whole analysis with the program's closed-form counters against the
// brute-force oracle, for every model without wild cards.

#include "closed_form_oracle_check.h"

namespace {

using engine_test::eng;

constexpr int card(int rank, int suit) { return (suit - 1) * 13 + rank; }

const int kModels[] = {1, 2, 3, 4, 5, 6, 12, 13, 51, 52};

TEST(ClosedFormVsOracle, EdgeHands)
{
    Module_Count::COUNT_INITIALIZE(eng());
    const std::array<int, 5> hands[] = {
        {card(1, 1), card(13, 2), card(7, 4), card(7, 3), card(2, 1)},
        {card(1, 1), card(13, 1), card(12, 1), card(11, 1), card(10, 1)},  // royal flush dealt
        {card(9, 1), card(9, 2), card(9, 3), card(9, 4), card(13, 1)},     // four of a kind
        {card(1, 4), card(2, 4), card(3, 4), card(4, 4), card(5, 4)},      // wheel straight flush
        {card(6, 1), card(9, 2), card(6, 3), card(9, 4), card(9, 1)},      // nines full of sixes
        {card(8, 1), card(8, 2), card(1, 3), card(1, 4), card(7, 1)},      // aces and eights
        {card(2, 1), card(2, 2), card(2, 3), card(1, 4), card(13, 1)},     // three deuces, ace, king
        {card(5, 2), card(6, 2), card(7, 2), card(8, 2), card(9, 3)},      // four to a straight flush
    };
    for (int model : kModels) {
        oracle_check::installModel(model);
        for (const auto& hand : hands)
            oracle_check::expectMatchesOracle(hand);
    }
}

TEST(ClosedFormVsOracle, SeededHands)
{
    Module_Count::COUNT_INITIALIZE(eng());
    std::mt19937 rng(7);
    for (int model : kModels) {
        oracle_check::installModel(model);
        for (int i = 0; i < 12; ++i)
            oracle_check::expectMatchesOracle(oracle_check::biasedHand(rng));
    }
}

}  // namespace
