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
// Sums over ranks that every hold of a hand needs are worked out once per
// dealt hand, grouped by the column they land in; a hold then only takes
// out the terms of its own held ranks.

#include "engine/counter_family.h"
#include "engine/counters/column_routing.h"

#include <cstdint>

namespace engine::counters {

class ClosedFormFamily final : public CounterFamily {
public:
    explicit ClosedFormFamily(Family family) : family_(family) {}

    // Counts one hold. The installed model is read again at the start of
    // every analysis (row 0) and whenever the dealt hand changes.
    void countRow(const HoldContext& ctx) override;

private:
    // The columns of three of a kind (at most four kinds per model) and of
    // two pair (two kinds: plain, and with a pair the model pays apart).
    static constexpr int kTripSlots = 4;

    struct HandTables {
        std::array<int, 10> fingerprint{};  // ranks and suits of the five positions
        std::int64_t stock[14]{};           // natural cards of each rank not dealt
        std::int64_t c2[14]{}, c3[14]{}, c4[14]{};  // C(stock, 2), C(stock, 3), C(stock, 4)
        std::uint32_t dealtOfSuit[5]{};     // ranks dealt in each suit
        std::int64_t oddSums[4]{};          // elementary symmetric sums of all stock counts
        std::int64_t windowProduct[11]{};   // straights of each window, nothing held
        // Lone pairs that pay: sum of C(stock, 2) * stock^k over the paying ranks.
        std::int64_t pairPowers[4]{};
        // Three of a kind: sum of C(stock, 3) * stock^k by column.
        std::int64_t tripPowers[kTripSlots][3]{};
        // Two pair, by the two kinds of two-pair column: over all rank pairs;
        // over the rank pairs holding rank r; C(stock, 2) (and times stock)
        // of the ranks x paired with rank r.
        std::int64_t twoPairs[2]{};
        std::int64_t twoPairsStock[2]{};  // with the stock of both ranks added as a factor
        std::int64_t twoPairsWith[14][2]{};
        std::int64_t partners[14][2]{};
        std::int64_t partnersStock[14][2]{};
    };

    void refreshRouting();
    void prepareHand();

    Family family_;
    ColumnRouting routing_{};
    std::uint64_t routingKey_ = 0;
    std::int8_t payingPairs_[14]{};  // ranks whose lone pair pays, ended by 0
    std::int8_t pairColumn_ = kNoColumn;
    std::int8_t tripSlot_[14]{};
    std::int8_t tripColumn_[kTripSlots]{};
    std::int8_t twoPairSlot_[14][14]{};
    std::int8_t twoPairColumn_[2]{8, 27};
    HandTables hand_{};
    bool handReady_ = false;
};

}  // namespace engine::counters
