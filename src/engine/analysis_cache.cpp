#include "engine/analysis_cache.h"

#include "engine/counter_family.h"
#include "engine/counters/subset_family.h"
#include "engine/deal_classes.h"
#include "engine/detail/engine_inputs.h"
#include "engine/hand_analysis.h"
#include "engine/hold_index.h"
#include "engine/hold_pictures.h"
#include "engine/rule_models.h"
#include "engine/startup_tables.h"
#include "platform/memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using detail::EngineInputs;
using Module_Count::AnalysisFault;
using Module_Count::Engine;

constexpr int kJoker = 53;

// --- the holds of a class at the positions as dealt ----------------------------

// The dealt strategy index of each hold over canonical positions, for every
// arrangement of the dealt positions among them (ClassedDeal::arrangement):
// the step from a class's decision back to the cards as dealt is one read.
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

// The dealt strategy indexes of the holds in a set of canonical masks: the
// highest, and the next one below it (-1 when there is none).
struct Highest {
    int first = -1;
    int second = -1;
};

Highest highestHolds(const ClassedDeal& c, std::uint32_t set)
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
void orderedBest(const ClassedDeal& c, std::uint32_t bestSet, std::uint32_t secondSet, int& best, int& second)
{
    const Highest top = highestHolds(c, bestSet);
    best = top.first;
    second = top.second >= 0 ? top.second : highestHolds(c, secondSet).first;
}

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
//
// A class's place in the table starts with its Record; its 16-bit counts
// follow from kNarrowCountsAt, and the place is rounded up to whole eight
// bytes.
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
constexpr std::size_t kNarrowCountsAt = sizeof(Record);  // from the place's first byte

enum RecordState : std::uint8_t {
    kEmpty = 0,
    kDecided = 1,     // worked out
    kWide = 2,        // the counts are in the pool
    kDerivedLast = 4  // the last category's count is the draws less the others
};

// Draw counts of the best hold: a category's count, and in the one-joker
// models after them the count of draws that hold the joker, for at most 30
// categories.
constexpr int kMaxCounts = 60;
using Counts = std::array<std::int32_t, kMaxCounts>;

// The parts of a class's place, from its first byte.
const Record& recordAt(const unsigned char* place) { return *reinterpret_cast<const Record*>(place); }
std::uint16_t* narrowCountsAt(unsigned char* place)
{
    return reinterpret_cast<std::uint16_t*>(place + kNarrowCountsAt);
}
const std::uint16_t* narrowCountsAt(const unsigned char* place)
{
    return reinterpret_cast<const std::uint16_t*>(place + kNarrowCountsAt);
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
    void startTable(Engine& e);
    void insert(const ClassedDeal& c, const Engine& e);
    void analyse(Engine& e);
    void pend(Engine& e)
    {
        pending_ = &e;
        for (int p = 0; p < 5; ++p)
            pendingCards_[p] = e.D_Cards[p + 1];
    }
    std::uint32_t setNumber(std::uint32_t set);
    // The first byte of a class's place in the table.
    unsigned char* placeOf(std::uint32_t number) { return records_.data() + number * stride_; }

    int scopes_ = 0;
    bool haveInputs_ = false;
    EngineInputs inputs_;
    std::size_t classCount_ = 0;
    std::size_t stride_ = sizeof(Record);  // bytes of a class's place
    int countsPerRecord_ = 0;              // n, or 2n in the one-joker models
    std::vector<std::uint32_t> hot_;       // one entry per class number
    platform::LargePages records_;         // one place per class number
    std::vector<std::int32_t> pool_;       // wide counts
    std::vector<std::uint32_t> sets_;      // the sets of hold masks by number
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
        const unsigned char* place = nullptr;  // the class's place in the table
        int best = 0;
        int second = 0;
    };
    Unsettled unsettled_;

    // The class of the hand prepared last, and its cards.
    bool prepared_ = false;
    ClassedDeal preparedClass_;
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
    if (!haveInputs_ || !inputs_.stillInForce(e))
        startTable(e);
}

void AnalysisCache::Table::startTable(Engine& e)
{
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

void AnalysisCache::Table::insert(const ClassedDeal& c, const Engine& e)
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
    Counts counts{};
    auto countsOf = [&](int h, Counts& out) {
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
    // running sums, whichever of them the dealt positions make the best;
    // behind a best hold that is alone, those tied for the second return
    // decide the second hold. Most holds return less than both: unrolled,
    // each of them costs one comparison.
    const double lower = std::min(r.bestReturn, r.secondReturn);
    std::uint32_t tiedBest = 0, tiedSecond = 0;
#pragma GCC unroll 32
    for (int h = 0; h < 32; ++h) {
        const double x = e.C_EV[h];
        if (x < lower)
            continue;
        tiedBest |= static_cast<std::uint32_t>(x == r.bestReturn) << h;
        tiedSecond |= static_cast<std::uint32_t>(x == r.secondReturn) << h;
    }
    std::uint32_t bestSet = 0, secondSet = 0;
    bool alike = true;
    for (std::uint32_t t = tiedBest; t != 0; t &= t - 1) {
        const int h = std::countr_zero(t);
        bestSet |= 1u << c.toCanonical(kHolds[h].mask);
        if (h == best)
            continue;
        Counts other{};
        countsOf(h, other);
        alike = alike && e.C_Hit[h] == r.bestHit && drawsOf(h) == drawsOf(best) && other == counts;
    }
    if ((bestSet & (bestSet - 1)) == 0)  // the best hold is alone
        for (std::uint32_t t = tiedSecond; t != 0; t &= t - 1)
            secondSet |= 1u << c.toCanonical(kHolds[std::countr_zero(t)].mask);
    int b = -1, s = -1;
    orderedBest(c, bestSet, secondSet, b, s);
    unsigned char* place = placeOf(c.number);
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
        std::uint16_t* stored = narrowCountsAt(place);
        for (int i = 0; i < m; ++i)
            stored[i] = static_cast<std::uint16_t>(counts[i]);  // fits: checked above
    } else {
        r.state |= kWide;
        pool_.insert(pool_.end(), counts.begin(), counts.begin() + m);
    }
    r.pooled = poolStart;
    std::memcpy(place, &r, sizeof r);
    hot_[c.number] = hot;
}

void AnalysisCache::Table::settle()
{
    if (unsettled_.engine == nullptr)
        return;
    Engine& e = *unsettled_.engine;
    const unsigned char* place = unsettled_.place;
    const Record& r = recordAt(place);
    const int best = unsettled_.best;
    unsettled_.engine = nullptr;
    e.C_EV[best] = r.bestReturn;
    e.C_EV[unsettled_.second] = r.secondReturn;
    e.C_Hit[best] = r.bestHit;
    e.HRank = r.handRank;

    // As the engine adds the best hold's chances: its counts over its draws.
    const int n = inputs_.categories;
    auto add = [&](const auto* counts, double draws, int stride) {
        std::int64_t last = counts[n - 1];
        if (r.state & kDerivedLast) {
            last = static_cast<std::int64_t>(draws);
            for (int k = 0; k < n - 1; ++k)
                last -= counts[k];
        }
        for (int k = 1; k < n; ++k)
            e.F_Count[k] += counts[k - 1] / draws;
        // The engine divides an int count; the draws less the others is one.
        e.F_Count[n] += static_cast<std::int32_t>(last) / draws;
        if (stride)
            for (int k = 1; k <= n; ++k)
                e.F_Count_J[k] += counts[n + k - 1] / draws;
    };
    const double draws =
        inputs_.oneJoker ? Module_Count::C_Variation_J[best] : static_cast<double>(Module_Count::C_Variation[best]);
    const int joker = inputs_.oneJoker ? 1 : 0;
    if (r.state & kWide)
        add(pool_.data() + r.pooled, draws, joker);
    else
        add(narrowCountsAt(place), draws, joker);
}

void AnalysisCache::Table::prepare(const std::array<int, 14>& cards)
{
    prepared_ = enabled() && haveInputs_ && classCount_ > 0 && dealClassOf(cards, preparedClass_)
                && preparedClass_.number < classCount_;
    if (!prepared_)
        return;
    for (int p = 0; p < 5; ++p)
        preparedCards_[p] = cards[p + 1];
    platform::prefetch(hot_.data() + preparedClass_.number);
    const unsigned char* place = placeOf(preparedClass_.number);
    platform::prefetch(place);
    platform::prefetch(place + stride_ - 1);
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

    ClassedDeal c;
    bool known = prepared_;
    prepared_ = false;
    for (int p = 0; p < 5 && known; ++p)
        known = preparedCards_[p] == e.D_Cards[p + 1];
    if (known)
        c = preparedClass_;
    else if (classCount_ == 0 || !dealClassOf(e.D_Cards, c) || c.number >= classCount_) {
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
    const unsigned char* place = placeOf(c.number);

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
    unsettled_ = {&e, place, best, second};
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

}  // namespace engine
