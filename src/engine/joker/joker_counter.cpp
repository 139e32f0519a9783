/*
 * Counts, in closed form, the final hands that bring the joker for one hold and adds them to that
 * hold's row of the joker count table by hand column. Sums over the natural cards left in the
 * stock are built once per dealt hand by prepareHand and cached under a key of the dealt ranks and
 * suits. countRow uses them directly for the empty hold, and otherwise subtracts the held ranks'
 * own terms. Straights and straight flushes come from the precomputed straight sets, kept only
 * where they contain every held rank.
 */
#include "engine/joker/joker_counter.h"

#include "engine/joker/joker_columns.h"
#include "engine/joker/straight_sets.h"

#include <bit>

namespace engine::joker {

namespace {

// C(n, k) for n up to 13 and k up to 4, 0 when k > n.
struct Binomials {
    std::int64_t c[14][5]{};
    constexpr Binomials()
    {
        for (int n = 0; n <= 13; ++n) {
            // c[0][k] stays 0 for k ≥ 1, so Pascal's rule gives 0 whenever k > n, e.g. C(2, 3) =
            // C(1, 2) + C(1, 3) = 0.
            c[n][0] = 1;
            for (int k = 1; k <= 4; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr Binomials kBinom;

// Only n 0..13 and k 0..4 lie in the table.
constexpr std::int64_t C(std::int64_t n, int k) { return kBinom.c[n][k]; }

constexpr RankMask kAllRanks = 0x3FFE;  // bits 1..13
// One bit per straight set, 41 bits, which fits a 64-bit word.
constexpr std::uint64_t kAllSets = (std::uint64_t{1} << kStraightSetCount) - 1;

// The dealt hand as one number: rank and suit of each position.
std::uint64_t handKey(const EngineAccess& engine)
{
    // Each position takes eight bits, rank in bits 3..6 and suit in bits 0..2, so the five
    // positions fill 40 bits.
    std::uint64_t key = 0;
    for (int p = 1; p <= 5; ++p)
        key = key << 8 | static_cast<std::uint64_t>((engine.rank[p] & 15) << 3 | (engine.suit[p] & 7));
    return key;
}

}  // namespace

void JokerCounter::prepareHand(const EngineAccess& engine)
{
    HandTables& t = hand_;
    // Every sum starts again from 0 for each new hand.
    t = HandTables{};
    for (int r = 1; r <= 13; ++r)
        t.left[r] = 4;
    for (int s = 1; s <= 4; ++s) {
        t.suitRanks[s] = kAllRanks;
        t.suitLeft[s] = 13;
    }
    for (int p = 1; p <= 5; ++p) {
        const int r = engine.rank[p], s = engine.suit[p];
        // A position with a suit outside 1..4, such as the joker's 5, takes nothing from the
        // stock, which then holds 48 naturals instead of 47.
        if (s < 1 || s > 4 || r < 1 || r > 13)
            continue;  // the joker is no natural card
        --t.left[r];
        t.suitRanks[s] = static_cast<RankMask>(t.suitRanks[s] & ~rankBit(r));
        --t.suitLeft[s];
    }
    for (int r = 1; r <= 13; ++r) {
        const std::int64_t n = t.left[r];
        // Adding n times the stock before n joins it sums left[r] * left[r'] over every pair of
        // different ranks: e2.
        t.odd2 += n * t.stock;
        t.stock += n;
        t.pairs[r] = C(n, 2);
        t.trips[r] = C(n, 3);
        t.pairSum += t.pairs[r];
        t.pairSquares += t.pairs[r] * t.pairs[r];
        t.pairLeft += t.pairs[r] * n;
        t.pairLeft2 += t.pairs[r] * n * n;
        t.tripsOfGroup[rankGroup(r)] += t.trips[r];
        // C(n, 4) is 1 only for a rank with all four cards left.
        t.fivesOfGroup[rankGroup(r)] += C(n, 4);
    }
    // This runs after the stock is complete: three of rank r with one card of any other rank.
    for (int r = 1; r <= 13; ++r)
        t.quadsOfGroup[rankGroup(r)] += t.trips[r] * (t.stock - t.left[r]);
}

void JokerCounter::countNothingHeld(std::array<int, 31>& row, bool byGroup) const
{
    const HandTables& t = hand_;
    auto add = [&row](int column, std::int64_t n) { row[column] += static_cast<int>(n); };
    for (int g = 0; g < 4; ++g) {
        add(fiveOfAKindColumn(g, byGroup), t.fivesOfGroup[g]);
        add(fourOfAKindColumn(g, byGroup), t.quadsOfGroup[g]);
    }
    // The square of the sum counts each pair of two different ranks twice, plus each rank with
    // itself once.
    add(kFullHouse, (t.pairSum * t.pairSum - t.pairSquares) / 2);
    // A pair of rank a and two odd cards of two other ranks, over every a:
    // the sum of C(left a, 2) * (e2 - left a * (stock - left a)).
    add(kThreeOfAKind, t.odd2 * t.pairSum - t.stock * t.pairLeft + t.pairLeft2);

    std::int64_t straights = 0, royal = 0, straightFlush = 0, suited = 0;
    for (const StraightSet& set : kStraightSets.set) {
        // One card of each of the set's ranks in any suits; the suited draws are taken out again
        // below.
        straights += t.left[set.ranks[0]] * t.left[set.ranks[1]] * t.left[set.ranks[2]] * t.left[set.ranks[3]];
        int suits = 0;  // the suits that still hold all four cards
        for (int s = 1; s <= 4; ++s)
            suits += (set.mask & ~t.suitRanks[s]) == 0;
        (set.royal ? royal : straightFlush) += suits;
    }
    for (int s = 1; s <= 4; ++s)
        suited += C(t.suitLeft[s], 4);
    add(kRoyalFlush, royal);
    add(kStraightFlush, straightFlush);
    // Four suited cards that form a straight set were already counted as a royal or straight
    // flush.
    add(kFlush, suited - royal - straightFlush);
    add(kStraight, straights - royal - straightFlush);
}

void JokerCounter::countRow(const HoldContext& ctx, const EngineAccess& engine)
{
    // Every key fits in 40 bits and so differs from the all-ones start value of handKey_, so the
    // first call always prepares the tables.
    if (const std::uint64_t key = handKey(engine); key != handKey_) {
        prepareHand(engine);
        handKey_ = key;
    }
    auto& row = engine.jokerCounts[ctx.row];
    const bool byGroup = engine.fourOfAKindByGroup;
    if (ctx.held == 0) {
        countNothingHeld(row, byGroup);
        return;
    }

    const HandTables& t = hand_;
    const std::int64_t* left = t.left;
    auto add = [&row](int column, std::int64_t n) { row[column] += static_cast<int>(n); };

    // The held naturals: how many of each rank, their distinct ranks and the
    // suit they share (0 when they do not).
    int count[14] = {};
    int ranks[4];
    int distinct = 0;
    RankMask heldRanks = 0;
    // heldSuit falls to 0 at the first held card of another suit.
    int heldSuit = engine.suit[ctx.positions[0]];
    for (int i = 0; i < ctx.held; ++i) {
        const int p = ctx.positions[i];
        const int r = engine.rank[p];
        if (count[r]++ == 0)
            ranks[distinct++] = r;
        heldRanks = static_cast<RankMask>(heldRanks | rankBit(r));
        if (engine.suit[p] != heldSuit)
            heldSuit = 0;
    }

    // One held rank r held c times, with 4 - c more naturals to come; e.g. a held pair with 3 of r
    // left gives C(3, 2) = 3 five of a kinds.
    if (distinct == 1) {
        const int r = ranks[0], c = count[r], g = rankGroup(r);
        const std::int64_t n = left[r], others = t.stock - n;
        add(fiveOfAKindColumn(g, byGroup), C(n, 4 - c));
        if (c <= 3)
            add(fourOfAKindColumn(g, byGroup), C(n, 3 - c) * others);
        if (c == 1)  // the held card is the fifth card of another rank's four
            for (int q = 0; q < 4; ++q)
                add(fourOfAKindColumn(q, byGroup), t.tripsOfGroup[q] - (q == g ? t.trips[r] : 0));
        if (c <= 2) {
            add(kFullHouse, C(n, 2 - c) * (t.pairSum - t.pairs[r]));
            // Two odd cards of two ranks other than r: e2 minus the n * others pairs that include
            // r.
            add(kThreeOfAKind, C(n, 2 - c) * (t.odd2 - n * others));  // the pair is of rank r
        }
        // This is the sum over ranks b other than r of C(left b, 2) * (others - left b), taken
        // from the cached sums with rank r's terms removed.
        if (c == 1)  // a pair of another rank and one more odd card
            add(kThreeOfAKind, others * (t.pairSum - t.pairs[r]) - (t.pairLeft - t.pairs[r] * n));
    } else if (distinct == 2) {
        // Each pass makes one held rank the three or the pair and the other the kicker, so both
        // roles are counted.
        for (int pass = 0; pass < 2; ++pass) {
            const int a = ranks[pass], b = ranks[1 - pass];
            const int ca = count[a], cb = count[b];
            if (ca <= 3 && cb <= 1)
                add(fourOfAKindColumn(rankGroup(a), byGroup), C(left[a], 3 - ca) * C(left[b], 1 - cb));
            if (ca <= 2 && cb == 1)
                add(kThreeOfAKind, C(left[a], 2 - ca) * (t.stock - left[a] - left[b]));
        }
        const int x = ranks[0], y = ranks[1];
        if (count[x] <= 2 && count[y] <= 2)
            add(kFullHouse, C(left[x], 2 - count[x]) * C(left[y], 2 - count[y]));
        // Two single held ranks plus a drawn pair of a third rank.
        if (count[x] == 1 && count[y] == 1)
            add(kThreeOfAKind, t.pairSum - t.pairs[x] - t.pairs[y]);
    } else if (distinct == 3) {
        // Rotating i makes each held rank in turn the paired one.
        for (int i = 0; i < 3; ++i) {
            const int a = ranks[i], b = ranks[(i + 1) % 3], c = ranks[(i + 2) % 3];
            if (count[a] <= 2 && count[b] == 1 && count[c] == 1)
                add(kThreeOfAKind, C(left[a], 2 - count[a]));
        }
    }
    if (distinct != ctx.held)
        return;  // a held pair rules out straights and flushes

    // Four different ranks: the straight sets that keep every held rank.
    std::uint64_t sets = kAllSets;
    // A held rank's card is fixed, so it counts 1; a rank still to be drawn counts its cards left.
    std::int64_t factor[14];
    for (int r = 1; r <= 13; ++r)
        factor[r] = left[r];
    for (int i = 0; i < distinct; ++i) {
        sets &= kStraightSets.holding[ranks[i]];
        factor[ranks[i]] = 1;
    }
    // The held ranks are added back so that a set containing them can still pass the all-in-suit
    // test.
    const RankMask heldSuitLeft = heldSuit ? static_cast<RankMask>(t.suitRanks[heldSuit] | heldRanks) : 0;
    std::int64_t straights = 0, royal = 0, straightFlush = 0;
    for (; sets; sets &= sets - 1) {
        const StraightSet& set = kStraightSets.set[std::countr_zero(sets)];
        // E.g. holding 5, 6 and 7 keeps 4-5-6-7, 5-6-7-8, 3-5-6-7 and 5-6-7-9; with four each of
        // 3, 4, 8 and 9 left, that gives 16 straights.
        straights += factor[set.ranks[0]] * factor[set.ranks[1]] * factor[set.ranks[2]] * factor[set.ranks[3]];
        if (heldSuit && (set.mask & ~heldSuitLeft) == 0)
            ++(set.royal ? royal : straightFlush);
    }
    if (heldSuit) {
        add(kRoyalFlush, royal);
        add(kStraightFlush, straightFlush);
        // Every draw of ctx.draw cards from the held suit's stock is a flush unless it completes a
        // straight set.
        add(kFlush, C(t.suitLeft[heldSuit], ctx.draw) - royal - straightFlush);
    }
    add(kStraight, straights - royal - straightFlush);
}

}  // namespace engine::joker
