#include "engine/analysis_cache.h"

#include "engine/counter_family.h"
#include "engine/counters/subset_family.h"
#include "engine/hand_analysis.h"
#include "engine/hold_index.h"
#include "engine/hold_pictures.h"
#include "engine/rule_models.h"
#include "engine/startup_tables.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <sys/mman.h>

namespace engine {

namespace {

using Module_Count::AnalysisFault;
using Module_Count::Engine;

constexpr int kJoker = 53;

// --- the engine inputs a decision depends on ----------------------------------

template <class T, std::size_t N>
bool sameFirst(const std::array<T, N>& a, const std::array<T, N>& b, std::size_t n)
{
    return std::memcmp(a.data(), b.data(), sizeof(T) * n) == 0;
}

// Flags compared as their bytes, a few loads instead of a test per flag.
template <class T>
bool sameBytes(const T& a, const T& b)
{
    static_assert(std::has_unique_object_representations_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

int categoriesInForce(const Engine& e)
{
    return e.C_N_HandswithReturn >= 1 && e.C_N_HandswithReturn <= 30 ? e.C_N_HandswithReturn : -1;
}

// What the analysis of a hand reads besides the cards, as the engine holds
// it when it analyses: the model, its flags and qualified ranks, the counter
// family that counts its draws, and pay categories 0..C_N_HandswithReturn
// with their hand-rank codes, hand columns and pays; in the one-joker models
// also the joker columns and the pays' joker multipliers.
struct EngineInputs {
    int model = 0;
    int installed = 0;
    int categories = 0;
    int jokerCategories = 0;
    bool oneJoker = false;
    Module_Count::ModelFlags flags{};
    const void* counters = nullptr;
    std::array<int, 5> qualified{};
    std::array<int, 71> codes{};
    std::array<int, 31> columns{};
    std::array<int, 31> jokerColumns{};
    std::array<double, 71> pays{};
    std::array<double, 71> multipliers{};

    Family family = Family::Base;

    static const void* countersOf(Engine& e, Family family) { return e.counterFamily(family); }

    // Inputs the table can serve: an installed model with its categories.
    bool usable() const { return categories >= 1 && model == installed && counters != nullptr; }

    static EngineInputs of(Engine& e)
    {
        EngineInputs in;
        in.model = e.C_gamekind;
        in.installed = e.C_InstalledModel;
        in.categories = categoriesInForce(e);
        in.oneJoker = Module_Count::isOneJokerModel(e.C_InstalledModel);
        in.jokerCategories = in.oneJoker ? e.C_N_HandswithReturn_J : 0;
        in.flags = e;
        const ModelRecord* record = installedModel(e);
        in.family = record ? record->family : Family::Base;
        in.counters = record ? countersOf(e, in.family) : nullptr;
        in.qualified = e.qualifiedquads;
        const std::size_t n = in.categories >= 1 ? static_cast<std::size_t>(in.categories) + 1 : 0;
        std::memcpy(in.codes.data(), e.C_RH.data(), n * sizeof(int));
        std::memcpy(in.columns.data(), e.Inv_C.data(), n * sizeof(int));
        std::memcpy(in.pays.data(), e.C_RHO.data(), n * sizeof(double));
        if (in.oneJoker) {
            std::memcpy(in.jokerColumns.data(), e.Inv_C_J.data(), n * sizeof(int));
            std::memcpy(in.multipliers.data(), e.C_RHOM.data(), n * sizeof(double));
        }
        return in;
    }

    // Compared bit for bit, so that a pay written again with the same value
    // keeps the table and any other change empties it. The cheap tests that
    // fail first on a game switch come first.
    bool stillInForce(Engine& e) const
    {
        if (model != e.C_gamekind || installed != e.C_InstalledModel || categories != categoriesInForce(e))
            return false;
        const std::size_t n = static_cast<std::size_t>(categories) + 1;
        if (!sameFirst(pays, e.C_RHO, n) || !sameFirst(codes, e.C_RH, n) || !sameFirst(columns, e.Inv_C, n))
            return false;
        if (oneJoker
            && (jokerCategories != e.C_N_HandswithReturn_J || !sameFirst(jokerColumns, e.Inv_C_J, n)
                || !sameFirst(multipliers, e.C_RHOM, n)))
            return false;
        const Module_Count::ModelFlags& now = e;
        return sameBytes(flags, now) && qualified == e.qualifiedquads && counters == countersOf(e, family);
    }
};

// --- classes of deals ---------------------------------------------------------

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
struct CardParts {
    std::array<std::uint8_t, 64> suit{};
    std::array<std::uint8_t, 64> rank{};
    constexpr CardParts()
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
constexpr CardParts kCards;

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
constexpr std::size_t kNaturalClasses = 1287 + 9295 + 22308 + 26026 + 40053 + 35490;
static_assert(kNaturalClasses == 134459);
constexpr unsigned kJokerShapeStart[5] = {0, 715, 715 + 3718, 715 + 3718 + 3081, 715 + 3718 + 3081 + 7098};
constexpr std::size_t kJokerClasses = 715 + 3718 + 3081 + 7098 + 1820;
static_assert(kJokerClasses == 16432);
constexpr std::size_t kOneJokerDeckClasses = kNaturalClasses + kJokerClasses;

// A deal up to the renaming of suits: the class number, and where each
// dealt position lands among the cards of the class written in canonical
// order (suits ordered by their number of cards, then by the number of
// their rank set; within a suit, ranks ascending; the joker last).
struct DealClassOf {
    std::uint32_t number = 0;
    bool joker = false;
    std::array<std::uint8_t, 5> canonical{};  // canonical position 0..4 of each dealt position
    // The same for dealt positions 1..4 as the digits of a number in base 5
    // (the fifth position takes the place left), for kDealtHolds.
    std::uint16_t arrangement = 0;

    unsigned toCanonical(unsigned mask) const
    {
        unsigned m = 0;
        for (int p = 0; p < 5; ++p)
            m |= ((mask >> p) & 1u) << canonical[p];
        return m;
    }
};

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

// The class of the hand in cards[1..5]: five distinct natural cards, or, on
// the one-joker deck, the joker and four distinct natural cards. False for
// any other hand.
bool classOf(const std::array<int, 14>& cards, DealClassOf& c)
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
    std::uint8_t slotStart[5];
    start[0] = 0;
    for (int i = 0; i < 4; ++i) {
        n[i] = (v[i] >> 2) & 0x7FFu;
        k[i] = v[i] >> 13;
        start[i + 1] = start[i] + k[i];
        slotStart[v[i] & 3] = static_cast<std::uint8_t>(start[i]);
    }
    slotStart[4] = 4;  // the joker goes last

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
            static_cast<std::uint8_t>(slotStart[suit[p]] + kRankCounts.count[ranks[suit[p]] & ((1u << rank[p]) - 1u)]);
    c.arrangement =
        static_cast<std::uint16_t>(c.canonical[0] + 5u * c.canonical[1] + 25u * c.canonical[2] + 125u * c.canonical[3]);
    return true;
}

// The dealt strategy index of each hold over canonical positions, for every
// arrangement of the dealt positions among them: the step from a class's
// decision back to the cards as dealt is one read.
struct DealtHolds {
    std::array<std::array<std::uint8_t, 32>, 625> strategy{};
    constexpr DealtHolds()
    {
        for (unsigned a = 0; a < 625; ++a) {
            unsigned canonical[5], seen = 0;
            for (unsigned p = 0, rest = a; p < 4; ++p, rest /= 5) {
                canonical[p] = rest % 5;
                seen |= 1u << canonical[p];
            }
            if (std::popcount(seen) != 4)
                continue;  // no arrangement has it
            canonical[4] = static_cast<unsigned>(std::countr_zero(~seen & 31u));
            for (unsigned m = 0; m < 32; ++m) {
                unsigned dealt = 0;
                for (unsigned p = 0; p < 5; ++p)
                    dealt |= ((m >> canonical[p]) & 1u) << p;
                strategy[a][m] = static_cast<std::uint8_t>(kStrategyOfMask[dealt]);
            }
        }
    }
};
constexpr DealtHolds kDealtHolds;

// --- the table ------------------------------------------------------------------

// What the play needs at once of a class's decision, four bytes per class
// so that the whole set stays in the processor's caches: the holds tied for
// the best return and, behind a best hold that is alone, those tied for the
// second, each as the number of a set of hold masks over the class's
// canonical positions (bit m stands for the hold of mask m); the deal's
// positions pick among tied holds as the engine does. Sets are kept once
// each: number 0 is the empty set, 1 + m the set of the one mask m.
constexpr std::uint32_t kHotEmpty = 0;              // not worked out yet
constexpr std::uint32_t kHotAnalyse = 0xFFFFFFFFu;  // tied best holds that add different chances
constexpr std::uint32_t kSetBits = 12;
constexpr std::uint32_t kSetMask = (1u << kSetBits) - 1;
constexpr std::uint32_t kSingleSets = 33;  // the empty set and the 32 single masks

// The rest of a class's decision, which the statistics read once the hand
// is played: the returns and chance, the dealt code, and the best hold's
// draws per pay category (one-joker models: then those that hold the
// joker), as 16-bit counts, or in the side pool when one is wider. The
// count of the last category, hands that pay nothing, is often the only
// wide one; it is then worked out from the draws less the other counts.
struct Record {
    double bestReturn;
    double secondReturn;
    double bestHit;
    std::uint8_t state;
    std::uint8_t handRank;
    std::uint16_t spare;
    std::uint32_t pooled;  // where the class's wide counts start in the pool
};
static_assert(sizeof(Record) == 32);

enum RecordState : std::uint8_t {
    kEmpty = 0,
    kDecided = 1,     // worked out
    kWide = 2,        // the counts are in the pool
    kDerivedLast = 4  // the last category's count is the draws less the others
};

// Memory for the records, on large pages where the system offers them: the
// records of a game fill several megabytes, and with small pages most
// looks into them would miss the address cache as well.
class LargePages {
public:
    LargePages() = default;
    LargePages(const LargePages&) = delete;
    LargePages& operator=(const LargePages&) = delete;
    ~LargePages() { std::free(data_); }

    // Room for `bytes`, all zero.
    void reset(std::size_t bytes)
    {
        if (bytes > capacity_) {
            release();
            constexpr std::size_t kLarge = std::size_t{2} << 20;
            const std::size_t rounded = (bytes + kLarge - 1) / kLarge * kLarge;
            data_ = static_cast<unsigned char*>(std::aligned_alloc(kLarge, rounded));
            if (!data_)
                throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
            madvise(data_, rounded, MADV_HUGEPAGE);
#endif
            capacity_ = rounded;
        }
        if (bytes > 0)
            std::memset(data_, 0, bytes);
        size_ = bytes;
    }
    void release()
    {
        std::free(data_);
        data_ = nullptr;
        size_ = capacity_ = 0;
    }
    unsigned char* data() { return data_; }
    std::size_t capacity() const { return capacity_; }

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The dealt strategy indexes of the holds in a set of canonical masks: the
// highest, and the next one below it (-1 when there is none).
struct Highest {
    int first = -1;
    int second = -1;
};

Highest highestHolds(const DealClassOf& c, std::uint32_t set)
{
    Highest h;
    while (set) {
        const unsigned m = static_cast<unsigned>(std::countr_zero(set));
        set &= set - 1;
        const int s = kDealtHolds.strategy[c.arrangement][m];
        if (s > h.first) {
            h.second = h.first;
            h.first = s;
        } else if (s > h.second) {
            h.second = s;
        }
    }
    return h;
}

// The best and second hold as the engine orders the holds: the best return
// first, equal returns with the higher strategy index first.
void orderedBest(const DealClassOf& c, std::uint32_t bestSet, std::uint32_t secondSet, int& best, int& second)
{
    const Highest top = highestHolds(c, bestSet);
    best = top.first;
    second = top.second >= 0 ? top.second : highestHolds(c, secondSet).first;
}

}  // namespace

class AnalysisCache::Table {
public:
    bool enabled() const { return scopes_ > 0; }
    void open() { ++scopes_; }
    void close() { --scopes_; }

    void prepare(const std::array<int, 14>& cards);
    void decide(Engine& e);
    void settle();
    void complete();
    void clear();
    AnalysisCacheCounts counts() const
    {
        return {fromTable_, analysed_, static_cast<std::int64_t>(classes_),
                static_cast<std::int64_t>(records_.capacity() + hot_.capacity() * sizeof(std::uint32_t)
                                          + (pool_.capacity() + sets_.capacity()) * sizeof(std::uint32_t)
                                          + setNumbers_.size() * 4 * sizeof(std::uint32_t) + subsets_.bytes())};
    }

private:
    void ensureInputs(Engine& e);
    void insert(const DealClassOf& c, const Engine& e);
    void analyse(Engine& e);
    void pend(Engine& e)
    {
        pending_ = &e;
        for (int p = 0; p < 5; ++p)
            pendingCards_[p] = e.D_Cards[p + 1];
    }
    std::uint32_t setNumber(std::uint32_t set);
    Record* record(std::uint32_t number) { return reinterpret_cast<Record*>(records_.data() + number * stride_); }

    int scopes_ = 0;
    bool haveInputs_ = false;
    EngineInputs inputs_;
    std::size_t classCount_ = 0;
    std::size_t stride_ = sizeof(Record);
    int countsPerRecord_ = 0;          // n, or 2n in the one-joker models
    std::vector<std::uint32_t> hot_;   // one entry per class number
    LargePages records_;               // one record per class number
    std::vector<std::uint32_t> pool_;  // wide counts
    std::vector<std::uint32_t> sets_;  // the sets of hold masks by number
    std::unordered_map<std::uint32_t, std::uint32_t> setNumbers_;
    // Counts the classes the table works out; null when it cannot count the
    // model (the engine's own family counts then).
    counters::SubsetFamily subsets_;
    CounterFamily* fillCounters_ = nullptr;
    std::size_t classes_ = 0;
    std::int64_t fromTable_ = 0;
    std::int64_t analysed_ = 0;

    // The engine whose last analysis is not whole yet (a decision from the
    // table, or a class worked out for it), and its cards.
    Engine* pending_ = nullptr;
    std::array<int, 5> pendingCards_{};

    // The last decision from the table whose returns, chance, code and
    // running sums are not in its engine yet.
    struct Unsettled {
        Engine* engine = nullptr;
        const Record* record = nullptr;
        int best = 0;
        int second = 0;
    };
    Unsettled unsettled_;

    // The class of the hand prepared last, and its cards.
    bool prepared_ = false;
    DealClassOf preparedClass_;
    std::array<int, 5> preparedCards_{};
};

void AnalysisCache::Table::clear()
{
    // The memory stays for the next table, as after a change of game.
    settle();
    records_.reset(0);
    hot_.clear();
    pool_.clear();
    sets_.clear();
    setNumbers_.clear();
    classes_ = 0;
    classCount_ = 0;
    fromTable_ = analysed_ = 0;
    haveInputs_ = false;
    subsets_.forget();
    fillCounters_ = nullptr;
    prepared_ = false;
}

void AnalysisCache::Table::ensureInputs(Engine& e)
{
    if (haveInputs_ && inputs_.stillInForce(e))
        return;
    // A table for other inputs is emptied; its counts of decisions go on.
    prepared_ = false;
    classes_ = 0;
    pool_.clear();
    setNumbers_.clear();
    sets_.assign(kSingleSets, 0);
    for (std::uint32_t m = 0; m < 32; ++m)
        sets_[1 + m] = 1u << m;
    inputs_ = EngineInputs::of(e);
    haveInputs_ = true;
    fillCounters_ = nullptr;
    if (!inputs_.usable()) {
        records_.reset(0);
        hot_.clear();
        classCount_ = 0;
        return;
    }
    classCount_ = inputs_.oneJoker ? kOneJokerDeckClasses : kNaturalClasses;
    countsPerRecord_ = inputs_.categories * (inputs_.oneJoker ? 2 : 1);
    const std::size_t bytes = sizeof(Record) + sizeof(std::uint16_t) * static_cast<std::size_t>(countsPerRecord_);
    stride_ = (bytes + 7) / 8 * 8;
    records_.reset(classCount_ * stride_);
    hot_.assign(classCount_, kHotEmpty);
    if (subsets_.prepare(e))
        fillCounters_ = &subsets_;
}

std::uint32_t AnalysisCache::Table::setNumber(std::uint32_t set)
{
    if ((set & (set - 1)) == 0)
        return set ? 1 + static_cast<std::uint32_t>(std::countr_zero(set)) : 0;
    const auto [at, added] = setNumbers_.try_emplace(set, static_cast<std::uint32_t>(sets_.size()));
    if (added)
        sets_.push_back(set);
    return at->second;
}

void AnalysisCache::Table::insert(const DealClassOf& c, const Engine& e)
{
    const int n = inputs_.categories;
    if (c.number >= classCount_ || n != e.C_N_HandswithReturn)
        return;
    const bool oneJoker = inputs_.oneJoker;
    const int best = e.maxEVstrategy;
    Record r{};
    r.bestReturn = e.C_EV[best];
    r.secondReturn = e.C_EV[e.max2EVstrategy];
    r.bestHit = e.C_Hit[best];
    if (r.bestReturn != r.bestReturn || r.secondReturn != r.secondReturn || e.HRank < 0 || e.HRank > 255)
        return;  // not a number, or a code the record cannot hold: analysed every time it comes
    r.handRank = static_cast<std::uint8_t>(e.HRank);

    // The best hold's draws by category, as the engine adds them to its
    // running sums.
    std::array<std::int32_t, 60> counts{};
    auto countsOf = [&](int h, std::array<std::int32_t, 60>& out) {
        for (int k = 1; k <= n; ++k) {
            if (oneJoker) {
                out[k - 1] = e.C_Count_T[h][k];
                out[n + k - 1] = e.C_Count_Multi[h][k];
            } else {
                out[k - 1] = e.C_Count[h][e.Inv_C[k]];
            }
        }
    };
    auto drawsOf = [&](int h) {
        return oneJoker ? Module_Count::C_Variation_J[h] : static_cast<double>(Module_Count::C_Variation[h]);
    };
    countsOf(best, counts);

    // The holds tied for the best return must add the same chances to the
    // running sums, whichever of them the dealt positions make the best.
    // The holds with the best and the second return, found two at a time
    // without a branch on the returns: a comparison gives all ones in each
    // lane where it holds, which keeps that lane's bit.
    typedef double Doubles __attribute__((vector_size(16)));
    typedef long long Lanes __attribute__((vector_size(16)));
    const Doubles bestPair = {r.bestReturn, r.bestReturn}, secondPair = {r.secondReturn, r.secondReturn};
    Lanes bestBits = {0, 0}, secondBits = {0, 0};
    for (int pair = 0; pair < 16; ++pair) {
        Doubles x;
        std::memcpy(&x, e.C_EV.data() + 2 * pair, sizeof x);
        const Lanes bits = {1LL << (2 * pair), 1LL << (2 * pair + 1)};
        bestBits |= (x == bestPair) & bits;
        secondBits |= (x == secondPair) & bits;
    }
    const auto tiedBest = static_cast<std::uint32_t>(bestBits[0] | bestBits[1]);
    const auto tiedSecond = static_cast<std::uint32_t>(secondBits[0] | secondBits[1]);
    std::uint32_t bestSet = 0, secondSet = 0;
    bool alike = true;
    for (std::uint32_t t = tiedBest; t != 0; t &= t - 1) {
        const int h = std::countr_zero(t);
        bestSet |= 1u << c.toCanonical(kHolds[h].mask);
        if (h == best)
            continue;
        std::array<std::int32_t, 60> other{};
        countsOf(h, other);
        alike = alike && e.C_Hit[h] == r.bestHit && drawsOf(h) == drawsOf(best) && other == counts;
    }
    if ((bestSet & (bestSet - 1)) == 0)  // the best hold is alone
        for (std::uint32_t t = tiedSecond; t != 0; t &= t - 1)
            secondSet |= 1u << c.toCanonical(kHolds[std::countr_zero(t)].mask);
    int b = -1, s = -1;
    orderedBest(c, bestSet, secondSet, b, s);
    Record* slot = record(c.number);
    ++classes_;
    const std::uint32_t bestNumber = setNumber(bestSet), secondNumber = setNumber(secondSet);
    if (!alike || b != best || s != e.max2EVstrategy || bestNumber > kSetMask || secondNumber > kSetMask) {
        hot_[c.number] = kHotAnalyse;
        return;
    }

    r.state = kDecided;
    const std::uint32_t poolStart = static_cast<std::uint32_t>(pool_.size());
    const std::uint32_t hot = bestNumber | secondNumber << kSetBits;
    // Counts in 16 bits; the last category's worked out from the draws when
    // only it is too wide; otherwise all of them in the pool.
    const int m = countsPerRecord_;
    auto fits = [](std::int32_t x) { return x >= 0 && x <= 0xFFFF; };
    bool narrow = true;
    for (int i = 0; i < m; ++i)
        narrow = narrow && (fits(counts[i]) || i == n - 1);
    if (narrow && !fits(counts[n - 1])) {
        const auto draws = static_cast<std::int64_t>(drawsOf(best));
        std::int64_t others = 0;
        for (int i = 0; i < n - 1; ++i)
            others += counts[i];
        if (draws - others == counts[n - 1]) {
            r.state |= kDerivedLast;
            counts[n - 1] = 0;
        } else {
            narrow = false;
        }
    }
    if (narrow) {
        auto* stored = reinterpret_cast<std::uint16_t*>(slot + 1);
        for (int i = 0; i < m; ++i)
            stored[i] = static_cast<std::uint16_t>(counts[i]);
    } else {
        r.state |= kWide;
        for (int i = 0; i < m; ++i)
            pool_.push_back(static_cast<std::uint32_t>(counts[i]));
    }
    r.pooled = poolStart;
    std::memcpy(static_cast<void*>(slot), &r, sizeof r);
    hot_[c.number] = hot;
}

void AnalysisCache::Table::settle()
{
    if (unsettled_.engine == nullptr)
        return;
    Engine& e = *unsettled_.engine;
    const Record& r = *unsettled_.record;
    const int best = unsettled_.best;
    unsettled_.engine = nullptr;
    e.C_EV[best] = r.bestReturn;
    e.C_EV[unsettled_.second] = r.secondReturn;
    e.C_Hit[best] = r.bestHit;
    e.HRank = r.handRank;

    // As the engine adds the best hold's chances: its counts over its draws.
    const int n = inputs_.categories;
    const std::uint32_t* pooled = pool_.data() + r.pooled;
    auto add = [&](const auto* counts, double draws, int stride) {
        std::int64_t last = counts[n - 1];
        if (r.state & kDerivedLast) {
            last = static_cast<std::int64_t>(draws);
            for (int k = 0; k < n - 1; ++k)
                last -= counts[k];
        }
        for (int k = 1; k < n; ++k)
            e.F_Count[k] += counts[k - 1] / draws;
        e.F_Count[n] += static_cast<std::int32_t>(last) / draws;
        if (stride)
            for (int k = 1; k <= n; ++k)
                e.F_Count_J[k] += counts[n + k - 1] / draws;
    };
    const double draws =
        inputs_.oneJoker ? Module_Count::C_Variation_J[best] : static_cast<double>(Module_Count::C_Variation[best]);
    const int joker = inputs_.oneJoker ? 1 : 0;
    if (r.state & kWide)
        add(reinterpret_cast<const std::int32_t*>(pooled), draws, joker);
    else
        add(reinterpret_cast<const std::uint16_t*>(&r + 1), draws, joker);
}

void AnalysisCache::Table::prepare(const std::array<int, 14>& cards)
{
    prepared_ = enabled() && haveInputs_ && classCount_ > 0 && classOf(cards, preparedClass_)
                && preparedClass_.number < classCount_;
    if (!prepared_)
        return;
    for (int p = 0; p < 5; ++p)
        preparedCards_[p] = cards[p + 1];
    __builtin_prefetch(hot_.data() + preparedClass_.number);
    const unsigned char* r = records_.data() + preparedClass_.number * stride_;
    __builtin_prefetch(r);
    __builtin_prefetch(r + stride_ - 1);
}

void AnalysisCache::Table::analyse(Engine& e)
{
    pending_ = nullptr;
    Module_Count::COUNT_HANDANALYSIS(e);
}

void AnalysisCache::Table::decide(Engine& e)
{
    // The last decision's running sums come first, as its analysis came
    // before this one.
    settle();
    if (!enabled()) {
        complete();
        analyse(e);
        return;
    }
    // A decision left pending on another engine is made whole first.
    if (pending_ != nullptr && pending_ != &e)
        complete();
    ensureInputs(e);

    DealClassOf c;
    bool known = prepared_;
    prepared_ = false;
    for (int p = 0; p < 5 && known; ++p)
        known = preparedCards_[p] == e.D_Cards[p + 1];
    if (known)
        c = preparedClass_;
    else if (classCount_ == 0 || !classOf(e.D_Cards, c) || c.number >= classCount_) {
        analyse(e);
        return;
    }

    const std::uint32_t hot = hot_[c.number];
    if (hot == kHotEmpty || hot == kHotAnalyse) {
        // The holds counted and priced; the texts and the order when they
        // are read.
        if (fillCounters_ == nullptr || !subsets_.analyseHolds(e))
            Module_Count::analyseHolds(e, fillCounters_);
        pend(e);
        ++analysed_;
        if (hot == kHotEmpty && e.C_Analysed)
            insert(c, e);
        return;
    }
    const std::uint32_t bestNumber = hot & kSetMask, secondNumber = hot >> kSetBits;
    int best, second;
    if (bestNumber < kSingleSets && secondNumber < kSingleSets && secondNumber > 0) {
        const std::array<std::uint8_t, 32>& dealt = kDealtHolds.strategy[c.arrangement];
        best = dealt[bestNumber - 1];
        second = dealt[secondNumber - 1];
    } else {
        orderedBest(c, sets_[bestNumber], sets_[secondNumber], best, second);
    }
    const Record* r = record(c.number);

    // What the game reads at once; the rest when the statistics ask.
    e.maxEVstrategy = best;
    e.max2EVstrategy = second;
    Module_Count::MaxEVstgy_2_holdcard(e, best);
    e.HN_Jokers = 0;
    e.XJoker.fill(0);
    if (c.joker)
        for (int p = 0; p < 5; ++p)
            if (e.D_Cards[p + 1] == kJoker) {
                e.XJoker[p + 1] = 1;
                e.HN_Jokers = 1;
            }
    e.C_AnalysisFault = AnalysisFault::None;
    e.C_Analysed = true;
    unsettled_ = {&e, r, best, second};
    pend(e);
    ++fromTable_;
}

void AnalysisCache::Table::complete()
{
    settle();
    if (pending_ == nullptr)
        return;
    Engine& e = *pending_;
    pending_ = nullptr;
    // The full analysis of the hand as dealt, leaving the cards in play and
    // the running sums (which counted this hand already) as the game left
    // them. The game's evaluator keeps its own decoding of the hand in play
    // (Module_Count::shared()), which no engine touches.
    const auto cards = e.D_Cards;
    const auto sums = e.F_Count;
    const auto jokerSums = e.F_Count_J;
    for (int p = 0; p < 5; ++p)
        e.D_Cards[p + 1] = pendingCards_[p];
    Module_Count::COUNT_HANDANALYSIS(e);
    e.D_Cards = cards;
    e.F_Count = sums;
    e.F_Count_J = jokerSums;
}

AnalysisCache::AnalysisCache() : table_(std::make_unique<Table>()) {}

AnalysisCache::~AnalysisCache() = default;

void AnalysisCache::analyse(Engine& e) { table_->decide(e); }

void AnalysisCache::prepare(const std::array<int, 14>& cards) { table_->prepare(cards); }

void AnalysisCache::settle() { table_->settle(); }

void AnalysisCache::complete() { table_->complete(); }

void AnalysisCache::clear()
{
    table_->complete();
    table_->clear();
}

AnalysisCacheCounts AnalysisCache::counts() const { return table_->counts(); }

CachedAnalysisScope::CachedAnalysisScope(AnalysisCache& cache) : cache_(cache) { cache_.table_->open(); }

CachedAnalysisScope::~CachedAnalysisScope()
{
    cache_.table_->close();
    if (!cache_.table_->enabled())
        cache_.table_->complete();
}

std::optional<std::uint32_t> dealClassNumber(const std::array<int, 5>& cards)
{
    std::array<int, 14> hand{};
    for (int p = 0; p < 5; ++p)
        hand[p + 1] = cards[p];
    DealClassOf c;
    if (!classOf(hand, c))
        return std::nullopt;
    return c.number;
}

}  // namespace engine
