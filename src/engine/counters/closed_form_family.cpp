#include "engine/counters/closed_form_family.h"

#include "engine/detail/binomials.h"
#include "engine/engine_state.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstring>

namespace engine::counters {

namespace {

// C(n, k) for the stock counts (n up to 13, k up to 5), from a table of
// their own: a row of eight entries makes a lookup a shift and an add.
constexpr auto kSmallBinomial = [] {
    std::array<std::array<std::int32_t, 8>, 14> c{};
    for (int n = 0; n < 14; ++n)
        for (int k = 0; k <= 5; ++k)
            c[n][k] = static_cast<std::int32_t>(detail::kBinomial[n][k]);
    return c;
}();
constexpr std::int64_t C(std::int64_t n, int k) { return kSmallBinomial[n][k]; }

constexpr std::uint32_t rankBit(int rank) { return 1u << rank; }

int rankGroup(int rank) { return rank == 1 ? 0 : rank <= 4 ? 1 : rank <= 10 ? 2 : 3; }

// The ten straight windows: 1..9 by lowest rank (the ace low), 10 the
// ten-to-ace window.
struct Windows {
    int ranks[11][5]{};
    std::uint32_t mask[11]{};
    std::uint32_t with[14]{};  // the windows holding each rank, as bits
    constexpr Windows()
    {
        for (int w = 1; w <= 10; ++w) {
            for (int i = 0; i < 5; ++i) {
                const int r = (w == 10 && i == 4) ? 1 : w + i;
                ranks[w][i] = r;
                mask[w] |= 1u << r;
                with[r] |= 1u << w;
            }
        }
    }
};
constexpr Windows kWindows;
constexpr std::uint32_t kAllWindows = 0x7FEu;  // bits 1..10

// The number of ways to draw the odd cards of j different ranks, none held
// and none of the pattern's own rank, summed over the pattern ranks with
// weights c: with e the odd-card sums of the ranks not held and p[k] the sum
// of c * stock^k over the pattern ranks, each rank's share is the x^j
// coefficient of E(x) / (1 + stock x), e_j - stock e_(j-1) + stock^2 e_(j-2) ...
std::int64_t oddCardsWithout(const std::int64_t* e, const std::int64_t* p, int j)
{
    std::int64_t sum = 0, sign = 1;
    for (int k = 0; k <= j; ++k, sign = -sign)
        sum += sign * e[j - k] * p[k];
    return sum;
}

}  // namespace

int ClosedFormFamily::maskIndex(std::uint16_t mask)
{
    for (int i = 0; i < maskCount_; ++i)
        if (masks_[i] == mask)
            return i;
    assert(maskCount_ < kMaxMasks);
    masks_[maskCount_] = mask;
    return maskCount_++;
}

ClosedFormFamily::ClassList ClosedFormFamily::classesOf(int a, bool transposed, bool quads)
{
    struct Draft {
        std::int8_t columns[2];
        std::uint16_t mask;
    } drafts[13];
    int n = 0;
    for (int b = 1; b <= 13; ++b) {
        if (b == a)
            continue;
        const int x = transposed ? b : a, y = transposed ? a : b;
        std::int8_t columns[2] = {kNoColumn, kNoColumn};
        if (quads) {
            columns[0] = routing_.quads[x][y][0];
            columns[1] = routing_.quads[x][y][1];
        } else {
            columns[0] = routing_.fullHouse[x][y];
        }
        int i = 0;
        while (i < n && !(drafts[i].columns[0] == columns[0] && drafts[i].columns[1] == columns[1]))
            ++i;
        if (i == n)
            drafts[n++] = {{columns[0], columns[1]}, 0};
        drafts[i].mask |= static_cast<std::uint16_t>(rankBit(b));
    }
    // Rank a itself is left out by subtraction, so it may join a class: the
    // one of its own rank group, which keeps the masks shared between ranks.
    int home = 0;
    for (int i = 0; i < n; ++i)
        for (int b = 1; b <= 13; ++b)
            if ((drafts[i].mask & rankBit(b)) && rankGroup(b) == rankGroup(a))
                home = i;
    if (n)
        drafts[home].mask |= static_cast<std::uint16_t>(rankBit(a));

    ClassList list;
    assert(n <= kMaxClasses);
    for (int i = 0; i < n; ++i) {
        list.of[i].columns[0] = drafts[i].columns[0];
        list.of[i].columns[1] = drafts[i].columns[1];
        list.of[i].mask = static_cast<std::uint8_t>(maskIndex(drafts[i].mask));
    }
    list.count = n;
    return list;
}

void ClosedFormFamily::refreshRouting(const Module_Count::Engine& e)
{
    const std::uint64_t key = routingKey(e, family_);
    if (key == routingKey_ && routingKey_ != 0)
        return;
    routing_ = buildRouting(e, family_);
    routingKey_ = key;

    pairColumn_ = kNoColumn;
    for (int r = 1; r <= 13; ++r) {
        pays_[r] = routing_.pair[r] != kNoColumn;
        if (pays_[r])
            pairColumn_ = routing_.pair[r];
    }

    tripSlots_ = 0;
    for (auto& column : tripColumn_)
        column = kNoColumn;
    for (int t = 1; t <= 13; ++t) {
        int slot = 0;
        while (slot < tripSlots_ && tripColumn_[slot] != routing_.trips[t])
            ++slot;
        if (slot == tripSlots_)
            tripColumn_[tripSlots_++] = routing_.trips[t];
        tripSlot_[t] = static_cast<std::int8_t>(slot);
    }

    // Two pair lands in one of its two columns when both of its ranks lie in
    // a set of ranks, and in the other one otherwise: with a split by high
    // pair the low ranks keep the plain column, with sixes and nines apart
    // those two ranks take the second one, and without a split every rank
    // keeps the plain column. Find the set and its column.
    auto slotOf = [&](int a, int b) { return routing_.twoPair[a][b] == twoPairColumn_[1] ? 1 : 0; };
    bool shaped = false;
    for (int inside = 0; inside < 2 && !shaped; ++inside) {
        for (int a = 1; a <= 13; ++a) {
            twoPairInside_[a] = false;
            for (int b = 1; b <= 13; ++b)
                if (b != a && slotOf(a, b) == inside)
                    twoPairInside_[a] = true;
        }
        shaped = true;
        for (int a = 1; a <= 13; ++a)
            for (int b = 1; b <= 13; ++b)
                if (a != b && slotOf(a, b) != (twoPairInside_[a] && twoPairInside_[b] ? inside : 1 - inside))
                    shaped = false;
        twoPairInsideSlot_ = inside;
    }
    assert(shaped && "the column routing gives two pair a column by a set of ranks");

    maskCount_ = 0;
    for (int a = 1; a <= 13; ++a) {
        fullHouseByTrips_[a] = classesOf(a, false, false);
        fullHouseByPair_[a] = classesOf(a, true, false);
        quadsByRank_[a] = classesOf(a, false, true);
        quadsByKicker_[a] = classesOf(a, true, true);
    }
}

void ClosedFormFamily::prepareTwoPairs(HandTables& t) const
{
    const std::int64_t* c2 = t.weight[kPairs];
    const std::int64_t* stock = t.weight[kStock];
    const int in = twoPairInsideSlot_, out = 1 - in;
    std::int64_t all = 0, inside = 0, allStock = 0, insideStock = 0, allSquares = 0, insideSquares = 0;
    for (int r = 1; r <= 13; ++r) {
        all += c2[r];
        allStock += c2[r] * stock[r];
        allSquares += c2[r] * c2[r];
        if (twoPairInside_[r]) {
            inside += c2[r];
            insideStock += c2[r] * stock[r];
            insideSquares += c2[r] * c2[r];
        }
    }
    std::int64_t allPairsStock = 0, insidePairsStock = 0;
    for (int r = 1; r <= 13; ++r) {
        const std::int64_t c = c2[r], cs = c2[r] * stock[r];
        allPairsStock += cs * (all - c);
        if (twoPairInside_[r]) {
            insidePairsStock += cs * (inside - c);
            t.partners[r][in] = inside - c;
            t.partners[r][out] = all - inside;
            t.partnersStock[r][in] = insideStock - cs;
            t.partnersStock[r][out] = allStock - insideStock;
        } else {
            t.partners[r][out] = all - c;
            t.partnersStock[r][out] = allStock - cs;
        }
        t.twoPairsWith[r][0] = c * t.partners[r][0];
        t.twoPairsWith[r][1] = c * t.partners[r][1];
    }
    const std::int64_t allPairs = (all * all - allSquares) / 2;
    const std::int64_t insidePairs = (inside * inside - insideSquares) / 2;
    t.twoPairs[in] = insidePairs;
    t.twoPairs[out] = allPairs - insidePairs;
    t.twoPairsStock[in] = insidePairsStock;
    t.twoPairsStock[out] = allPairsStock - insidePairsStock;
}

void ClosedFormFamily::prepareHand(const Module_Count::Engine& engine)
{
    const auto& D = engine.D;
    const auto& E = engine.E;
    HandTables& t = hand_;
    // Only the sums need clearing; every other table is written whole below.
    auto clear = [](auto& table) { std::memset(&table, 0, sizeof table); };
    clear(t.dealtOfSuit);
    clear(t.oddSums);
    clear(t.straightsWith);
    clear(t.pairPowers);
    clear(t.tripPowers);
    clear(t.twoPairs);
    clear(t.twoPairsStock);
    clear(t.twoPairsWith);
    clear(t.partners);
    clear(t.partnersStock);
    std::int64_t* stock = t.weight[kStock];
    for (int r = 1; r <= 13; ++r)
        stock[r] = 4;
    for (int p = 1; p <= 5; ++p) {
        const int s = E[p];
        if (s < 1 || s > 4)
            continue;  // a dealt joker is no natural card
        --stock[D[p]];
        t.dealtOfSuit[s] |= rankBit(D[p]);
    }
    for (int s = 1; s <= 4; ++s)
        t.stockOfSuit[s] = 13 - std::popcount(t.dealtOfSuit[s]);
    std::int64_t* e = t.oddSums;
    e[0] = 1;
    for (int r = 1; r <= 13; ++r) {
        const std::int64_t s = stock[r];
        e[3] += s * e[2];
        e[2] += s * e[1];
        e[1] += s;
        t.weight[kPairs][r] = C(s, 2);
        t.weight[kTrips][r] = C(s, 3);
        t.weight[kQuads][r] = C(s, 4);
        std::int64_t power = 1;
        for (int k = 0; k < 4; ++k, power *= s) {
            if (pays_[r])
                t.pairPowers[k] += t.weight[kPairs][r] * power;
            if (k < 3)
                t.tripPowers[tripSlot_[r]][k] += t.weight[kTrips][r] * power;
        }
    }
    for (int m = 0; m < maskCount_; ++m) {
        for (int w = 0; w < kWeights; ++w)
            t.maskSum[m][w] = 0;
        for (std::uint32_t bits = masks_[m]; bits; bits &= bits - 1) {
            const int r = std::countr_zero(bits);
            for (int w = 0; w < kWeights; ++w)
                t.maskSum[m][w] += t.weight[w][r];
        }
    }
    for (int w = 1; w <= 10; ++w) {
        const int* ranks = kWindows.ranks[w];
        std::int64_t before[6], after[6];  // products of the ranks before and after each place
        before[0] = after[5] = 1;
        for (int i = 0; i < 5; ++i)
            before[i + 1] = before[i] * stock[ranks[i]];
        for (int i = 4; i >= 0; --i)
            after[i] = after[i + 1] * stock[ranks[i]];
        t.windowProduct[w] = before[5];
        for (int i = 0; i < 5; ++i)
            t.straightsWith[ranks[i]] += before[i] * after[i + 1];
    }
    prepareTwoPairs(t);
}

void ClosedFormFamily::addByClass(std::array<int, 31>& row, const ClassList& list, Weight w, std::int64_t factor,
                                  int skip) const
{
    if (!factor)
        return;
    for (int i = 0; i < list.count; ++i) {
        const RankClass& cls = list.of[i];
        std::int64_t sum = hand_.maskSum[cls.mask][w];
        if (masks_[cls.mask] & rankBit(skip))
            sum -= hand_.weight[w][skip];
        const auto n = static_cast<int>(factor * sum);
        row[cls.columns[0]] += n;
        if (cls.columns[1] != kNoColumn)
            row[cls.columns[1]] += n;
    }
}

void ClosedFormFamily::countRow(Module_Count::Engine& engine, const HoldContext& ctx)
{
    if (ctx.joker)
        return;  // draws that bring a joker belong to the one-joker family
    if (ctx.row == 0 || routingKey_ == 0) {
        refreshRouting(engine);
        prepareHand(engine);
    }
    const auto& D = engine.D;
    const auto& E = engine.E;
    const ColumnRouting& rt = routing_;
    const HandTables& t = hand_;
    const std::int64_t* stock = t.weight[kStock];
    const std::int64_t* c2 = t.weight[kPairs];
    const std::int64_t* c3 = t.weight[kTrips];
    const std::int64_t* c4 = t.weight[kQuads];
    auto& row = engine.C_Count[ctx.row];
    auto add = [&row](int column, std::int64_t n) { row[column] += static_cast<int>(n); };

    // The held cards: how many of each rank, their distinct ranks, and the
    // suit they share (0 when they do not).
    int held[14] = {};
    int ranks[4];
    int distinct = 0;
    std::uint32_t heldMask = 0;
    int heldSuit = 0;
    bool suited = true;
    for (int i = 0; i < ctx.held; ++i) {
        const int p = ctx.positions[i];
        const int r = D[p], s = E[p];
        if (held[r]++ == 0)
            ranks[distinct++] = r;
        heldMask |= rankBit(r);
        if (i == 0)
            heldSuit = s;
        else if (s != heldSuit)
            suited = false;
    }
    int multiCount = 0, multiRank = 0;
    for (int i = 0; i < distinct; ++i)
        if (held[ranks[i]] >= 2) {
            ++multiCount;
            multiRank = ranks[i];
        }

    // Ways to draw j odd cards of j different ranks, none of them held.
    std::int64_t e[4] = {t.oddSums[0], t.oddSums[1], t.oddSums[2], t.oddSums[3]};
    for (int i = 0; i < distinct; ++i) {
        const std::int64_t s = stock[ranks[i]];
        e[1] -= s;
        e[2] -= s * e[1];
        e[3] -= s * e[2];
    }

    // One pair and three odd cards; three of a kind and two odd cards.
    if (multiCount == 1) {
        const int g = multiRank;
        const int others = distinct - 1;
        if (held[g] == 2 && pays_[g] && others <= 3)
            add(rt.pair[g], e[3 - others]);
        if (held[g] <= 3 && others <= 2)
            add(rt.trips[g], C(stock[g], 3 - held[g]) * e[2 - others]);
    } else if (multiCount == 0) {
        for (int i = 0; i < distinct; ++i) {
            const int r = ranks[i];
            if (pays_[r] && distinct <= 4)
                add(rt.pair[r], stock[r] * e[4 - distinct]);
            if (distinct <= 3)
                add(rt.trips[r], c2[r] * e[3 - distinct]);
        }
        if (distinct <= 3 && pairColumn_ != kNoColumn) {
            // Both cards of the pair drawn, of a rank not held; only the
            // powers up to the number of odd cards drawn are needed.
            const int odd = 3 - distinct;
            std::int64_t powers[4] = {t.pairPowers[0], t.pairPowers[1], t.pairPowers[2], t.pairPowers[3]};
            for (int i = 0; i < distinct; ++i) {
                const int r = ranks[i];
                if (!pays_[r])
                    continue;
                std::int64_t term = c2[r];
                for (int k = 0; k <= odd; ++k, term *= stock[r])
                    powers[k] -= term;
            }
            add(pairColumn_, oddCardsWithout(e, powers, odd));
        }
        if (distinct <= 2) {
            // All three cards drawn, of a rank not held.
            const int odd = 2 - distinct;
            std::int64_t powers[kTripSlots][3];
            for (int slot = 0; slot < tripSlots_; ++slot)
                for (int k = 0; k <= odd; ++k)
                    powers[slot][k] = t.tripPowers[slot][k];
            for (int i = 0; i < distinct; ++i) {
                const int r = ranks[i];
                std::int64_t term = c3[r];
                for (int k = 0; k <= odd; ++k, term *= stock[r])
                    powers[tripSlot_[r]][k] -= term;
            }
            for (int slot = 0; slot < tripSlots_; ++slot)
                add(tripColumn_[slot], oddCardsWithout(e, powers[slot], odd));
        }
    }

    // Two pair and an odd card.
    auto twoPair = [&](int p1, int p2, std::int64_t odd) {
        add(rt.twoPair[p1][p2], C(stock[p1], 2 - held[p1]) * C(stock[p2], 2 - held[p2]) * odd);
    };
    if (distinct == 0) {
        for (int slot = 0; slot < 2; ++slot)
            add(twoPairColumn_[slot], e[1] * t.twoPairs[slot] - t.twoPairsStock[slot]);
    } else if (distinct == 1) {
        const int r = ranks[0];
        if (held[r] <= 2) {  // a pair of the held rank and one of another rank
            const std::int64_t ways = C(stock[r], 2 - held[r]);
            for (int slot = 0; slot < 2; ++slot)
                add(twoPairColumn_[slot], ways * (e[1] * t.partners[r][slot] - t.partnersStock[r][slot]));
        }
        if (held[r] == 1)  // the held card is the odd card; both pairs drawn
            for (int slot = 0; slot < 2; ++slot)
                add(twoPairColumn_[slot], t.twoPairs[slot] - t.twoPairsWith[r][slot]);
    } else if (distinct == 2) {
        const int r1 = ranks[0], r2 = ranks[1];
        if (multiCount == 0)  // two single cards: one more of each and an odd card
            add(rt.twoPair[r1][r2], stock[r1] * stock[r2] * e[1]);
        else if (held[r1] <= 2 && held[r2] <= 2)
            twoPair(r1, r2, e[1]);
        for (int pass = 0; pass < 2; ++pass) {
            const int pairRank = pass ? r2 : r1, odd = pass ? r1 : r2;
            if (held[odd] != 1 || held[pairRank] > 2)
                continue;
            const std::int64_t ways = multiCount == 0 ? stock[pairRank] : C(stock[pairRank], 2 - held[pairRank]);
            const int oddSlot = rt.twoPair[pairRank][odd] == twoPairColumn_[1] ? 1 : 0;
            for (int slot = 0; slot < 2; ++slot) {
                std::int64_t partners = t.partners[pairRank][slot];
                if (oddSlot == slot)
                    partners -= c2[odd];
                add(twoPairColumn_[slot], ways * partners);
            }
        }
    } else if (distinct == 3) {
        for (int i = 0; i < 3; ++i) {
            const int odd = ranks[i], a = ranks[(i + 1) % 3], b = ranks[(i + 2) % 3];
            if (multiCount == 0)  // three single cards: one pair drawn to each of two
                add(rt.twoPair[a][b], stock[a] * stock[b]);
            else if (held[odd] == 1 && held[a] <= 2 && held[b] <= 2)
                twoPair(a, b, 1);
        }
    }

    // Full house and four of a kind: two group ranks covering every held rank.
    if (distinct == 0) {
        for (int x = 1; x <= 13; ++x) {
            addByClass(row, fullHouseByTrips_[x], kPairs, c3[x], x);
            addByClass(row, quadsByRank_[x], kStock, c4[x], x);
        }
    } else if (distinct == 1) {
        const int r = ranks[0], h = held[r];
        if (h <= 3)
            addByClass(row, fullHouseByTrips_[r], kPairs, C(stock[r], 3 - h), r);
        if (h <= 2)
            addByClass(row, fullHouseByPair_[r], kTrips, C(stock[r], 2 - h), r);
        addByClass(row, quadsByRank_[r], kStock, C(stock[r], 4 - h), r);
        if (h == 1)
            addByClass(row, quadsByKicker_[r], kQuads, 1, r);
    } else if (distinct == 2 && multiCount == 0) {
        // Two single cards: two more of one rank and one of the other make
        // the full house, three more of one rank the four of a kind.
        for (int pass = 0; pass < 2; ++pass) {
            const int big = ranks[pass], small = ranks[1 - pass];
            if (const std::int64_t n = c2[big] * stock[small])
                add(rt.fullHouse[big][small], n);
            if (const std::int64_t n = c3[big]) {
                const auto& columns = rt.quads[big][small];
                add(columns[0], n);
                if (columns[1] != kNoColumn)
                    add(columns[1], n);
            }
        }
    } else if (distinct == 2) {
        for (int pass = 0; pass < 2; ++pass) {
            const int big = ranks[pass], small = ranks[1 - pass];
            if (held[big] <= 3 && held[small] <= 2) {
                if (const std::int64_t n = C(stock[big], 3 - held[big]) * C(stock[small], 2 - held[small]))
                    add(rt.fullHouse[big][small], n);
            }
            if (held[small] <= 1) {
                if (const std::int64_t n = C(stock[big], 4 - held[big]) * C(stock[small], 1 - held[small])) {
                    const auto& columns = rt.quads[big][small];
                    add(columns[0], n);
                    if (columns[1] != kNoColumn)
                        add(columns[1], n);
                }
            }
        }
    }

    // Five different ranks: straights, flushes and straight flushes.
    if (multiCount == 0) {
        std::uint32_t open = kAllWindows;  // windows that keep every held rank
        for (int i = 0; i < distinct; ++i)
            open &= kWindows.with[ranks[i]];
        std::int64_t straights = 0;
        if (distinct == 0) {
            for (int w = 1; w <= 10; ++w)
                straights += t.windowProduct[w];
        } else if (distinct == 1) {
            straights = t.straightsWith[ranks[0]];
        } else {
            for (std::uint32_t bits = open; bits; bits &= bits - 1) {
                const int w = std::countr_zero(bits);
                std::int64_t n = 1;
                for (int r : kWindows.ranks[w])
                    n *= (heldMask & rankBit(r)) ? 1 : stock[r];
                straights += n;
            }
        }
        std::int64_t straightFlushes = 0;
        if (ctx.held == 0 || suited) {
            const int first = ctx.held == 0 ? 1 : heldSuit;
            const int last = ctx.held == 0 ? 4 : heldSuit;
            for (int s = first; s <= last; ++s) {
                const std::uint32_t thrown = t.dealtOfSuit[s] & ~heldMask;
                std::int64_t inSuit = 0;
                for (std::uint32_t bits = open; bits; bits &= bits - 1) {
                    const int w = std::countr_zero(bits);
                    if (thrown & kWindows.mask[w])
                        continue;
                    add(rt.straightFlush[w], 1);
                    ++inSuit;
                }
                add(rt.flush, C(t.stockOfSuit[s], ctx.draw) - inSuit);
                straightFlushes += inSuit;
            }
        }
        add(rt.straight, straights - straightFlushes);
    }
}

}  // namespace engine::counters
