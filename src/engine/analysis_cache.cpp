#include "engine/analysis_cache.h"

#include "engine/counter_family.h"
#include "engine/engine.h"
#include "engine/hold_index.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace engine {

namespace {

using namespace Module_Count;

// --- the engine inputs a decision depends on ----------------------------------

template <class T, std::size_t N>
bool same(const std::array<T, N>& a, const std::array<T, N>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(T) * N) == 0;
}

constexpr int kFlagCount = 14;

std::array<bool, kFlagCount> modelFlags()
{
    return {F_JacksorBetter, F_KingsorBetter, F_JokerAnything, F_JokerRoyal, F_ThreeJA,
            F_BonusQuads,    F_HighKicker,    F_LowKicker,     F_AceKicker,  F_WheelSF,
            F_Ranked3K,      F_QuadsDetail,   F_2PwJB,         R_DucesWild};
}

std::array<const void*, 5> families()
{
    return {counterFamily(Family::Base), counterFamily(Family::Kicker), counterFamily(Family::OneJoker),
            counterFamily(Family::QualifiedQuads), counterFamily(Family::NinesAndSixes)};
}

struct EngineInputs {
    int model = 0;
    int installed = 0;
    int categories = 0;
    int jokerCategories = 0;
    std::array<bool, kFlagCount> flags{};
    std::array<const void*, 5> counters{};
    std::array<int, 71> codes{};
    std::array<int, 31> columns{};
    std::array<int, 31> jokerColumns{};
    std::array<double, 71> pays{};
    std::array<double, 71> multipliers{};
    std::array<int, 5> qualified{};

    static EngineInputs now()
    {
        return {C_gamekind, C_InstalledModel, C_N_HandswithReturn, C_N_HandswithReturn_J, modelFlags(),
                families(), C_RH, Inv_C, Inv_C_J, C_RHO, C_RHOM, qualifiedquads};
    }

    // Compared bit for bit, so that a pay written again with the same value
    // keeps the table and any other change empties it.
    bool stillInForce() const
    {
        return model == C_gamekind && installed == C_InstalledModel && categories == C_N_HandswithReturn
               && jokerCategories == C_N_HandswithReturn_J && same(pays, C_RHO) && same(codes, C_RH)
               && same(columns, Inv_C) && same(flags, modelFlags()) && same(multipliers, C_RHOM)
               && same(jokerColumns, Inv_C_J) && same(qualified, qualifiedquads) && same(counters, families());
    }
};

// --- classes of deals ---------------------------------------------------------

// A deal up to the renaming of suits: the rank sets of its suits in falling
// order, and where each dealt position lands among the cards of the class
// written in that order.
struct DealClassOf {
    std::uint64_t key = 0;
    std::array<int, 5> canonical{};  // canonical position 0..4 of each dealt position
    std::array<int, 5> dealt{};      // dealt position of each canonical position

    unsigned toCanonical(unsigned mask) const
    {
        unsigned m = 0;
        for (int p = 0; p < 5; ++p)
            if (mask & (1u << p)) m |= 1u << canonical[p];
        return m;
    }
    unsigned toDealt(unsigned mask) const
    {
        unsigned m = 0;
        for (int q = 0; q < 5; ++q)
            if (mask & (1u << q)) m |= 1u << dealt[q];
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
        if (card < 1 || card > 52) return false;
        const int suit = (card - 1) / 13, rank = (card - 1) % 13;
        if (ranks[suit] & (1u << rank)) return false;
        ranks[suit] |= 1u << rank;
        code[p] = card - 1;
    }
    // Suits in falling order of their rank sets; equal sets keep their order.
    int order[4] = {0, 1, 2, 3};
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && ranks[order[j]] > ranks[order[j - 1]]; --j)
            std::swap(order[j], order[j - 1]);
    int renamed[4];
    for (int i = 0; i < 4; ++i) renamed[order[i]] = i;
    c.key = ranks[order[0]] | (std::uint64_t{ranks[order[1]]} << 13) | (std::uint64_t{ranks[order[2]]} << 26)
            | (std::uint64_t{ranks[order[3]]} << 39);
    int canonicalCode[5];
    for (int p = 0; p < 5; ++p) canonicalCode[p] = renamed[code[p] / 13] * 13 + code[p] % 13;
    for (int p = 0; p < 5; ++p) {
        int q = 0;
        for (int r = 0; r < 5; ++r) q += canonicalCode[r] < canonicalCode[p];
        c.canonical[p] = q;
        c.dealt[q] = p;
    }
    return true;
}

// --- the table ------------------------------------------------------------------

// One class's decision, in canonical positions. The holds tied for the best
// return (and, when the best is alone, those of the runner-up's return) are
// sets of hold masks: bit m stands for the hold of mask m.
struct Decision {
    double bestReturn;
    double secondReturn;
    double bestHit;
    double bestDraws;   // draws of the best hold, dividing its counts in F_Count
    std::uint32_t best;
    std::uint32_t second;
    std::int32_t handRank;
    std::int32_t analyseAlways;  // the tied best holds differ: no decision from the table
};
constexpr std::size_t kHeader = sizeof(Decision) / sizeof(std::int32_t);
static_assert(sizeof(Decision) % sizeof(std::int32_t) == 0);

struct Slot {
    std::uint64_t key = 0;  // 0: empty (a deal always has cards)
    std::uint32_t record = 0;
};

class Table {
public:
    bool enabled() const { return scopes_ > 0; }
    void open() { ++scopes_; }
    void close() { --scopes_; }

    void decide();
    void complete();
    void clear();
    AnalysisCacheCounts counts() const { return {fromTable_, analysed_, static_cast<std::int64_t>(classes_)}; }

private:
    void ensureInputs();
    const std::int32_t* find(std::uint64_t key) const;
    void insert(const DealClassOf& c);
    void applyDecision(const DealClassOf& c, const Decision& d, const std::int32_t* counts);

    int scopes_ = 0;
    bool haveInputs_ = false;
    EngineInputs inputs_;
    std::size_t stride_ = kHeader;
    std::vector<Slot> slots_;
    std::vector<std::int32_t> records_;
    std::size_t classes_ = 0;
    std::int64_t fromTable_ = 0;
    std::int64_t analysed_ = 0;

    bool pending_ = false;
    std::array<int, 5> pendingCards_{};
};

Table& table()
{
    static Table t;
    return t;
}

constexpr std::size_t kSlotBits = 18;  // 262,144 slots for at most 134,459 classes

std::size_t slotOf(std::uint64_t key)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
}

void Table::clear()
{
    slots_.assign(std::size_t{1} << kSlotBits, Slot{});
    records_.clear();
    classes_ = 0;
    fromTable_ = analysed_ = 0;
    haveInputs_ = false;
}

void Table::ensureInputs()
{
    if (haveInputs_ && inputs_.stillInForce())
        return;
    const std::int64_t hits = fromTable_, full = analysed_;
    clear();
    fromTable_ = hits;
    analysed_ = full;
    inputs_ = EngineInputs::now();
    haveInputs_ = true;
    stride_ = kHeader + static_cast<std::size_t>(C_N_HandswithReturn > 0 ? C_N_HandswithReturn : 0);
}

const std::int32_t* Table::find(std::uint64_t key) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = slotOf(key);; s = (s + 1) & mask) {
        const Slot& slot = slots_[s];
        if (slot.key == key) return records_.data() + slot.record * stride_;
        if (slot.key == 0) return nullptr;
    }
}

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

void Table::insert(const DealClassOf& c)
{
    const int n = C_N_HandswithReturn;
    if (n < 1 || n > 30 || static_cast<std::size_t>(n) + kHeader != stride_) return;
    const int best = maxEVstrategy;
    Decision d{};
    d.bestReturn = C_EV[best];
    d.secondReturn = C_EV[max2EVstrategy];
    d.bestHit = C_Hit[best];
    d.bestDraws = C_Variation[best];
    d.handRank = HRank;
    if (d.bestReturn != d.bestReturn || d.secondReturn != d.secondReturn) return;  // not a number

    // The holds tied for the best return must add the same chances to the
    // running sums, whichever of them the dealt positions make the best.
    for (int h = 0; h < 32; ++h) {
        if (C_EV[h] != d.bestReturn) continue;
        d.best |= 1u << c.toCanonical(kHolds[h].mask);
        bool alike = C_Hit[h] == d.bestHit && C_Variation[h] == C_Variation[best];
        for (int k = 1; k <= n && alike; ++k) alike = C_Count[h][Inv_C[k]] == C_Count[best][Inv_C[k]];
        if (!alike) d.analyseAlways = 1;
    }
    if (std::popcount(d.best) < 2)
        for (int h = 0; h < 32; ++h)
            if (C_EV[h] == d.secondReturn) d.second |= 1u << c.toCanonical(kHolds[h].mask);
    int b = -1, s = -1;
    orderedBest(c, d, b, s);
    if (b != best || s != max2EVstrategy) d.analyseAlways = 1;

    if (classes_ * 2 >= slots_.size()) return;  // full; cannot happen with 52 cards
    const std::size_t record = records_.size() / stride_;
    records_.resize(records_.size() + stride_);
    std::int32_t* r = records_.data() + record * stride_;
    std::memcpy(r, &d, sizeof d);
    for (int k = 1; k <= n; ++k) r[kHeader + k - 1] = C_Count[best][Inv_C[k]];
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = slotOf(c.key);
    while (slots_[slot].key != 0) slot = (slot + 1) & mask;
    slots_[slot] = {c.key, static_cast<std::uint32_t>(record)};
    ++classes_;
}

void Table::applyDecision(const DealClassOf& c, const Decision& d, const std::int32_t* counts)
{
    int best = 0, second = 0;
    orderedBest(c, d, best, second);
    maxEVstrategy = best;
    max2EVstrategy = second;
    C_EV[best] = d.bestReturn;
    C_EV[second] = d.secondReturn;
    C_Hit[best] = d.bestHit;
    HRank = d.handRank;
    HN_Jokers = 0;
    XJoker.fill(0);
    const int n = C_N_HandswithReturn;
    for (int k = 1; k <= n; ++k) F_Count[k] += counts[k - 1] / d.bestDraws;
    MaxEVstgy_2_holdcard(best);
    C_AnalysisFault = AnalysisFault::None;
    C_Analysed = true;
}

void Table::decide()
{
    DealClassOf c;
    if (!enabled() || isOneJokerModel(C_gamekind) || !classOf(D_Cards, c)) {
        complete();
        COUNT_HANDANALYSIS();
        return;
    }
    ensureInputs();
    const std::int32_t* record = find(c.key);
    Decision d{};
    if (record)
        std::memcpy(&d, record, sizeof d);
    if (record && !d.analyseAlways) {
        applyDecision(c, d, record + kHeader);
        pending_ = true;
        for (int p = 0; p < 5; ++p) pendingCards_[p] = D_Cards[p + 1];
        ++fromTable_;
        return;
    }
    pending_ = false;
    COUNT_HANDANALYSIS();
    ++analysed_;
    if (!record && C_Analysed) insert(c);
}

void Table::complete()
{
    if (!pending_) return;
    pending_ = false;
    // The full analysis of the hand as dealt, leaving the cards in play,
    // their decoding and the running sums as the game left them.
    const auto cards = D_Cards;
    const auto ranks = D;
    const auto suits = E;
    const auto sums = F_Count;
    const auto jokerSums = F_Count_J;
    for (int p = 0; p < 5; ++p) D_Cards[p + 1] = pendingCards_[p];
    COUNT_HANDANALYSIS();
    D_Cards = cards;
    D = ranks;
    E = suits;
    F_Count = sums;
    F_Count_J = jokerSums;
}

}  // namespace

void analyseDealtHand() { table().decide(); }

void completeCachedAnalysis() { table().complete(); }

CachedAnalysisScope::CachedAnalysisScope() { table().open(); }

CachedAnalysisScope::~CachedAnalysisScope()
{
    table().close();
    if (!table().enabled()) table().complete();
}

AnalysisCacheCounts analysisCacheCounts() { return table().counts(); }

void clearAnalysisCache()
{
    table().complete();
    table().clear();
}

}  // namespace engine
