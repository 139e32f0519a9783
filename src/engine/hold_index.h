#pragma once

// The 32 ways to hold five cards, numbered by strategy index: 0 holds
// nothing, 1..5 one card, 6..15 two cards, 16..25 three, 26..30 four and 31
// all five; within each size the sets of held positions run in
// lexicographic order (6 = 1-2, 7 = 1-3, ..., 15 = 4-5; 26 = 1-2-3-4, ...,
// 30 = 2-3-4-5).

#include <array>

namespace engine {

struct HoldShape {
    int held = 0;                    // cards held
    std::array<int, 5> positions{};  // held positions 1..5, ascending
    unsigned mask = 0;               // bit p - 1 set for each held position p
};

namespace detail {

constexpr std::array<HoldShape, 32> makeHolds()
{
    std::array<HoldShape, 32> holds{};
    int index = 0;
    for (int size = 0; size <= 5; ++size) {
        // Sets of `size` positions in lexicographic order: walk the masks in
        // the order of their position lists.
        int chosen[5] = {0, 1, 2, 3, 4};  // zero-based positions
        while (true) {
            HoldShape& h = holds[index++];
            h.held = size;
            for (int i = 0; i < size; ++i) {
                h.positions[i] = chosen[i] + 1;
                h.mask |= 1u << chosen[i];
            }
            int i = size - 1;
            while (i >= 0 && chosen[i] == 5 - size + i)
                --i;
            if (i < 0)
                break;
            ++chosen[i];
            for (int j = i + 1; j < size; ++j)
                chosen[j] = chosen[j - 1] + 1;
        }
    }
    return holds;
}

constexpr std::array<int, 32> makeStrategyOfMask(const std::array<HoldShape, 32>& holds)
{
    std::array<int, 32> of{};
    for (int h = 0; h < 32; ++h)
        of[holds[h].mask] = h;
    return of;
}

}  // namespace detail

inline constexpr std::array<HoldShape, 32> kHolds = detail::makeHolds();
inline constexpr std::array<int, 32> kStrategyOfMask = detail::makeStrategyOfMask(kHolds);

static_assert(kHolds[6].mask == 0b00011 && kHolds[15].mask == 0b11000);
static_assert(kHolds[16].mask == 0b00111 && kHolds[25].mask == 0b11100);
static_assert(kHolds[26].mask == 0b01111 && kHolds[30].mask == 0b11110);
static_assert(kHolds[31].mask == 0b11111 && kHolds[0].mask == 0);

}  // namespace engine
