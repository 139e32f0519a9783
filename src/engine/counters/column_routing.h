#pragma once

// Where each kind of final hand is counted: the hand column of C_Count that
// a family of models gives a four of a kind of rank q with kicker k, a full
// house, three of a kind, two pair, a pair, a straight flush of each window,
// a flush and a straight. Built once per installed model from the engine's
// rule flags and qualified ranks; the closed-form counter only multiplies
// and adds into the columns this table names.

#include "engine/counter_family.h"
#include "engine/engine_state.h"

#include <array>
#include <cstdint>

namespace engine::counters {

inline constexpr std::int8_t kNoColumn = -1;

struct ColumnRouting {
    // Four of a kind of rank q (1..13) with fifth card of rank k: up to two
    // columns (the plain four-of-a-kind column and the split one).
    std::array<std::array<std::array<std::int8_t, 2>, 14>, 14> quads{};
    std::array<std::array<std::int8_t, 14>, 14> fullHouse{};  // [trips rank][pair rank]
    std::array<std::int8_t, 14> trips{};
    std::array<std::array<std::int8_t, 14>, 14> twoPair{};  // symmetric
    std::array<std::int8_t, 14> pair{};                     // kNoColumn for a pair that pays nothing
    // Straight flush by window: 1..9 the windows ace-to-five .. nine-to-king
    // by lowest rank, 10 the ten-to-ace window (the royal flush).
    std::array<std::int8_t, 11> straightFlush{};
    std::int8_t flush = 5;
    std::int8_t straight = 6;
};

// The routing of a family under the engine rule flags and qualified ranks
// installed in the engine.
ColumnRouting buildRouting(const Module_Count::Engine& e, Family family);

// A fingerprint of everything buildRouting reads, to notice a newly
// installed model.
std::uint64_t routingKey(const Module_Count::Engine& e, Family family);

}  // namespace engine::counters
