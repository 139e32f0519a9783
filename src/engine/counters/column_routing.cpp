/*
 * Builds the table that tells the closed-form counter which hand column each rank pattern of a
 * final hand lands in, from the engine's model flags, its qualifiedquads ranks and the counter
 * family. It also builds a numeric key of those same inputs. ClosedFormFamily rebuilds the routing
 * only when the key changes, so any input buildRouting reads must also be folded into routingKey.
 * Quads and full-house cells are indexed by group rank then second rank, two pair by its two
 * ranks, trips and lone pairs by rank, and straight flushes by window.
 */
#include "engine/counters/column_routing.h"

namespace engine::counters {

namespace {

using Module_Count::ModelFlags;

bool isJackToAce(int rank) { return rank == 1 || rank >= 11; }
bool isTwoToFour(int rank) { return rank >= 2 && rank <= 4; }
bool isFiveToTen(int rank) { return rank >= 5 && rank <= 10; }

// The rank-group column of a four of a kind, with the kicker splits of the
// bonus-quads models (the base models set none of the kicker flags).
std::int8_t bonusQuadsColumn(const ModelFlags& f, int q, int k)
{
    if (q == 1) {
        std::int8_t column = 11;
        if (f.F_HighKicker && k >= 11)
            column = 17;
        if (f.F_LowKicker && isTwoToFour(k))
            column = 15;
        return column;
    }
    if (isTwoToFour(q)) {
        // The tests run in order and the last match wins: fours of threes with an ace kicker under
        // both the low and ace kicker flags first get 16, then 20. Here the low-kicker range k <=
        // 4 takes in the ace.
        std::int8_t column = 12;
        if (f.F_LowKicker && k <= 4)
            column = 16;
        if (f.F_AceKicker && k == 1)
            column = 20;
        if (f.F_QuadsDetail && k >= 11)
            column = 29;
        return column;
    }
    if (isFiveToTen(q)) {
        std::int8_t column = 13;
        if (f.F_AceKicker && k == 1)
            column = 21;
        if (f.F_AceKicker && f.F_LowKicker && isTwoToFour(k))
            column = 23;
        if (f.F_AceKicker && f.F_HighKicker && k >= 11)
            column = 24;
        return column;
    }
    std::int8_t column = 14;
    if (f.F_HighKicker && isJackToAce(k))
        column = 18;
    if (f.F_AceKicker && k == 1)
        column = 22;
    if (f.F_QuadsDetail && isTwoToFour(k))
        column = 30;
    return column;
}

std::int8_t rankGroupTripsColumn(const ModelFlags& f, int t)
{
    // Without ranked trips every rank shares column 7; with it, fives to tens keep 7 and the other
    // three rank groups get their own columns.
    if (!f.F_Ranked3K)
        return 7;
    if (t == 1)
        return 25;
    if (isTwoToFour(t))
        return 26;
    if (isFiveToTen(t))
        return 7;
    return 28;
}

// With the kings-or-better flag only aces and kings pay.
bool jacksOrBetterPair(const ModelFlags& f, int p) { return f.F_KingsorBetter ? (p == 1 || p == 13) : isJackToAce(p); }

}  // namespace

ColumnRouting buildRouting(const Module_Count::Engine& e, Family family)
{
    const ModelFlags& f = e;
    const auto& qualifiedquads = e.qualifiedquads;
    ColumnRouting r;
    const int X = qualifiedquads[1], Y = qualifiedquads[2], Z = qualifiedquads[3];
    const bool qualified = family == Family::QualifiedQuads || family == Family::NinesAndSixes;
    auto isXorY = [&](int rank) { return rank == X || rank == Y; };

    for (int q = 1; q <= 13; ++q) {
        for (int k = 1; k <= 13; ++k) {
            r.quads[q][k] = {kNoColumn, kNoColumn};
            r.fullHouse[q][k] = kNoColumn;
            r.twoPair[q][k] = kNoColumn;
            // Equal ranks stay kNoColumn, because a group rank never pairs with itself.
            if (q == k)
                continue;
            if (qualified) {
                std::int8_t column = 3;
                if (f.F_BonusQuads) {
                    if (isXorY(q))
                        column = (f.F_HighKicker && isXorY(k)) ? 17 : 11;
                    else if (q == Z)
                        column = 12;
                }
                r.quads[q][k] = {column, kNoColumn};
                // The full house takes column 15 only when both the trips rank and the pair rank
                // are X or Y.
                r.fullHouse[q][k] = (isXorY(q) && isXorY(k)) ? 15 : 4;
            } else {
                // Every four of a kind is also kept in column 3.
                r.quads[q][k] = {3, f.F_BonusQuads ? bonusQuadsColumn(f, q, k) : kNoColumn};
                r.fullHouse[q][k] = 4;
            }
            bool splitTwoPair = false;
            if (f.F_2PwJB) {
                splitTwoPair = family == Family::NinesAndSixes ? ((q == 6 && k == 9) || (q == 9 && k == 6))
                                                               : (isJackToAce(q) || isJackToAce(k));
            }
            r.twoPair[q][k] = splitTwoPair ? 27 : 8;
        }
    }

    for (int t = 1; t <= 13; ++t) {
        // Nines-and-sixes with ranked trips routes by the qualified ranks X, Y and Z instead of by
        // rank group.
        if (family == Family::NinesAndSixes && f.F_Ranked3K)
            r.trips[t] = t == X ? 25 : t == Y ? 26 : t == Z ? 28 : 7;
        else
            r.trips[t] = rankGroupTripsColumn(f, t);

        bool pays;
        // Qualified families without the jacks-or-better flag pay a lone pair only for ranks X and
        // Y.
        if (qualified && !f.F_JacksorBetter)
            pays = isXorY(t);
        else
            pays = jacksOrBetterPair(f, t);
        r.pair[t] = pays ? 9 : kNoColumn;
    }

    for (int w = 1; w <= 9; ++w) {
        bool own = false;
        // Window w starts at rank w, so nines-and-sixes gives column 19 to the five-to-nine and
        // six-to-ten windows, the others to ace-to-five.
        if (f.F_WheelSF)
            own = family == Family::NinesAndSixes ? (w == 5 || w == 6) : (w == 1);
        r.straightFlush[w] = own ? 19 : 2;
    }
    r.straightFlush[10] = 1;
    // Windows are numbered 1..10, so slot 0 is never used.
    r.straightFlush[0] = kNoColumn;
    r.flush = 5;
    r.straight = 6;
    return r;
}

std::uint64_t routingKey(const Module_Count::Engine& e, Family family)
{
    const ModelFlags& f = e;
    const auto& qualifiedquads = e.qualifiedquads;
    const bool flags[] = {f.F_JacksorBetter, f.F_KingsorBetter, f.F_BonusQuads, f.F_HighKicker,  f.F_LowKicker,
                          f.F_AceKicker,     f.F_WheelSF,       f.F_Ranked3K,   f.F_QuadsDetail, f.F_2PwJB};
    // Starting from family + 1 keeps every key nonzero, and the counter treats 0 as routing not
    // yet built.
    std::uint64_t key = static_cast<std::uint64_t>(family) + 1;
    for (bool f : flags)
        key = key * 2 + (f ? 1 : 0);
    for (int i = 1; i <= 3; ++i)
        key = key * 16 + static_cast<std::uint64_t>(qualifiedquads[i] & 15);
    return key;
}

}  // namespace engine::counters
