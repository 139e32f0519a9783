#pragma once

// The closed-form draw counter of every model without wild cards.
//
// A final hand of five natural cards is one of six rank patterns: four of a
// kind with a kicker, a full house, three of a kind with two odd cards, two
// pair with an odd card, one pair with three odd cards, or five different
// ranks. Every pattern is fixed by the ranks of its groups, so the draws of
// a hold that end in one pattern with given group ranks number a product of
// binomials over the cards of each rank still in the stock; the odd cards
// are counted at once by an elementary symmetric sum over the stock's rank
// counts. Five different ranks only matter as straights (a product over the
// window's ranks) and, with flushes, by suit. So a hold costs a few dozen
// multiplications instead of an enumeration of up to 1,712,304 draws.
//
// What differs between the base, kicker, qualified-quads and nines-and-sixes
// families is only the hand column each pattern lands in; that is the
// ColumnRouting of the installed model.
//
// Sums over ranks that many holds of a hand need are worked out once per
// dealt hand, grouped by the column they land in; a hold then only takes
// out the terms of its own held ranks.

#include "engine/counter_family.h"
#include "engine/counters/column_routing.h"

#include <cstdint>

namespace engine::counters {

class ClosedFormFamily final : public CounterFamily {
public:
    explicit ClosedFormFamily(Family family) : family_(family) {}

    // Counts one hold. Every analysis starts with the hold of nothing (row
    // 0): there the installed model and the dealt hand are read afresh, and
    // the other rows of the analysis reuse what was worked out.
    void countRow(Module_Count::Engine& e, const HoldContext& ctx) override;

private:
    static constexpr int kTripSlots = 4;
    static constexpr int kMaxMasks = 32;
    static constexpr int kMaxClasses = 8;

    // For one rank a of a table of columns indexed by two ranks, the other
    // ranks b grouped by the columns the table gives (a, b): each class is a
    // set of ranks (one of the shared masks) and its columns.
    struct RankClass {
        std::int8_t columns[2];
        std::uint8_t mask;
    };
    struct ClassList {
        RankClass of[kMaxClasses];
        int count = 0;
    };
    // Per-rank weights whose sums over the shared masks a hand needs.
    enum Weight { kStock, kPairs, kTrips, kQuads, kWeights };

    struct HandTables {
        std::int64_t weight[kWeights][14]{};        // stock, C(stock, 2), C(stock, 3), C(stock, 4) per rank
        std::int64_t maskSum[kMaxMasks][kWeights];  // only the first maskCount_ are set
        std::uint32_t dealtOfSuit[5]{};             // ranks dealt in each suit
        int stockOfSuit[5]{};                       // natural cards of each suit not dealt
        std::int64_t oddSums[4]{};                  // elementary symmetric sums of all stock counts
        std::int64_t windowProduct[11]{};           // straights of each window, nothing held
        std::int64_t straightsWith[14]{};           // straights with one card of the rank held
        std::int64_t pairPowers[4]{};               // paying lone pairs: sum of C(stock, 2) * stock^k
        std::int64_t tripPowers[kTripSlots][3]{};   // three of a kind: sum of C(stock, 3) * stock^k by column
        // Two pair, by the two kinds of two-pair column: over all rank pairs
        // (also weighted by the stock of both ranks); over the rank pairs
        // holding rank r; and the C(stock, 2) (also times stock) of the ranks
        // that pair with rank r.
        std::int64_t twoPairs[2]{};
        std::int64_t twoPairsStock[2]{};
        std::int64_t twoPairsWith[14][2]{};
        std::int64_t partners[14][2]{};
        std::int64_t partnersStock[14][2]{};
    };

    void refreshRouting(const Module_Count::Engine& e);
    void prepareHand(const Module_Count::Engine& e);
    void prepareTwoPairs(HandTables& t) const;
    int maskIndex(std::uint16_t mask);
    ClassList classesOf(int a, bool transposed, bool quads);
    // Adds factor times the sum of a weight over each class of `list`,
    // leaving out rank `skip`, into the class's columns of the row.
    void addByClass(std::array<int, 31>& row, const ClassList& list, Weight w, std::int64_t factor, int skip) const;

    Family family_;
    ColumnRouting routing_{};
    std::uint64_t routingKey_ = 0;
    std::int8_t pairColumn_ = kNoColumn;
    bool pays_[14]{};  // lone pairs that pay
    std::int8_t tripSlot_[14]{};
    std::int8_t tripColumn_[kTripSlots]{};
    int tripSlots_ = 0;
    // Two pair goes to column twoPairColumn_[twoPairInsideSlot_] when both
    // of its ranks are inside the set, to the other column otherwise.
    bool twoPairInside_[14]{};
    int twoPairInsideSlot_ = 0;
    std::int8_t twoPairColumn_[2]{8, 27};
    std::uint16_t masks_[kMaxMasks]{};
    int maskCount_ = 0;
    ClassList fullHouseByTrips_[14];  // over the pair rank
    ClassList fullHouseByPair_[14];   // over the trips rank
    ClassList quadsByRank_[14];       // over the kicker
    ClassList quadsByKicker_[14];     // over the rank of the four
    HandTables hand_{};
};

}  // namespace engine::counters
