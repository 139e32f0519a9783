#pragma once

// An independent classifier of five cards, written from what each hand-rank
// code means rather than from the evaluator's order of tests: it works out
// the best poker hand the cards can make (wild cards standing for any card)
// and then names it under the game's flags. It is slow and simple on
// purpose; the tests hold the evaluator against it hand by hand.

#include "rules/game_record.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace reference {

struct Rules {
    std::uint32_t flags = 0;
    bool deucesWild = false;
    int x = 0, y = 0, z = 0;  // qualified ranks

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
};

inline Rules rulesOf(const rules::GameRecord& game)
{
    return {game.flags.mask(), game.deucesWild, game.qualified[0], game.qualified[1], game.qualified[2]};
}

inline bool high(int rank) { return rank == 1 || rank >= 11; }

inline int classify(const std::array<int, 5>& codes, const Rules& g)
{
    using namespace rules;

    int wild = 0;
    int count[14] = {};
    int suitOf[5] = {};
    int n = 0;
    unsigned rankSet = 0;
    for (int code : codes) {
        if (code >= 53) {
            ++wild;
            continue;
        }
        const int rank = (code - 1) % 13 + 1;
        ++count[rank];
        suitOf[n++] = (code - 1) / 13;
        rankSet |= 1u << rank;
    }
    bool oneSuit = true;
    for (int i = 1; i < n; ++i)
        oneSuit = oneSuit && suitOf[i] == suitOf[0];

    int most = 0, mostRank = 0, pairs = 0, trips = 0, anyHigh = 0;
    for (int r = 1; r <= 13; ++r) {
        if (count[r] > most) {
            most = count[r];
            mostRank = r;
        }
        pairs += count[r] == 2;
        trips += count[r] == 3;
        if (count[r] > 0 && high(r))
            anyHigh = 1;
    }
    const bool distinct = most <= 1;

    // Can the natural cards be completed to five consecutive ranks (the ace
    // low in A-5, high in 10-A)? Only distinct ranks can.
    const unsigned royalSet = (1u << 1) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13);
    bool inWindow = (rankSet & ~royalSet) == 0;
    for (int low = 1; low <= 9; ++low) {
        const unsigned window = ((1u << 5) - 1) << low;
        inWindow = inWindow || (rankSet & ~window) == 0;
    }
    const bool canStraight = distinct && inWindow;
    const bool canRoyal = distinct && oneSuit && (rankSet & ~royalSet) == 0;
    const bool canStraightFlush = canStraight && oneSuit;

    if (wild == 5)
        return 60;
    if (wild == 4) {
        const int r = mostRank;
        if (g.deucesWild) {
            if (!g.has(BonusDeuces))
                return 59;
            return r == 1 ? 22 : high(r) ? 23 : 24;
        }
        if (r == 1 || r >= 10)
            return g.has(JokerRoyal) ? 13 : 10;
        return 9;
    }

    if (wild > 0) {
        // The bonus fours and fives are paid by rank only when the wild cards
        // complete natural threes or pairs (one or two wild cards).
        const bool byRank = g.has(BonusQuads) && wild <= 2;
        if (most + wild >= 5) {
            if (byRank && mostRank == 1)
                return 50;
            if (byRank && mostRank >= 11)
                return 51;
            return 9;
        }
        if (canRoyal)
            return g.has(JokerRoyal) ? 13 : 10;
        if (canStraightFlush)
            return 8;
        if (most + wild >= 4) {
            if (byRank && mostRank == 1)
                return 18;
            if (byRank && mostRank >= 11)
                return 29;
            return 7;
        }
        if (pairs == 2)
            return 6;
        if (oneSuit)
            return 5;
        if (canStraight)
            return 4;
        if (most + wild >= 3) {
            // One wild card makes three of the pair's rank; two make three of
            // any natural card's rank.
            const bool highThree = wild == 1 ? high(mostRank) : anyHigh;
            return g.has(ThreeJA) && highThree ? 35 : 3;
        }
        if (g.has(JokerAnything))
            return 12;
        if (g.has(JacksorBetter) && anyHigh)
            return 11;
        return 0;
    }

    // Five natural cards.
    if (most == 4) {
        int kicker = 0;
        for (int r = 1; r <= 13; ++r)
            if (count[r] == 1)
                kicker = r;
        const int q = mostRank;
        if (g.has(BonusQuads)) {
            if (q == 1) {
                if (g.has(LowKicker) && kicker <= 4)
                    return 33;
                if (g.has(HighKicker) && kicker >= 11)
                    return 31;
                return 18;
            }
            if (q <= 4) {
                if (g.has(QuadsDetail) && high(kicker))
                    return 47;
                if (g.has(LowKicker) && kicker <= 4)
                    return 32;
                return 26;
            }
            if (q <= 10)
                return g.has(QuadsDetail) && high(kicker) ? 41 : 27;
            return g.has(HighKicker) && high(kicker) ? 30 : 29;
        }
        if (g.has(AcesandEights)) {
            if (q == g.x || q == g.y)
                return g.has(QuadsDetail) && (kicker == g.x || kicker == g.y) ? 54 : 55;
            if (q == g.z)
                return 58;
        }
        return 7;
    }
    if (trips == 1 && pairs == 1) {
        int pairRank = 0;
        for (int r = 1; r <= 13; ++r)
            if (count[r] == 2)
                pairRank = r;
        const bool qualified = (mostRank == g.x && pairRank == g.y) || (mostRank == g.y && pairRank == g.x);
        return g.has(AcesandEights) && g.has(QualifiedFH) && qualified ? 56 : 6;
    }
    if (canStraightFlush) {
        if (rankSet == royalSet)
            return 10;
        const bool wheel = rankSet == 0b111110u;
        int top = 13;
        while (!(rankSet & (1u << top)))
            --top;
        if (g.has(WheelStrFlush) && !g.has(AcesandEights) && wheel)
            return 20;
        if (g.has(WheelStrFlush) && g.has(AcesandEights) && (top == 9 || top == 10) && !wheel)
            return 61;
        return g.has(NaturalStrFlush) ? 19 : 8;
    }
    if (oneSuit)
        return 5;
    if (canStraight)
        return 4;
    if (trips == 1) {
        if (g.has(AcesandEights) && g.has(Ranked3K)) {
            if (mostRank == g.x)
                return 62;
            if (mostRank == g.y)
                return 63;
            if (mostRank == g.z)
                return 64;
            return 3;
        }
        return g.has(ThreeJA) && high(mostRank) ? 35 : 3;
    }
    if (pairs == 2) {
        bool highPair = false;
        for (int r = 1; r <= 13; ++r)
            highPair = highPair || (count[r] == 2 && high(r));
        return g.has(TwoPairwJB) && highPair ? 49 : 2;
    }
    if (pairs == 1) {
        const int r = mostRank;
        if (g.has(AcesandEights) && !g.has(JacksorBetter) && (r == g.x || r == g.y))
            return 57;
        if (g.has(KingsorBetter) && (r == 1 || r == 13))
            return 16;
        if (g.has(JacksorBetter) && high(r))
            return 11;
        return 1;
    }
    return 0;
}

}  // namespace reference
