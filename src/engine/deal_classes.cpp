#include "engine/deal_classes.h"

namespace engine {

namespace {

constexpr int kJoker = 53;

// --- one deal of each class -------------------------------------------------

// A deal is described up to suit renaming by the ranks it holds in each
// suit. Taking only deals whose suits come in falling order of those rank
// sets picks exactly one deal per class; the class has one deal per
// distinct ordering of the four rank sets. Calls add(cards, weight) for the
// chosen deal of each class of `size` natural cards, cards ascending.
template <int size, typename Add>
void naturalClasses(Add add)
{
    int c[size];
    auto visit = [&](auto&& self, int i, int from) -> void {
        if (i == size) {
            std::uint32_t ranks[4] = {};
            for (int code : c)
                ranks[(code - 1) / 13] |= 1u << ((code - 1) % 13);
            if (ranks[0] < ranks[1] || ranks[1] < ranks[2] || ranks[2] < ranks[3])
                return;
            std::uint32_t orderings = 24;
            for (int a = 0; a < 4;) {
                int b = a;
                while (b < 4 && ranks[b] == ranks[a])
                    ++b;
                for (int k = 2; k <= b - a; ++k)
                    orderings /= k;
                a = b;
            }
            add(c, orderings);
            return;
        }
        for (c[i] = from; c[i] <= 52 - (size - 1 - i); ++c[i])
            self(self, i + 1, c[i] + 1);
    };
    visit(visit, 0, 1);
}

// --- numbering the class of a deal -------------------------------------------

// Each suit's ranks in a deal as a 13-bit set. Sets of k ranks are numbered
// 0 .. C(13, k) - 1 in the combinatorial number system; the table holds
// k << 11 | number, which orders suits by their cards, then their numbers.
struct RankSetKeys {
    std::array<std::uint16_t, 8192> key{};
    constexpr RankSetKeys()
    {
        for (unsigned m = 0; m < 8192; ++m) {
            unsigned n = 0, k = 0;
            for (unsigned bit = 0; bit < 13; ++bit)
                if (m & (1u << bit))
                    n += binomial(bit, ++k);
            key[m] = static_cast<std::uint16_t>(k << 11 | n);
        }
    }
    static constexpr unsigned binomial(unsigned n, unsigned k)
    {
        if (k > n)
            return 0;
        unsigned long long r = 1;
        for (unsigned i = 1; i <= k; ++i)
            r = r * (n - k + i) / i;
        return static_cast<unsigned>(r);
    }
};
constexpr RankSetKeys kRankSets;

// The number of ranks in each 13-bit set (the build targets processors
// without a population-count instruction).
struct RankCounts {
    std::array<std::uint8_t, 8192> count{};
    constexpr RankCounts()
    {
        for (unsigned m = 1; m < 8192; ++m)
            count[m] = static_cast<std::uint8_t>(count[m >> 1] + (m & 1u));
    }
};
constexpr RankCounts kRankCounts;

// Suit 0..3 and rank 0..12 of each card code; the joker has suit 4.
struct CardCodes {
    std::array<std::uint8_t, 64> suit{};
    std::array<std::uint8_t, 64> rank{};
    constexpr CardCodes()
    {
        for (int code = 0; code < 64; ++code) {
            suit[code] = 5;  // no card
            rank[code] = 0;
        }
        for (int code = 1; code <= 52; ++code) {
            suit[code] = static_cast<std::uint8_t>((code - 1) / 13);
            rank[code] = static_cast<std::uint8_t>((code - 1) % 13);
        }
        suit[kJoker] = 4;
    }
};
constexpr CardCodes kCards;

// Multisets of two, three and four numbers, largest first.
constexpr unsigned pairNumber(unsigned a, unsigned b) { return a * (a + 1) / 2 + b; }
constexpr unsigned tripleNumber(unsigned a, unsigned b, unsigned c)
{
    return a * (a + 1) * (a + 2) / 6 + pairNumber(b, c);
}
constexpr unsigned quadrupleNumber(unsigned a, unsigned b, unsigned c, unsigned d)
{
    return a * (a + 1) * (a + 2) * (a + 3) / 24 + tripleNumber(b, c, d);
}

// The classes of each shape of five cards (cards per suit, most first) come
// one after the other: 5; 4 1; 3 2; 3 1 1; 2 2 1; 2 1 1 1. Their numbers
// fill 0 .. 134,458. The one-joker deck adds the joker with four natural
// cards, shapes 4; 3 1; 2 2; 2 1 1; 1 1 1 1, numbered on from 134,459.
constexpr unsigned kShapeStart[6] = {
    0, 1287, 1287 + 9295, 1287 + 9295 + 22308, 1287 + 9295 + 22308 + 26026, 1287 + 9295 + 22308 + 26026 + 40053};
static_assert(kNaturalClasses == 1287 + 9295 + 22308 + 26026 + 40053 + 35490);
constexpr unsigned kJokerShapeStart[5] = {0, 715, 715 + 3718, 715 + 3718 + 3081, 715 + 3718 + 3081 + 7098};
static_assert(kOneJokerDeckClasses == kNaturalClasses + 715 + 3718 + 3081 + 7098 + 1820);

// Sorts four values, largest first.
inline void sortFalling(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d)
{
    auto order = [](std::uint32_t& x, std::uint32_t& y) {
        const std::uint32_t hi = x > y ? x : y, lo = x > y ? y : x;
        x = hi;
        y = lo;
    };
    order(a, b);
    order(c, d);
    order(a, c);
    order(b, d);
    order(b, c);
}

}  // namespace

std::vector<DealClass> dealClasses()
{
    std::vector<DealClass> classes;
    classes.reserve(kNaturalClasses);
    naturalClasses<5>([&](const int* c, std::uint32_t weight) {
        classes.push_back({{c[0], c[1], c[2], c[3], c[4]}, weight});
    });
    return classes;
}

std::vector<DealClass> oneJokerDealClasses()
{
    std::vector<DealClass> classes = dealClasses();
    naturalClasses<4>([&](const int* c, std::uint32_t weight) {
        classes.push_back({{kJoker, c[0], c[1], c[2], c[3]}, weight});
    });
    return classes;
}

bool dealClassOf(const std::array<int, 14>& cards, ClassedDeal& c)
{
    unsigned ranks[5] = {};  // [4]: the joker
    std::uint8_t suit[5], rank[5];
    bool repeated = false;
    for (int p = 0; p < 5; ++p) {
        const unsigned code = static_cast<unsigned>(cards[p + 1]);
        if (code > kJoker)
            return false;
        suit[p] = kCards.suit[code];
        rank[p] = kCards.rank[code];
        if (suit[p] > 4)
            return false;
        const unsigned bit = 1u << rank[p];
        repeated |= (ranks[suit[p]] & bit) != 0;
        ranks[suit[p]] |= bit;
    }
    if (repeated)
        return false;  // a card twice, or two jokers
    c.joker = ranks[4] != 0;

    // Suits ordered by their number of cards, then by their rank set's
    // number; equal suits by their own number.
    std::uint32_t v[4];
    for (unsigned s = 0; s < 4; ++s)
        v[s] = std::uint32_t{kRankSets.key[ranks[s]]} << 2 | s;
    sortFalling(v[0], v[1], v[2], v[3]);
    unsigned n[4], k[4], start[5];
    std::uint8_t placeStart[5];
    start[0] = 0;
    for (int i = 0; i < 4; ++i) {
        n[i] = (v[i] >> 2) & 0x7FFu;
        k[i] = v[i] >> 13;
        start[i + 1] = start[i] + k[i];
        placeStart[v[i] & 3] = static_cast<std::uint8_t>(start[i]);
    }
    placeStart[4] = 4;  // the joker goes last

    if (!c.joker) {
        if (k[0] == 5)
            c.number = kShapeStart[0] + n[0];
        else if (k[0] == 4)
            c.number = kShapeStart[1] + n[0] * 13 + n[1];
        else if (k[0] == 3 && k[1] == 2)
            c.number = kShapeStart[2] + n[0] * 78 + n[1];
        else if (k[0] == 3)
            c.number = kShapeStart[3] + n[0] * 91 + pairNumber(n[1], n[2]);
        else if (k[1] == 2)
            c.number = kShapeStart[4] + pairNumber(n[0], n[1]) * 13 + n[2];
        else
            c.number = kShapeStart[5] + n[0] * 455 + tripleNumber(n[1], n[2], n[3]);
    } else {
        unsigned number;
        if (k[0] == 4)
            number = kJokerShapeStart[0] + n[0];
        else if (k[0] == 3)
            number = kJokerShapeStart[1] + n[0] * 13 + n[1];
        else if (k[0] == 2 && k[1] == 2)
            number = kJokerShapeStart[2] + pairNumber(n[0], n[1]);
        else if (k[0] == 2)
            number = kJokerShapeStart[3] + n[0] * 91 + pairNumber(n[1], n[2]);
        else
            number = kJokerShapeStart[4] + quadrupleNumber(n[0], n[1], n[2], n[3]);
        c.number = static_cast<std::uint32_t>(kNaturalClasses) + number;
    }

    // A card's place: its suit's first place, then the ranks of its suit
    // below its own.
    for (int p = 0; p < 5; ++p)
        c.canonical[p] =
            static_cast<std::uint8_t>(placeStart[suit[p]] + kRankCounts.count[ranks[suit[p]] & ((1u << rank[p]) - 1u)]);
    c.arrangement =
        static_cast<std::uint16_t>(c.canonical[0] + 5u * c.canonical[1] + 25u * c.canonical[2] + 125u * c.canonical[3]);
    return true;
}

std::optional<std::uint32_t> dealClassNumber(const std::array<int, 5>& cards)
{
    std::array<int, 14> hand{};
    for (int p = 0; p < 5; ++p)
        hand[p + 1] = cards[p];
    ClassedDeal c;
    if (!dealClassOf(hand, c))
        return std::nullopt;
    return c.number;
}

}  // namespace engine
