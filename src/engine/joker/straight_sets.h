#pragma once

// The sets of four natural ranks that the joker completes to a straight.
//
// Four different ranks make a straight with the joker when they fit one
// straight window: their spread (ace counting 1) is at most four, or they are
// an ace with three of ten, jack, queen and king. There are 41 such sets:
// ten runs of four, 27 sets with one gap (three ways to leave one of the
// three middle ranks of each of the nine low windows) and the four sets of
// an ace with three of ten to king. Counting each set of naturals once
// counts each straight once, whichever rank the joker stands for.
//
// A set whose ranks all lie among ten to ace makes a royal flush when its
// four cards share a suit (ten to king too: the joker is then the ace).

#include <array>
#include <cstdint>

namespace engine::joker {

using RankMask = std::uint16_t;  // bit r for rank r, 1 ace .. 13 king

constexpr RankMask rankBit(int rank) { return static_cast<RankMask>(1u << rank); }

inline constexpr RankMask kRoyalRanks = rankBit(1) | rankBit(10) | rankBit(11) | rankBit(12) | rankBit(13);

struct StraightSet {
    std::array<std::int8_t, 4> ranks{};
    RankMask mask = 0;
    bool royal = false;  // all four among ten, jack, queen, king, ace
};

inline constexpr int kStraightSetCount = 41;

struct StraightSets {
    std::array<StraightSet, kStraightSetCount> set{};
    // The sets holding each rank, bit i for set i.
    std::array<std::uint64_t, 14> holding{};

    constexpr StraightSets()
    {
        int n = 0;
        auto add = [&](std::array<int, 4> ranks) {
            StraightSet& s = set[n];
            for (int i = 0; i < 4; ++i) {
                s.ranks[i] = static_cast<std::int8_t>(ranks[i]);
                s.mask = static_cast<RankMask>(s.mask | rankBit(ranks[i]));
                holding[ranks[i]] |= std::uint64_t{1} << n;
            }
            s.royal = (s.mask & ~kRoyalRanks) == 0;
            ++n;
        };
        for (int low = 1; low <= 10; ++low)
            add({low, low + 1, low + 2, low + 3});
        for (int low = 1; low <= 9; ++low)
            for (int gap = 1; gap <= 3; ++gap) {
                std::array<int, 4> ranks{};
                int i = 0;
                for (int r = low; r <= low + 4; ++r)
                    if (r != low + gap)
                        ranks[i++] = r;
                add(ranks);
            }
        for (int left = 10; left <= 13; ++left) {
            std::array<int, 4> ranks{1, 0, 0, 0};
            int i = 1;
            for (int r = 10; r <= 13; ++r)
                if (r != left)
                    ranks[i++] = r;
            add(ranks);
        }
    }
};

inline constexpr StraightSets kStraightSets{};

static_assert(kStraightSets.set[kStraightSetCount - 1].mask == (rankBit(1) | rankBit(10) | rankBit(11) | rankBit(12)));

}  // namespace engine::joker
