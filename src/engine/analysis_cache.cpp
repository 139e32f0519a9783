#include "engine/analysis_cache.h"

#include "engine/counter_family.h"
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

#include <sys/mman.h>

namespace engine {

namespace {

using Module_Count::AnalysisFault;
using Module_Count::Engine;

// --- the engine inputs a decision depends on ----------------------------------

template <class T, std::size_t N>
bool same(const std::array<T, N>& a, const std::array<T, N>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(T) * N) == 0;
}

const Module_Count::ModelFlags& modelFlags(const Engine& e) { return e; }

std::array<const void*, 5> families(Engine& e)
{
    return {e.counterFamily(Family::Base), e.counterFamily(Family::Kicker), e.counterFamily(Family::OneJoker),
            e.counterFamily(Family::QualifiedQuads), e.counterFamily(Family::NinesAndSixes)};
}

int categoriesInForce(const Engine& e)
{
    return e.C_N_HandswithReturn >= 0 && e.C_N_HandswithReturn <= 30 ? e.C_N_HandswithReturn : -1;
}

// What the analysis of a hand without a joker reads besides the cards, as
// the engine holds it when it analyses: the model, its flags and qualified
// ranks, the engine's counter families, and pay categories
// 0..C_N_HandswithReturn with their hand-rank codes, hand columns and pays.
// (The joker columns and multipliers belong to the one-joker models, which
// the table does not serve.)
struct EngineInputs {
    int model = 0;
    int installed = 0;
    int categories = 0;
    Module_Count::ModelFlags flags{};
    std::array<const void*, 5> counters{};
    std::array<int, 5> qualified{};
    std::array<int, 31> codes{};
    std::array<int, 31> columns{};
    std::array<double, 31> pays{};

    static EngineInputs of(Engine& e)
    {
        EngineInputs in;
        in.model = e.C_gamekind;
        in.installed = e.C_InstalledModel;
        in.categories = categoriesInForce(e);
        in.flags = modelFlags(e);
        in.counters = families(e);
        in.qualified = e.qualifiedquads;
        for (int k = 0; k <= in.categories; ++k) {
            in.codes[k] = e.C_RH[k];
            in.columns[k] = e.Inv_C[k];
            in.pays[k] = e.C_RHO[k];
        }
        return in;
    }

    // Compared bit for bit, so that a pay written again with the same value
    // keeps the table and any other change empties it.
    bool stillInForce(Engine& e) const
    {
        if (model != e.C_gamekind || installed != e.C_InstalledModel || categories != categoriesInForce(e)
            || categories < 1 || !(flags == modelFlags(e)) || !same(qualified, e.qualifiedquads)
            || !same(counters, families(e)))
            return false;
        const std::size_t n = static_cast<std::size_t>(categories) + 1;
        return std::memcmp(pays.data(), e.C_RHO.data(), n * sizeof(double)) == 0
               && std::memcmp(codes.data(), e.C_RH.data(), n * sizeof(int)) == 0
               && std::memcmp(columns.data(), e.Inv_C.data(), n * sizeof(int)) == 0;
    }
};

// --- classes of deals ---------------------------------------------------------

// Each suit's ranks in a deal as a 13-bit set. Sets of k ranks are numbered
// 0 .. C(13, k) - 1 in the combinatorial number system; the table holds
// k << 16 | number, which orders suits by their cards, then their numbers.
struct RankSetNumbers {
    std::array<std::uint32_t, 8192> sizeAndNumber{};
    constexpr RankSetNumbers()
    {
        for (unsigned m = 0; m < 8192; ++m) {
            unsigned n = 0, k = 0;
            for (unsigned bit = 0; bit < 13; ++bit)
                if (m & (1u << bit))
                    n += binomial(bit, ++k);
            sizeAndNumber[m] = k << 16 | n;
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
constexpr RankSetNumbers kRankSets;

// Pairs and triples of numbers taken with repetition, largest first.
constexpr unsigned pairNumber(unsigned a, unsigned b) { return a * (a + 1) / 2 + b; }
constexpr unsigned tripleNumber(unsigned a, unsigned b, unsigned c)
{
    return a * (a + 1) * (a + 2) / 6 + pairNumber(b, c);
}

// The classes of each shape (cards per suit, most first) come one after the
// other: 5; 4 1; 3 2; 3 1 1; 2 2 1; 2 1 1 1. Their numbers fill 0 .. 134,458.
constexpr unsigned kShapeStart[6] = {
    0, 1287, 1287 + 9295, 1287 + 9295 + 22308, 1287 + 9295 + 22308 + 26026, 1287 + 9295 + 22308 + 26026 + 40053};
constexpr std::size_t kClassCount = 1287 + 9295 + 22308 + 26026 + 40053 + 35490;
static_assert(kClassCount == 134459);

// A deal up to the renaming of suits: its suits in a canonical order (more
// cards first, then the higher-numbered rank set), the class number, and
// where each dealt position lands among the cards of the class written in
// that order.
struct DealClassOf {
    std::uint64_t key = 0;           // the four rank sets in canonical order
    std::uint32_t number = 0;        // 0 .. 134,458
    std::array<int, 5> canonical{};  // canonical position 0..4 of each dealt position
    std::array<int, 5> dealt{};      // dealt position of each canonical position

    unsigned toCanonical(unsigned mask) const
    {
        unsigned m = 0;
        for (int p = 0; p < 5; ++p)
            if (mask & (1u << p))
                m |= 1u << canonical[p];
        return m;
    }
    unsigned toDealt(unsigned mask) const
    {
        unsigned m = 0;
        for (int q = 0; q < 5; ++q)
            if (mask & (1u << q))
                m |= 1u << dealt[q];
        return m;
    }
};

// False for a hand that is not five distinct natural cards.
bool classOf(const std::array<int, 14>& cards, DealClassOf& c)
{
    unsigned ranks[4] = {};
    int code[5];
    for (int p = 0; p < 5; ++p) {
        const int card = cards[p + 1];
        if (card < 1 || card > 52)
            return false;
        const int suit = (card - 1) / 13, rank = (card - 1) % 13;
        if (ranks[suit] & (1u << rank))
            return false;
        ranks[suit] |= 1u << rank;
        code[p] = card - 1;
    }
    // Suits ordered by their number of cards, then by their rank set's
    // number; equal suits keep their order.
    unsigned order_key[4];
    for (int s = 0; s < 4; ++s)
        order_key[s] = kRankSets.sizeAndNumber[ranks[s]];
    int order[4] = {0, 1, 2, 3};
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && order_key[order[j]] > order_key[order[j - 1]]; --j)
            std::swap(order[j], order[j - 1]);
    int renamed[4];
    for (int i = 0; i < 4; ++i)
        renamed[order[i]] = i;
    c.key = ranks[order[0]] | (std::uint64_t{ranks[order[1]]} << 13) | (std::uint64_t{ranks[order[2]]} << 26)
            | (std::uint64_t{ranks[order[3]]} << 39);

    unsigned n[4], k[4];
    for (int i = 0; i < 4; ++i) {
        n[i] = order_key[order[i]] & 0xFFFFu;
        k[i] = order_key[order[i]] >> 16;
    }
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

    // The cards of the class in canonical order: by renamed suit, then rank.
    int canonicalCode[5];
    for (int p = 0; p < 5; ++p)
        canonicalCode[p] = renamed[code[p] / 13] * 13 + code[p] % 13;
    for (int p = 0; p < 5; ++p) {
        const int x = canonicalCode[p];
        const int q = (canonicalCode[0] < x) + (canonicalCode[1] < x) + (canonicalCode[2] < x) + (canonicalCode[3] < x)
                      + (canonicalCode[4] < x);
        c.canonical[p] = q;
        c.dealt[q] = p;
    }
    return true;
}

// --- the table ------------------------------------------------------------------

// One class's decision, in canonical positions. The holds tied for the best
// return (and, when the best is alone, those of the runner-up's return) are
// sets of hold masks: bit m stands for the hold of mask m. The best hold's
// counts per pay category follow it in the record.
struct Decision {
    std::uint64_t key;
    double bestReturn;
    double secondReturn;
    double bestHit;
    std::uint32_t best;
    std::uint32_t second;
    std::int32_t handRank;
    std::int32_t analyseAlways;  // the tied best holds differ: no decision from the table
};
constexpr std::size_t kHeader = sizeof(Decision) / sizeof(std::int32_t);
static_assert(sizeof(Decision) % sizeof(std::int32_t) == 0);

// Memory for the table, on large pages where the system offers them: a
// decision is one look into a table of about twelve megabytes, and with
// small pages most looks would miss the address cache as well.
template <class T>
class LargePages {
public:
    LargePages() = default;
    LargePages(const LargePages&) = delete;
    LargePages& operator=(const LargePages&) = delete;
    ~LargePages() { std::free(data_); }

    // Room for n elements, all zero.
    void reset(std::size_t n)
    {
        if (n > capacity_) {
            std::free(data_);
            constexpr std::size_t kLarge = std::size_t{2} << 20;
            const std::size_t bytes = (n * sizeof(T) + kLarge - 1) / kLarge * kLarge;
            data_ = static_cast<T*>(std::aligned_alloc(kLarge, bytes));
            if (!data_)
                throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
            madvise(data_, bytes, MADV_HUGEPAGE);
#endif
            capacity_ = bytes / sizeof(T);
        }
        if (n > 0)
            std::memset(static_cast<void*>(data_), 0, n * sizeof(T));
        size_ = n;
    }
    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace

class AnalysisCache::Table {
public:
    bool enabled() const { return scopes_ > 0; }
    void open() { ++scopes_; }
    void close() { --scopes_; }

    void prepare(const std::array<int, 14>& cards);
    void decide(Engine& e);
    void complete();
    void clear();
    AnalysisCacheCounts counts() const { return {fromTable_, analysed_, static_cast<std::int64_t>(classes_)}; }

private:
    void ensureInputs(Engine& e);
    const std::int32_t* find(const DealClassOf& c) const;
    void insert(const DealClassOf& c, const Engine& e);
    void applyDecision(const DealClassOf& c, const Decision& d, const std::int32_t* counts, Engine& e);

    int scopes_ = 0;
    bool haveInputs_ = false;
    EngineInputs inputs_;
    std::size_t stride_ = kHeader;
    LargePages<std::int32_t> records_;  // one record per class number
    std::size_t classes_ = 0;
    std::int64_t fromTable_ = 0;
    std::int64_t analysed_ = 0;

    // The engine whose last decision came from the table, and its cards.
    Engine* pending_ = nullptr;
    std::array<int, 5> pendingCards_{};

    // The class of the hand prepared last, and its cards.
    bool prepared_ = false;
    DealClassOf preparedClass_;
    std::array<int, 14> preparedCards_{};
};

void AnalysisCache::Table::clear()
{
    records_.reset(0);
    classes_ = 0;
    fromTable_ = analysed_ = 0;
    haveInputs_ = false;
}

void AnalysisCache::Table::ensureInputs(Engine& e)
{
    if (haveInputs_ && inputs_.stillInForce(e))
        return;
    const std::int64_t hits = fromTable_, full = analysed_;
    clear();
    fromTable_ = hits;
    analysed_ = full;
    inputs_ = EngineInputs::of(e);
    haveInputs_ = true;
    stride_ = kHeader + static_cast<std::size_t>(inputs_.categories > 0 ? inputs_.categories : 0);
    records_.reset(kClassCount * stride_);
}

const std::int32_t* AnalysisCache::Table::find(const DealClassOf& c) const
{
    const std::int32_t* record = records_.data() + c.number * stride_;
    std::uint64_t key;
    std::memcpy(&key, record, sizeof key);
    return key == c.key ? record : nullptr;  // 0: not worked out yet
}

namespace {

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
        const int s = kStrategyOfMask[c.toDealt(m)];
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
void orderedBest(const DealClassOf& c, const Decision& d, int& best, int& second)
{
    const Highest top = highestHolds(c, d.best);
    best = top.first;
    second = top.second >= 0 ? top.second : highestHolds(c, d.second).first;
}

}  // namespace

void AnalysisCache::Table::insert(const DealClassOf& c, const Engine& e)
{
    using Module_Count::C_Variation;
    const int n = e.C_N_HandswithReturn;
    if (n < 1 || static_cast<std::size_t>(n) + kHeader != stride_ || c.number >= kClassCount)
        return;
    const int best = e.maxEVstrategy;
    Decision d{};
    d.key = c.key;
    d.bestReturn = e.C_EV[best];
    d.secondReturn = e.C_EV[e.max2EVstrategy];
    d.bestHit = e.C_Hit[best];
    d.handRank = e.HRank;
    if (d.bestReturn != d.bestReturn || d.secondReturn != d.secondReturn)
        return;  // not a number

    // The holds tied for the best return must add the same chances to the
    // running sums, whichever of them the dealt positions make the best.
    for (int h = 0; h < 32; ++h) {
        if (e.C_EV[h] != d.bestReturn)
            continue;
        d.best |= 1u << c.toCanonical(kHolds[h].mask);
        bool alike = e.C_Hit[h] == d.bestHit && C_Variation[h] == C_Variation[best];
        for (int k = 1; k <= n && alike; ++k)
            alike = e.C_Count[h][e.Inv_C[k]] == e.C_Count[best][e.Inv_C[k]];
        if (!alike)
            d.analyseAlways = 1;
    }
    if ((d.best & (d.best - 1)) == 0)  // the best hold is alone
        for (int h = 0; h < 32; ++h)
            if (e.C_EV[h] == d.secondReturn)
                d.second |= 1u << c.toCanonical(kHolds[h].mask);
    int b = -1, s = -1;
    orderedBest(c, d, b, s);
    if (b != best || s != e.max2EVstrategy)
        d.analyseAlways = 1;

    std::int32_t* r = records_.data() + c.number * stride_;
    std::memcpy(r, &d, sizeof d);
    for (int k = 1; k <= n; ++k)
        r[kHeader + k - 1] = e.C_Count[best][e.Inv_C[k]];
    ++classes_;
}

void AnalysisCache::Table::applyDecision(const DealClassOf& c, const Decision& d, const std::int32_t* counts, Engine& e)
{
    int best = 0, second = 0;
    orderedBest(c, d, best, second);
    e.maxEVstrategy = best;
    e.max2EVstrategy = second;
    e.C_EV[best] = d.bestReturn;
    e.C_EV[second] = d.secondReturn;
    e.C_Hit[best] = d.bestHit;
    e.HRank = d.handRank;
    e.HN_Jokers = 0;
    e.XJoker.fill(0);
    // As the engine adds the best hold's chances: its counts over its draws.
    const double draws = Module_Count::C_Variation[best];
    const int n = e.C_N_HandswithReturn;
    for (int k = 1; k <= n; ++k)
        e.F_Count[k] += counts[k - 1] / draws;
    Module_Count::MaxEVstgy_2_holdcard(e, best);
    e.C_AnalysisFault = AnalysisFault::None;
    e.C_Analysed = true;
}

void AnalysisCache::Table::prepare(const std::array<int, 14>& cards)
{
    prepared_ = enabled() && haveInputs_ && classOf(cards, preparedClass_);
    if (!prepared_)
        return;
    preparedCards_ = cards;
    const std::int32_t* record = records_.data() + preparedClass_.number * stride_;
    __builtin_prefetch(record);
    __builtin_prefetch(reinterpret_cast<const char*>(record) + 64);
}

void AnalysisCache::Table::decide(Engine& e)
{
    DealClassOf c;
    const bool known = prepared_ && preparedCards_ == e.D_Cards;
    prepared_ = false;
    if (known)
        c = preparedClass_;
    if (!enabled() || Module_Count::isOneJokerModel(e.C_gamekind) || !(known || classOf(e.D_Cards, c))) {
        complete();
        Module_Count::COUNT_HANDANALYSIS(e);
        return;
    }
    // A decision left pending on another engine is made whole first.
    if (pending_ != nullptr && pending_ != &e)
        complete();
    ensureInputs(e);
    const std::int32_t* record = find(c);
    Decision d{};
    if (record)
        std::memcpy(&d, record, sizeof d);
    if (record && !d.analyseAlways) {
        applyDecision(c, d, record + kHeader, e);
        pending_ = &e;
        for (int p = 0; p < 5; ++p)
            pendingCards_[p] = e.D_Cards[p + 1];
        ++fromTable_;
        return;
    }
    pending_ = nullptr;
    Module_Count::COUNT_HANDANALYSIS(e);
    ++analysed_;
    if (!record && e.C_Analysed)
        insert(c, e);
}

void AnalysisCache::Table::complete()
{
    if (pending_ == nullptr)
        return;
    Engine& e = *pending_;
    pending_ = nullptr;
    // The full analysis of the hand as dealt, leaving the cards in play,
    // their decoding and the running sums as the game left them.
    const auto cards = e.D_Cards;
    const auto ranks = e.D;
    const auto suits = e.E;
    const auto sums = e.F_Count;
    const auto jokerSums = e.F_Count_J;
    for (int p = 0; p < 5; ++p)
        e.D_Cards[p + 1] = pendingCards_[p];
    Module_Count::COUNT_HANDANALYSIS(e);
    e.D_Cards = cards;
    e.D = ranks;
    e.E = suits;
    e.F_Count = sums;
    e.F_Count_J = jokerSums;
}

AnalysisCache::AnalysisCache() : table_(std::make_unique<Table>()) {}

AnalysisCache::~AnalysisCache() = default;

void AnalysisCache::analyse(Engine& e) { table_->decide(e); }

void AnalysisCache::prepare(const std::array<int, 14>& cards) { table_->prepare(cards); }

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
