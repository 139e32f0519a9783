// The whole analysis with the program's closed-form counters against the
// brute-force oracle, for every model without wild cards.

#include "closed_form_oracle_check.h"

#include "rules/hand_rank.h"

#include <vector>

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

// The two pair of sixes and nines counted apart (column 27) when the
// two-pair flag is set over the nines-and-sixes model: no game sets it, but
// the counters keep it apart as the flag says, in every hold, the hold of
// nothing included.
TEST(ClosedFormVsOracle, SixesAndNinesTwoPairApart)
{
    Module_Count::COUNT_INITIALIZE(eng());
    oracle_check::installModel(52);
    eng().F_2PwJB = true;
    std::vector<std::array<int, 5>> hands = {
        {card(6, 1), card(9, 1), card(6, 2), card(9, 2), card(1, 4)},    // sixes and nines, ace
        {card(6, 1), card(6, 2), card(9, 3), card(13, 4), card(2, 1)},   // sixes, a nine
        {card(9, 1), card(9, 2), card(6, 3), card(6, 4), card(3, 1)},    // nines and sixes
        {card(6, 1), card(9, 2), card(13, 3), card(2, 4), card(3, 1)},   // a six and a nine
        {card(2, 1), card(3, 2), card(5, 3), card(11, 4), card(13, 1)},  // neither
        {card(6, 1), card(6, 2), card(6, 3), card(9, 4), card(9, 1)},    // sixes full of nines
    };
    std::mt19937 rng(65);
    for (int i = 0; i < 10; ++i)
        hands.push_back(oracle_check::biasedHand(rng));
    for (const auto& dealt : hands) {
        oracle_check::expectMatchesOracle(dealt);
        const oracle::FinalHands expected = oracle::finalHands(eng(), dealt);
        // Holding all five is the frame's own row, which counts the hand in
        // its pay category's column; the counters fill the others.
        for (int h = 0; h <= 30; ++h) {
            const auto& byCode = expected.all[oracle::heldMask(h)];
            ASSERT_EQ(eng().C_Count[h][8], byCode[rules::hand_rank::TwoPair])
                << oracle_check::text(dealt) << " hold " << h << ": other two pair";
            ASSERT_EQ(eng().C_Count[h][27], byCode[rules::hand_rank::TwoPairXandY])
                << oracle_check::text(dealt) << " hold " << h << ": sixes and nines";
        }
    }
}

}  // namespace
