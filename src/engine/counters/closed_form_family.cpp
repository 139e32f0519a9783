#include "engine/counters/closed_form_family.h"

#include "engine/engine_state.h"

#include <bit>

namespace engine::counters {

namespace {

// C(n, k) for n up to 13 and k up to 5, with C(n, 0) = 1 and 0 for k > n.
struct Binomials {
    std::int64_t c[14][6]{};
    constexpr Binomials()
    {
        for (int n = 0; n <= 13; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr Binomials kBinom;

constexpr std::int64_t C(std::int64_t n, int k) { return kBinom.c[n][k]; }

constexpr std::uint32_t rankBit(int rank) { return 1u << rank; }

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

// Sum over terms a_k * s^k of the odd-card count with one more rank (of
// stock s) left out, summed over a set of ranks whose power sums are p:
// the coefficient of x^j in E(x) / (1 + s x), which is
// e_j - s e_(j-1) + s^2 e_(j-2) - ...
std::int64_t oddCardsWithout(const std::int64_t* e, const std::int64_t* p, int j)
{
    std::int64_t sum = 0, sign = 1;
    for (int k = 0; k <= j; ++k, sign = -sign) sum += sign * e[j - k] * p[k];
    return sum;
}

}  // namespace

void ClosedFormFamily::refreshRouting()
{
    const std::uint64_t key = routingKey(family_);
    if (key == routingKey_ && routingKey_ != 0) return;
    routing_ = buildRouting(family_);
    routingKey_ = key;
    handReady_ = false;

    int n = 0;
    pairColumn_ = kNoColumn;
    for (int r = 1; r <= 13; ++r)
        if (routing_.pair[r] != kNoColumn) {
            payingPairs_[n++] = static_cast<std::int8_t>(r);
            pairColumn_ = routing_.pair[r];
        }
    payingPairs_[n] = 0;

    int slots = 0;
    for (auto& column : tripColumn_) column = kNoColumn;
    for (int t = 1; t <= 13; ++t) {
        int slot = 0;
        while (slot < slots && tripColumn_[slot] != routing_.trips[t]) ++slot;
        if (slot == slots) tripColumn_[slots++] = routing_.trips[t];
        tripSlot_[t] = static_cast<std::int8_t>(slot);
    }

    for (int a = 1; a <= 13; ++a)
        for (int b = 1; b <= 13; ++b)
            twoPairSlot_[a][b] = (a != b && routing_.twoPair[a][b] == twoPairColumn_[1]) ? 1 : 0;
}

void ClosedFormFamily::prepareHand()
{
    using namespace Module_Count;
    std::array<int, 10> fingerprint;
    for (int p = 1; p <= 5; ++p) {
        fingerprint[2 * p - 2] = D[p];
        fingerprint[2 * p - 1] = E[p];
    }
    if (handReady_ && fingerprint == hand_.fingerprint) return;

    HandTables& t = hand_;
    t = HandTables{};
    t.fingerprint = fingerprint;
    for (int r = 1; r <= 13; ++r) t.stock[r] = 4;
    for (int p = 1; p <= 5; ++p) {
        const int s = E[p];
        if (s < 1 || s > 4) continue;  // a dealt joker is no natural card
        --t.stock[D[p]];
        t.dealtOfSuit[s] |= rankBit(D[p]);
    }
    std::int64_t* e = t.oddSums;
    e[0] = 1;
    for (int r = 1; r <= 13; ++r) {
        const std::int64_t s = t.stock[r];
        e[3] += s * e[2];
        e[2] += s * e[1];
        e[1] += s;
        t.c2[r] = C(s, 2);
        t.c3[r] = C(s, 3);
        t.c4[r] = C(s, 4);
        std::int64_t power = 1;
        for (int k = 0; k < 4; ++k, power *= s) {
            if (routing_.pair[r] != kNoColumn) t.pairPowers[k] += t.c2[r] * power;
            if (k < 3) t.tripPowers[tripSlot_[r]][k] += t.c3[r] * power;
        }
    }
    for (int w = 1; w <= 10; ++w) {
        std::int64_t n = 1;
        for (int r : kWindows.ranks[w]) n *= t.stock[r];
        t.windowProduct[w] = n;
    }
    for (int a = 1; a <= 13; ++a)
        for (int b = 1; b <= 13; ++b) {
            if (a == b) continue;
            const int slot = twoPairSlot_[a][b];
            t.partners[a][slot] += t.c2[b];
            t.partnersStock[a][slot] += t.c2[b] * t.stock[b];
            if (a < b) {
                const std::int64_t n = t.c2[a] * t.c2[b];
                t.twoPairs[slot] += n;
                t.twoPairsStock[slot] += n * (t.stock[a] + t.stock[b]);
                t.twoPairsWith[a][slot] += n;
                t.twoPairsWith[b][slot] += n;
            }
        }
    handReady_ = true;
}

void ClosedFormFamily::countRow(const HoldContext& ctx)
{
    using namespace Module_Count;
    if (ctx.joker) return;  // draws that bring a joker belong to the one-joker family
    if (ctx.row == 0 || routingKey_ == 0) refreshRouting();
    prepareHand();
    const ColumnRouting& rt = routing_;
    const HandTables& t = hand_;
    const std::int64_t* stock = t.stock;
    auto& row = C_Count[ctx.row];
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
        if (held[r]++ == 0) ranks[distinct++] = r;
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
        if (held[g] == 2 && rt.pair[g] != kNoColumn && others <= 3) add(rt.pair[g], e[3 - others]);
        if (held[g] <= 3 && others <= 2) add(rt.trips[g], C(stock[g], 3 - held[g]) * e[2 - others]);
    } else if (multiCount == 0) {
        for (int i = 0; i < distinct; ++i) {
            const int r = ranks[i];
            if (rt.pair[r] != kNoColumn && distinct <= 4) add(rt.pair[r], stock[r] * e[4 - distinct]);
            if (distinct <= 3) add(rt.trips[r], t.c2[r] * e[3 - distinct]);
        }
        if (distinct <= 3 && pairColumn_ != kNoColumn) {
            // Both cards of the pair drawn, of a rank not held.
            std::int64_t powers[4] = {t.pairPowers[0], t.pairPowers[1], t.pairPowers[2], t.pairPowers[3]};
            for (int i = 0; i < distinct; ++i) {
                const int r = ranks[i];
                if (rt.pair[r] == kNoColumn) continue;
                std::int64_t term = t.c2[r];
                for (int k = 0; k < 4; ++k, term *= stock[r]) powers[k] -= term;
            }
            add(pairColumn_, oddCardsWithout(e, powers, 3 - distinct));
        }
        if (distinct <= 2) {
            // All three cards drawn, of a rank not held.
            std::int64_t powers[kTripSlots][3];
            for (int slot = 0; slot < kTripSlots; ++slot)
                for (int k = 0; k < 3; ++k) powers[slot][k] = t.tripPowers[slot][k];
            for (int i = 0; i < distinct; ++i) {
                const int r = ranks[i];
                std::int64_t term = t.c3[r];
                for (int k = 0; k < 3; ++k, term *= stock[r]) powers[tripSlot_[r]][k] -= term;
            }
            for (int slot = 0; slot < kTripSlots && tripColumn_[slot] != kNoColumn; ++slot)
                add(tripColumn_[slot], oddCardsWithout(e, powers[slot], 2 - distinct));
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
            for (int slot = 0; slot < 2; ++slot) add(twoPairColumn_[slot], t.twoPairs[slot] - t.twoPairsWith[r][slot]);
    } else if (distinct == 2) {
        const int r1 = ranks[0], r2 = ranks[1];
        if (held[r1] <= 2 && held[r2] <= 2) twoPair(r1, r2, e[1]);
        for (int pass = 0; pass < 2; ++pass) {
            const int pairRank = pass ? r2 : r1, odd = pass ? r1 : r2;
            if (held[odd] != 1 || held[pairRank] > 2) continue;
            const std::int64_t ways = C(stock[pairRank], 2 - held[pairRank]);
            for (int slot = 0; slot < 2; ++slot) {
                std::int64_t partners = t.partners[pairRank][slot];
                if (twoPairSlot_[pairRank][odd] == slot) partners -= t.c2[odd];
                add(twoPairColumn_[slot], ways * partners);
            }
        }
    } else if (distinct == 3) {
        for (int i = 0; i < 3; ++i) {
            const int odd = ranks[i], a = ranks[(i + 1) % 3], b = ranks[(i + 2) % 3];
            if (held[odd] == 1 && held[a] <= 2 && held[b] <= 2) twoPair(a, b, 1);
        }
    }

    // Full house and four of a kind: two group ranks covering every held rank.
    auto quads = [&](int q, int k, std::int64_t n) {
        if (!n) return;
        const auto& columns = rt.quads[q][k];
        add(columns[0], n);
        if (columns[1] != kNoColumn) add(columns[1], n);
    };
    if (distinct == 0) {
        for (int x = 1; x <= 13; ++x) {
            if (!t.c3[x]) continue;  // neither three nor four of rank x can be drawn
            for (int y = 1; y <= 13; ++y) {
                if (x == y) continue;
                if (const std::int64_t n = t.c3[x] * t.c2[y]) add(rt.fullHouse[x][y], n);
                if (t.c4[x]) quads(x, y, stock[y]);
            }
        }
    } else if (distinct == 1) {
        const int r = ranks[0], h = held[r];
        const std::int64_t fullHouseBig = h <= 3 ? C(stock[r], 3 - h) : 0;
        const std::int64_t fullHouseSmall = h <= 2 ? C(stock[r], 2 - h) : 0;
        const std::int64_t quadsBig = C(stock[r], 4 - h);
        for (int y = 1; y <= 13; ++y) {
            if (y == r) continue;
            if (const std::int64_t n = fullHouseBig * t.c2[y]) add(rt.fullHouse[r][y], n);
            if (const std::int64_t n = fullHouseSmall * t.c3[y]) add(rt.fullHouse[y][r], n);
            quads(r, y, quadsBig * stock[y]);
            if (h == 1) quads(y, r, t.c4[y]);
        }
    } else if (distinct == 2) {
        for (int pass = 0; pass < 2; ++pass) {
            const int big = ranks[pass], small = ranks[1 - pass];
            if (held[big] <= 3 && held[small] <= 2) {
                if (const std::int64_t n = C(stock[big], 3 - held[big]) * C(stock[small], 2 - held[small]))
                    add(rt.fullHouse[big][small], n);
            }
            if (held[small] <= 1) quads(big, small, C(stock[big], 4 - held[big]) * C(stock[small], 1 - held[small]));
        }
    }

    // Five different ranks: straights, flushes and straight flushes.
    if (multiCount == 0) {
        std::uint32_t open = kAllWindows;  // windows that keep every held rank
        for (int i = 0; i < distinct; ++i) open &= kWindows.with[ranks[i]];
        std::int64_t straights = 0;
        if (distinct == 0) {
            for (int w = 1; w <= 10; ++w) straights += t.windowProduct[w];
        } else {
            for (std::uint32_t bits = open; bits; bits &= bits - 1) {
                const int w = std::countr_zero(bits);
                std::int64_t n = 1;
                for (int r : kWindows.ranks[w])
                    if (!held[r]) n *= stock[r];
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
                    if (thrown & kWindows.mask[w]) continue;
                    add(rt.straightFlush[w], 1);
                    ++inSuit;
                }
                add(rt.flush, C(13 - std::popcount(t.dealtOfSuit[s]), ctx.draw) - inSuit);
                straightFlushes += inSuit;
            }
        }
        add(rt.straight, straights - straightFlushes);
    }
}

}  // namespace engine::counters
