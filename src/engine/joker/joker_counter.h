#pragma once

// The closed-form counter of the draws that bring the joker.
//
// Such a final hand is the held natural cards, the joker and the natural
// cards drawn, four naturals in all, and its class depends only on how
// those four fall into ranks and suits:
//   one rank           five of a kind
//   three and one      four of a kind
//   two and two        full house
//   two, one and one   three of a kind
//   four ranks         a straight set (see straight_sets.h) in one suit:
//                      royal or straight flush; in one suit otherwise:
//                      flush; a straight set otherwise: straight; else
//                      "Joker Alone".
// So every class is a sum of products of binomials over the natural cards
// left of each rank, and the sums over all ranks are taken once per dealt
// hand; a hold only takes out the terms of its own ranks. The natural cards
// left (the stock) are the ones not dealt: 47, or 48 with the joker dealt.

#include "engine/counter_family.h"
#include "engine/joker/engine_access.h"

#include <cstdint>

namespace engine::joker {

class JokerCounter {
public:
    // Adds the joker draws of the hold (ctx.joker set) to row ctx.row of
    // C_Count_J by joker hand column; column 10 is left to the frame.
    void countRow(const HoldContext& ctx, const EngineAccess& engine);

private:
    // The stock of the dealt hand and the sums over its ranks.
    struct HandTables {
        std::int64_t left[14]{};         // natural cards of each rank in the stock
        std::int64_t pairs[14]{};        // C(left, 2)
        std::int64_t trips[14]{};        // C(left, 3)
        std::int64_t stock = 0;          // e1: all of them
        std::int64_t odd2 = 0;           // e2: two cards of two different ranks
        std::int64_t pairSum = 0;        // sum of C(left, 2)
        std::int64_t pairSquares = 0;    // sum of C(left, 2)^2
        std::int64_t pairLeft = 0;       // sum of C(left, 2) * left
        std::int64_t pairLeft2 = 0;      // sum of C(left, 2) * left^2
        std::int64_t tripsOfGroup[4]{};  // sum of C(left, 3) per rank group
        std::int64_t quadsOfGroup[4]{};  // sum of C(left, 3) * (stock - left) per rank group
        std::int64_t fivesOfGroup[4]{};  // ranks with all four left, per rank group
        std::uint16_t suitRanks[5]{};    // ranks of each suit in the stock
        int suitLeft[5]{};               // natural cards of each suit in the stock
    };

    void prepareHand(const EngineAccess& engine);
    void countNothingHeld(std::array<int, 31>& row, bool byGroup) const;

    std::uint64_t handKey_ = ~std::uint64_t{0};
    HandTables hand_{};
};

}  // namespace engine::joker
