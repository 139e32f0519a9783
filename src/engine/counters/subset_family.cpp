// Counts of the holds of a dealt hand by subset of the hand: the tables
// made once per model, priced with the pays, and read for each hand.
//
// Words used here:
//   mask     a set of dealt positions: bit p for position p + 1, 31 for the
//            whole hand.
//   subset   the dealt cards at a mask's positions. A hold keeps a subset
//            and throws the other dealt cards away.
//   pattern  what the deck's hands that contain a subset depend on: whether
//            the subset holds the joker, the ranks of its natural cards and
//            whether those share one suit (a subset of one natural card or
//            none counts as sharing one). Patterns come in groups by joker
//            and number of natural cards; within a group, by the number of
//            their rank multiset, each without, then with one suit.
//   column   a hand column of the engine's rows (C_Count[h][column]). The
//            draws of a pay category are counted in its column; the closing
//            column (10) holds the draws no paying category takes, which
//            the frame works out from the others.
//   slot     a column the tables count, natural columns first, then in the
//            one-joker models joker columns. A hand-rank code is counted in
//            the slot of the column of the first paying category that holds
//            it.
//   line     a pattern's counts of final hands, one per slot, padded with
//            zeros to the width: the slots rounded up to whole vectors.
//   row      a hold's counts by column as the engine holds them: the plain
//            row (final hands without the joker, C_Count) and, in the
//            one-joker models, the joker row (with it, C_Count_J).
//   value, hits  of final hands: what they pay in all, and how many pay
//            more than 0; summed in whole numbers. A lane is one of these
//            sums where several travel side by side in one vector: plain
//            value, plain hits, joker value, joker hits.

#include "engine/counters/subset_family.h"

#include "engine/detail/binomials.h"
#include "engine/detail/classifiers.h"
#include "engine/detail/counting_frame.h"
#include "engine/detail/hold_order.h"
#include "engine/hold_index.h"
#include "engine/hold_pictures.h"
#include "engine/rule_models.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine::counters {

namespace {

using Module_Count::Engine;

constexpr int kRanks = 13;
constexpr int kJoker = 53;
constexpr unsigned kAllFive = 31;   // the mask of the whole dealt hand
constexpr int kClosingColumn = 10;  // closed against the draws by the frame
constexpr int kVector = 4;          // counts in one vector: a line is a whole number of them

// Pays and sums the whole-number pricing takes: a pay or joker multiplier
// is a whole number within these bounds, and the pays (a joker pay times
// the multiplier) add up to at most kMaxMagnitude, so that a hold's value,
// at most 1,712,304 draws times that, stays below 2^53, where every sum the
// engine makes in doubles is whole and exact.
constexpr double kMaxWhole = 1e9;
constexpr double kMaxMultiplier = 1000.0;
constexpr double kMaxMagnitude = 2e9;

bool isWhole(double x)
{
    return x >= -kMaxWhole && x <= kMaxWhole && x == static_cast<double>(static_cast<long long>(x));
}

// --- ranks ---------------------------------------------------------------------

// C(n, k) for the numbers of ranks here, at most C(17, 5) = 6,188.
constexpr int choose(int n, int k) { return static_cast<int>(engine::detail::binomial(n, k)); }

// Multisets of k ranks 0..12 are numbered 0 .. C(12 + k, k) - 1 from their
// ranks in ascending order, and sets of k ranks 0 .. C(13, k) - 1.
int multisetNumber(const int* ranks, int k)
{
    int n = 0;
    for (int i = 0; i < k; ++i)
        n += choose(ranks[i] + i, i + 1);
    return n;
}

int setNumber(const int* ranks, int k)
{
    int n = 0;
    for (int i = 0; i < k; ++i)
        n += choose(ranks[i], i + 1);
    return n;
}

int multisets(int k) { return choose(kRanks + k - 1, k); }

bool distinct(const int* ranks, int k)
{
    for (int i = 1; i < k; ++i)
        if (ranks[i] == ranks[i - 1])
            return false;
    return true;
}

// Calls f(ranks) for every multiset of k ranks in ascending order with no
// rank more than four times.
template <class F>
void forEachMultiset(int k, F&& f)
{
    std::array<int, 5> a{};
    while (true) {
        if (k < 5 || a[0] != a[4])
            f(a.data());
        int i = k - 1;
        while (i >= 0 && a[i] == kRanks - 1)
            --i;
        if (i < 0)
            return;
        ++a[i];
        for (int j = i + 1; j < k; ++j)
            a[j] = a[i];
    }
}

// The ranks of `ranks` (k of them, ascending) with r added, ascending.
std::array<int, 5> withRank(const int* ranks, int k, int r)
{
    std::array<int, 5> b{};
    int i = 0, j = 0;
    while (i < k && ranks[i] <= r)
        b[j++] = ranks[i++];
    b[j++] = r;
    while (i < k)
        b[j++] = ranks[i++];
    return b;
}

int cardCode(int rank, int suit) { return suit * 13 + rank + 1; }

// --- patterns ------------------------------------------------------------------

using RankCounts = std::array<int, kRanks>;

// Calls f(ranks, count, suited) for every pattern of k natural cards: their
// ranks ascending, the number of cards of each rank, and whether they share
// a suit (patterns of one card or none always do; patterns with a rank
// twice never).
template <class F>
void forEachPattern(int k, F&& f)
{
    forEachMultiset(k, [&](const int* ranks) {
        RankCounts count{};
        for (int i = 0; i < k; ++i)
            ++count[ranks[i]];
        const int first = k <= 1 ? 1 : 0, last = (k <= 1 || distinct(ranks, k)) ? 1 : 0;
        for (int suited = first; suited <= last; ++suited)
            f(ranks, count, suited);
    });
}

// Of the `available` cards of a rank that can join a pattern of k natural
// cards, those after which its cards still share one suit: any of them
// when it has none, the one of its suit when its cards share one and none
// is of that rank, else none.
int inSuit(int k, int suited, int countOfRank, int available)
{
    if (k == 0)
        return available;
    return (suited == 1 && countOfRank == 0) ? 1 : 0;
}

// --- inclusion and exclusion ---------------------------------------------------

// From sums over the final hands that contain each subset, the sums over
// those that keep exactly each subset's dealt cards: the hands that contain
// a subset less those that also contain one of the cards it throws away,
// for one thrown card after the other. `subtract(m, wider)` takes the sum
// of subset `wider` (m and one card more) from that of m; 80 subtractions
// work out all 32 subsets in place. (keptExactly() works out one subset
// alone.)
template <class Subtract>
inline void keepExactly(Subtract&& subtract)
{
#pragma GCC unroll 5
    for (unsigned bit = 1; bit <= kAllFive; bit <<= 1)
#pragma GCC unroll 16
        for (unsigned i = 0; i < 16; ++i) {
            const unsigned m = (i & (bit - 1)) | ((i & ~(bit - 1)) << 1);  // the i-th mask without `bit`
            subtract(m, m | bit);
        }
}

// --- the rows of a hold --------------------------------------------------------

// The rows a hold has with the joker dealt at position `jokerAt` + 1 (-1:
// not dealt), as the frame counts them, and the draws of each. The models
// without the joker have the plain row alone. With the joker not dealt, a
// hold has both: the draws that bring no joker and those that bring it;
// with it dealt, the plain row when the hold throws it away and the joker
// row when it keeps it.
struct HoldRows {
    bool plain = false, joker = false;
    std::int64_t plainDraws = 0, jokerDraws = 0;
};

HoldRows rowsOf(const HoldShape& hold, int jokerAt, bool oneJoker)
{
    if (!oneJoker)
        return {true, false, engine::detail::binomial(47, 5 - hold.held), 0};
    const bool dealt = jokerAt >= 0;
    const bool keeps = dealt && ((hold.mask >> jokerAt) & 1u);
    const int held = hold.held - (keeps ? 1 : 0);  // natural cards
    const int stock = dealt ? 48 : 47;             // natural cards not dealt
    HoldRows rows;
    rows.plain = !dealt || !keeps;
    rows.joker = !dealt || keeps;
    if (rows.plain)
        rows.plainDraws = engine::detail::binomial(stock, 5 - held);
    if (rows.joker)
        rows.jokerDraws = engine::detail::binomial(stock, 4 - held);
    return rows;
}

// Adds the counts of slots first .. last - 1 to their columns of a row.
void addToRow(Module_Count::CountTable::value_type& row, const std::int32_t* counts, const int* columnOfSlot, int first,
              int last)
{
    for (int s = first; s < last; ++s)
        row[columnOfSlot[s]] += counts[s];
}

// One line less another. Kept out of line: keepExactly() unrolls its walk
// over the subsets, and 80 copies of this loop would fill the instruction
// cache the hot paths share.
[[gnu::noinline]] void subtractLine(std::int32_t* to, const std::int32_t* from, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        to[i] -= from[i];
}

// Plain value and hits, and in the one-joker models joker value and hits,
// side by side in one vector.
typedef std::int64_t PlainSums __attribute__((vector_size(16)));
typedef std::int64_t JokerSums __attribute__((vector_size(32)));

}  // namespace

SubsetFamily::SubsetFamily() = default;
SubsetFamily::~SubsetFamily() = default;

bool SubsetFamily::prepare(const Engine& e)
{
    const detail::EngineInputs key = detail::EngineInputs::of(e);
    if (haveKey_ && key.countsAlike(key_)) {
        if (ready_)
            price(e);
        return ready_;
    }
    key_ = key;
    haveKey_ = true;
    haveHand_ = false;
    ready_ = build(e);
    if (ready_)
        price(e);
    else
        lines_.clear();
    return ready_;
}

void SubsetFamily::forget()
{
    haveKey_ = ready_ = haveHand_ = false;
    lines_.clear();
    patternPrices_.clear();
}

// --- making the tables ---------------------------------------------------------

// The slot of every kind of final hand (-1: not counted), from its code
// under the model's classifier: five natural cards of mixed suits by the
// number of their rank multiset, a flush by the number of its rank set, and
// the same for the joker with four natural cards.
struct SubsetFamily::FinalHandSlots {
    std::vector<int> mixed, flush;
    std::vector<int> jokerMixed, jokerFlush;
};

// The slots of a model's final hands by the hand-rank code of each kind of
// final hand, the lines of the subsets of four cards from them, and the
// lines of each smaller subset from the subsets with one card more.
bool SubsetFamily::build(const Engine& e)
{
    const ModelRecord* record = installedModel(e);
    if (record == nullptr || e.C_InstalledModel != e.C_gamekind)
        return false;
    oneJoker_ = Module_Count::isOneJokerModel(e.C_InstalledModel);
    family_ = record->family;

    slots_ = 0;
    if (!assignSlots(e, e.C_N_HandswithReturn, e.Inv_C, naturalSlot_))
        return false;
    naturalSlots_ = slots_;
    jokerSlot_.fill(-1);
    if (oneJoker_ && !assignSlots(e, e.C_N_HandswithReturn_J, e.Inv_C_J, jokerSlot_))
        return false;
    width_ = std::max((slots_ + kVector - 1) / kVector * kVector, kVector);

    FinalHandSlots hands;
    if (!slotsOfFinalHands(e, hands))
        return false;

    const std::size_t patterns = layOutLines();
    lines_.assign(patterns * static_cast<std::size_t>(width_), 0);
    // The subsets with the joker first: one without it counts the joker
    // among the cards it can take.
    bool whole = true;
    if (oneJoker_) {
        countLargestSubsets<1>(hands);
        for (int k = 2; k >= 0; --k)
            whole = countFromLarger(1, k) && whole;
    }
    countLargestSubsets<0>(hands);
    for (int k = 3; k >= 0; --k)
        whole = countFromLarger(0, k) && whole;
    holds_.assign(kSubsets * static_cast<std::size_t>(width_), 0);
    patternPrices_.assign(patterns, PatternPrice{});
    return whole;
}

// The slots of the codes of one kind of row: a code is counted in the
// column of the first paying category (1 .. categories - 1) that holds it;
// codes of column 0 or the closing column, and codes no paying category
// holds, are not counted. Columns new to the table take the next slots.
bool SubsetFamily::assignSlots(const Engine& e, int categories, const std::array<int, kColumns>& columnOfCategory,
                               std::array<int, kCodes>& slotOfCode)
{
    if (categories < 1 || categories > kMaxCategories)
        return false;
    std::array<int, kCodes> column;
    column.fill(kClosingColumn);
    for (int k = categories - 1; k >= 1; --k)
        if (e.C_RH[k] >= 0 && e.C_RH[k] < kCodes)
            column[e.C_RH[k]] = columnOfCategory[k];
    std::array<int, kColumns> slotOfColumn;
    slotOfColumn.fill(-1);
    for (int code = 0; code < kCodes; ++code) {
        const int c = column[code];
        if (c <= 0 || c >= kColumns || c == kClosingColumn) {
            slotOfCode[code] = -1;
            continue;
        }
        if (slotOfColumn[c] < 0) {
            slotOfColumn[c] = slots_;
            columnOfSlot_[slots_++] = c;
        }
        slotOfCode[code] = slotOfColumn[c];
    }
    return true;
}

bool SubsetFamily::slotsOfFinalHands(const Engine& e, FinalHandSlots& hands) const
{
    auto scratch = std::make_unique<Engine>();
    static_cast<Module_Count::ModelFlags&>(*scratch) = e;
    static_cast<Module_Count::Shared&>(*scratch) = e;
    bool codesKnown = true;
    auto slotOf = [&](const std::array<int, 5>& cards, bool joker) {
        for (int p = 0; p < 5; ++p)
            scratch->D_Cards[p + 1] = cards[p];
        Module_Count::classifyHand(*scratch, family_);
        const int code = scratch->HRank;
        if (code < 0 || code >= kCodes) {
            codesKnown = false;
            return -1;
        }
        return joker ? jokerSlot_[code] : naturalSlot_[code];
    };
    // k natural cards, and the joker as the fifth card when k is 4.
    auto slotsOf = [&](int k, std::vector<int>& mixed, std::vector<int>& flush) {
        const bool joker = k == 4;
        mixed.assign(static_cast<std::size_t>(multisets(k)), -1);
        flush.assign(static_cast<std::size_t>(choose(kRanks, k)), -1);
        forEachMultiset(k, [&](const int* ranks) {
            std::array<int, 5> cards{};
            cards[4] = kJoker;
            for (int i = 0; i < k; ++i)
                cards[i] = cardCode(ranks[i], i % 4);  // cards of one rank get different suits; no flush
            mixed[multisetNumber(ranks, k)] = slotOf(cards, joker);
            if (distinct(ranks, k)) {
                for (int i = 0; i < k; ++i)
                    cards[i] = cardCode(ranks[i], 0);
                flush[setNumber(ranks, k)] = slotOf(cards, joker);
            }
        });
    };
    slotsOf(5, hands.mixed, hands.flush);
    if (oneJoker_)
        slotsOf(4, hands.jokerMixed, hands.jokerFlush);
    return codesKnown;
}

// Numbers the patterns group by group: no joker and 0..4 natural cards,
// then (one-joker models) the joker and 0..3; returns how many there are.
std::size_t SubsetFamily::layOutLines()
{
    int ranksBefore = 0;
    for (int joker = 0; joker < 2; ++joker)
        for (int k = 0; k <= 5; ++k) {
            firstRanks_[joker][k] = ranksBefore;
            if (k + joker <= 4 && (joker == 0 || oneJoker_))
                ranksBefore += multisets(k);
        }
    return static_cast<std::size_t>(ranksBefore) * 2;
}

// The subsets of four cards (four natural cards, or the joker and three):
// each hand that contains one is the subset and one more card, the final
// hand whose slot it adds to.
template <int joker>
void SubsetFamily::countLargestSubsets(const FinalHandSlots& hands)
{
    constexpr int k = 4 - joker;
    const std::vector<int>& mixed = joker ? hands.jokerMixed : hands.mixed;
    const std::vector<int>& flush = joker ? hands.jokerFlush : hands.flush;
    forEachPattern(k, [&](const int* ranks, const RankCounts& count, int suited) {
        std::int32_t* out = line(pattern(joker, k, multisetNumber(ranks, k), suited));
        auto add = [out](int slot, int times) {
            if (times > 0 && slot >= 0)
                out[slot] += times;
        };
        for (int r = 0; r < kRanks; ++r) {
            const int available = 4 - count[r];
            if (available == 0)
                continue;
            const int suitedOnes = inSuit(k, suited, count[r], available);
            const std::array<int, 5> b = withRank(ranks, k, r);
            add(suitedOnes ? flush[setNumber(b.data(), k + 1)] : -1, suitedOnes);
            add(mixed[multisetNumber(b.data(), k + 1)], available - suitedOnes);
        }
        if (joker == 0 && oneJoker_)  // the joker as the fifth card
            add(suited ? hands.jokerFlush[setNumber(ranks, 4)] : hands.jokerMixed[multisetNumber(ranks, 4)], 1);
    });
}

// A smaller subset: each hand that contains it contains it with one more
// card in as many ways as the hand has cards besides the subset, so its
// line is the sum of the lines of the subsets with one card more over
// those ways. False when a sum does not divide (it always does).
bool SubsetFamily::countFromLarger(int joker, int k)
{
    bool whole = true;
    const int ways = 5 - k - joker;
    forEachPattern(k, [&](const int* ranks, const RankCounts& count, int suited) {
        const int number = multisetNumber(ranks, k);
        std::int32_t* out = line(pattern(joker, k, number, suited));
        auto add = [&](const std::int32_t* from, int times) {
            for (int i = 0; i < slots_; ++i)
                out[i] += times * from[i];
        };
        for (int r = 0; r < kRanks; ++r) {
            const int available = 4 - count[r];
            if (available == 0)
                continue;
            const int suitedOnes = inSuit(k, suited, count[r], available);
            const int larger = multisetNumber(withRank(ranks, k, r).data(), k + 1);
            if (suitedOnes)
                add(line(pattern(joker, k + 1, larger, 1)), suitedOnes);
            if (available - suitedOnes)
                add(line(pattern(joker, k + 1, larger, 0)), available - suitedOnes);
        }
        if (joker == 0 && oneJoker_)  // the joker as the card more
            add(line(pattern(1, k, number, suited)), 1);
        for (int i = 0; i < slots_; ++i) {
            whole = whole && out[i] % ways == 0;
            out[i] /= ways;
        }
    });
    return whole;
}

// --- pricing the tables --------------------------------------------------------

// The pays make whole-number weights when the hand columns of categories
// 1..C_N_HandswithReturn are all inside a row.
bool SubsetFamily::columnsInRange(const Engine& e) const
{
    const int n = e.C_N_HandswithReturn;
    if (n < 1 || n > kMaxCategories)
        return false;
    for (int k = 1; k <= n; ++k)
        if (e.Inv_C[k] < 0 || e.Inv_C[k] >= kColumns || (oneJoker_ && (e.Inv_C_J[k] < 0 || e.Inv_C_J[k] >= kColumns)))
            return false;
    return true;
}

void SubsetFamily::price(const Engine& e)
{
    plainPlan_ = engine::detail::rowPlan(e);
    jokerPlan_ = oneJoker_ ? engine::detail::rowPlan(e, true) : engine::detail::RowPlan{};
    Pricing p;
    double magnitude = 0.0;
    bool whole = columnsInRange(e);
    if (whole)
        whole = oneJoker_ ? mergeWeights(e, p, magnitude) : planWeights(plainPlan_, p.rows, magnitude);
    p.whole = whole && magnitude <= kMaxMagnitude;
    keepAll_.fill(KeepAll{});
    priceSlots(p);
    priceDraws(p);
    pricing_ = p;
    pricePatterns(p);
}

// What one final hand in each column adds to a row's value and hits as the
// engine prices the rows of a model without the joker: by the frame's plan,
// its paying columns, then the closing column. Whole when every pay is.
bool SubsetFamily::planWeights(const engine::detail::RowPlan& plan, RowWeights& rows, double& magnitude)
{
    for (int i = 0; i < plan.count; ++i) {
        rows.plainValue[plan.column[i]] += plan.wholePay[i];
        rows.plainHits[plan.column[i]] += plan.pay[i] > 0.0 ? 1 : 0;
        magnitude += std::abs(plan.pay[i]);
    }
    rows.plainValue[kClosingColumn] += plan.lastWholePay;
    rows.plainHits[kClosingColumn] += plan.lastPay > 0.0 ? 1 : 0;
    magnitude += std::abs(plan.lastPay);
    return plan.wholePays;
}

// The same in the one-joker models, as the merge prices a hold: by
// category, the last one in the closing column, and one joker multiplier,
// the one every paying category shares, applied to the joker sum (when they
// differ, 1, and each joker pay carries its own).
bool SubsetFamily::mergeWeights(const Engine& e, Pricing& p, double& magnitude)
{
    const int n = e.C_N_HandswithReturn;
    bool shared = true, first = true;
    double multiplier = 1.0;
    for (int k = 1; k <= n; ++k) {
        if (e.C_RHO[k] == 0.0)
            continue;
        if (first)
            multiplier = e.C_RHOM[k];
        first = false;
        shared = shared && e.C_RHOM[k] == multiplier;
    }
    if (!shared)
        multiplier = 1.0;
    bool whole = isWhole(multiplier) && multiplier >= -kMaxMultiplier && multiplier <= kMaxMultiplier;
    // Whole: the cast keeps the multiplier the merge applies.
    p.multiplier = whole ? static_cast<std::int64_t>(multiplier) : 1;
    RowWeights& rows = p.rows;
    for (int k = 1; k <= n && whole; ++k) {
        const double pay = e.C_RHO[k];
        const double jokerPay = shared ? pay : pay * e.C_RHOM[k];
        whole = isWhole(pay) && isWhole(jokerPay);
        const int hit = pay > 0.0 ? 1 : 0;
        const int plainColumn = k < n ? e.Inv_C[k] : kClosingColumn;
        // Whole pays: the casts keep what the merge sums in doubles.
        if (pay != 0.0)
            rows.plainValue[plainColumn] += static_cast<std::int64_t>(pay);
        rows.plainHits[plainColumn] += hit;
        if (k < n) {
            if (pay != 0.0)
                rows.jokerValue[e.Inv_C_J[k]] += static_cast<std::int64_t>(jokerPay);
            rows.jokerHits[e.Inv_C_J[k]] += hit;
        }
        magnitude += std::abs(pay) + std::abs(jokerPay) * std::max(1.0, std::abs(multiplier));
    }
    return whole;
}

// A hold's row from its counts by slot: the slots' columns, and the closing
// column closed against the draws, that is, less every column the frame's
// plan reads. So a final hand in a slot adds its column's weights less the
// closing column's for each time the plan reads its column.
void SubsetFamily::priceSlots(Pricing& p) const
{
    std::array<int, kColumns> plainTimes{}, jokerTimes{};
    for (int i = 0; i < plainPlan_.count; ++i)
        ++plainTimes[plainPlan_.column[i]];
    for (int i = 0; i < jokerPlan_.count; ++i)
        ++jokerTimes[jokerPlan_.column[i]];
    const RowWeights& w = p.rows;
    for (int s = 0; s < slots_; ++s) {
        const int c = columnOfSlot_[s];
        if (s < naturalSlots_) {
            p.value[s] = w.plainValue[c] - w.plainValue[kClosingColumn] * plainTimes[c];
            p.hits[s] = w.plainHits[c] - w.plainHits[kClosingColumn] * plainTimes[c];
        } else {
            p.value[s] = w.jokerValue[c] - w.jokerValue[kClosingColumn] * jokerTimes[c];
            p.hits[s] = w.jokerHits[c] - w.jokerHits[kClosingColumn] * jokerTimes[c];
        }
    }
}

// What each hold adds for its draws, with the joker not dealt or dealt at
// each position: the rows it has, its share of the closing column, and the
// weight of one draw.
void SubsetFamily::priceDraws(Pricing& p) const
{
    const RowWeights& w = p.rows;
    for (int at = -1; at < 5; ++at)
        for (int h = 0; h < kDrawingHolds; ++h) {
            const HoldShape& hold = kHolds[h];
            const HoldRows rows = rowsOf(hold, at, oneJoker_);
            const std::int64_t all = engine::detail::binomial(oneJoker_ ? 48 : 47, 5 - hold.held);
            HoldPrice& hp = p.holds[at + 1][h];
            hp = {0, 0, 0, 0, 1.0 / static_cast<double>(all)};
            if (rows.plain) {
                hp.value += w.plainValue[kClosingColumn] * rows.plainDraws;
                hp.hits += w.plainHits[kClosingColumn] * rows.plainDraws;
                hp.plain = -1;
            }
            if (rows.joker) {
                hp.value += w.jokerValue[kClosingColumn] * rows.jokerDraws * p.multiplier;
                hp.hits += w.jokerHits[kClosingColumn] * rows.jokerDraws;
                hp.joker = -1;
            }
        }
}

// Every pattern's line priced: the value and hits of the hands that contain
// a subset of that pattern, by lane.
void SubsetFamily::pricePatterns(const Pricing& p)
{
    for (std::size_t i = 0; i < patternPrices_.size(); ++i) {
        const std::int32_t* counts = line(static_cast<int>(i));
        PatternPrice q{0, 0, 0, 0};
        for (int s = 0; s < naturalSlots_; ++s) {
            q.plainValue += p.value[s] * counts[s];
            q.plainHits += p.hits[s] * counts[s];
        }
        for (int s = naturalSlots_; s < slots_; ++s) {
            q.jokerValue += p.value[s] * counts[s];
            q.jokerHits += p.hits[s] * counts[s];
        }
        patternPrices_[i] = q;
    }
}

// --- a dealt hand ----------------------------------------------------------------

// The pattern of every subset of the dealt hand but the whole hand, and the
// slot of the whole hand; returns the joker's position - 1 (-1: none).
int SubsetFamily::gatherSubsets(const Engine& e)
{
    // The dealt cards in ascending rank, the joker last, so that the subsets
    // made by adding cards in that order list their ranks ascending.
    int rank[5], suitBit[5], bit[5];
    int jokerAt = -1;
    for (int p = 0; p < 5; ++p) {
        const int code = e.D_Cards[p + 1];
        dealt_[p] = code;
        if (code == kJoker) {
            rank[p] = kRanks;
            suitBit[p] = 0;
            jokerAt = p;
        } else {
            rank[p] = (code - 1) % 13;
            suitBit[p] = 1 << ((code - 1) / 13);
        }
        bit[p] = 1 << p;
    }
    // Five elements: an insertion sort, stable.
    for (int i = 1; i < 5; ++i)
        for (int j = i; j > 0 && rank[j - 1] > rank[j]; --j) {
            std::swap(rank[j - 1], rank[j]);
            std::swap(suitBit[j - 1], suitBit[j]);
            std::swap(bit[j - 1], bit[j]);
        }
    // What each card adds to the rank multiset number of a subset of k
    // natural cards.
    int term[5][5];
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            term[i][k] = rank[i] < kRanks ? choose(rank[i] + k, k + 1) : 0;
    const int jokerSorted = jokerAt >= 0 ? 16 : 0;  // the joker, when dealt, comes last

    // Subsets y of the sorted cards, each from the one without its last card.
    int naturals[kSubsets], number[kSubsets], suits[kSubsets], positions[kSubsets];
    naturals[0] = number[0] = suits[0] = positions[0] = 0;
    patternOf_[0] = pattern(0, 0, 0, 1);
#pragma GCC unroll 30
    for (unsigned y = 1; y < kAllFive; ++y) {
        const int top = 31 - std::countl_zero(y);
        const unsigned before = y & ~(1u << top);
        positions[y] = positions[before] | bit[top];
        const int k = naturals[before];
        const bool joker = (1 << top) == jokerSorted;
        naturals[y] = k + (joker ? 0 : 1);
        number[y] = number[before] + (joker ? 0 : term[top][k]);
        suits[y] = suits[before] | suitBit[top];
        const int suited = (suits[y] & (suits[y] - 1)) == 0 ? 1 : 0;  // one suit, or none
        const int withJoker = (static_cast<int>(y) & jokerSorted) ? 1 : 0;
        patternOf_[positions[y]] = pattern(withJoker, naturals[y], number[y], suited);
    }
    // All five: the dealt hand itself, one hand of the code the classifier
    // gave it.
    patternOf_[kAllFive] = -1;
    dealtSlot_ = -1;
    if (e.HRank >= 0 && e.HRank < kCodes)
        dealtSlot_ = jokerAt >= 0 ? jokerSlot_[e.HRank] : naturalSlot_[e.HRank];
    return jokerAt;
}

// Every subset's final hands by slot, kept exactly, in holds_.
void SubsetFamily::countHand(const Engine& e)
{
    gatherSubsets(e);
    const std::size_t w = static_cast<std::size_t>(width_);
    std::int32_t* holds = holds_.data();
    for (unsigned m = 0; m < kAllFive; ++m)
        std::memcpy(holds + m * w, line(patternOf_[m]), w * sizeof(std::int32_t));
    std::int32_t* all = holds + kAllFive * w;
    std::fill(all, all + w, 0);
    if (dealtSlot_ >= 0)
        all[dealtSlot_] = 1;
    keepExactly([&](unsigned m, unsigned wider) { subtractLine(holds + m * w, holds + wider * w, w); });
    haveHand_ = true;
}

// One subset's final hands by slot, kept exactly: as keepExactly() works
// them out, but for this subset alone, the sum over every set of thrown
// cards of the lines of the subset with those cards added, a set of an odd
// number of cards taken away. Cheaper than all 32 for one hold: 2^thrown
// lines.
void SubsetFamily::keptExactly(unsigned mask, std::int32_t* out) const
{
    const std::size_t w = static_cast<std::size_t>(width_);
    std::fill(out, out + w, 0);
    const unsigned thrown = ~mask & kAllFive;
    unsigned t = 0;  // every set of thrown cards, the empty one first
    do {
        const unsigned subset = mask | t;
        const bool odd = std::popcount(t) & 1;
        if (subset == kAllFive) {
            if (dealtSlot_ >= 0)
                out[dealtSlot_] += odd ? -1 : 1;
        } else {
            const std::int32_t* from = lines_.data() + static_cast<std::size_t>(patternOf_[subset]) * w;
            if (odd)
                for (std::size_t i = 0; i < w; ++i)
                    out[i] -= from[i];
            else
                for (std::size_t i = 0; i < w; ++i)
                    out[i] += from[i];
        }
        t = (t - thrown) & thrown;
    } while (t != 0);
}

void SubsetFamily::countRow(Engine& e, const HoldContext& ctx)
{
    // The frame counts hold 0 without the joker first in every analysis:
    // counting the hand there makes every analysis count its own hand, and
    // its other rows take the same counts.
    bool same = haveHand_ && !(ctx.row == 0 && !ctx.joker);
    for (int p = 0; p < 5 && same; ++p)
        same = dealt_[p] == e.D_Cards[p + 1];
    if (!same)
        countHand(e);

    unsigned mask = 0;
    for (int i = 0; i < ctx.held; ++i)
        mask |= 1u << (ctx.positions[i] - 1);
    if (ctx.joker)
        for (int p = 0; p < 5; ++p)
            if (dealt_[p] == kJoker)
                mask |= 1u << p;
    const std::int32_t* counts = holds_.data() + mask * static_cast<std::size_t>(width_);
    if (ctx.joker)
        addToRow(e.C_Count_J[ctx.row], counts, columnOfSlot_.data(), naturalSlots_, slots_);
    else
        addToRow(e.C_Count[ctx.row], counts, columnOfSlot_.data(), 0, naturalSlots_);
}

// --- the whole-number analysis ---------------------------------------------------

// What the returns of the holds 0..30 are made of: the patterns' prices,
// the pattern of each subset, the sums of the dealt hand, and each hold's
// own share.
struct SubsetFamily::PriceInput {
    const PatternPrice* patterns;
    const int* patternOf;
    const std::int64_t* dealt;
    const HoldPrice* holds;
    std::int64_t multiplier;
};

// The returns and hits of holds 0..30 from the sums of their subsets kept
// exactly; also finds the best and second hold as the engine's scan does
// (the return of hold 31 already in place).
template <class Sums, bool jokerDealt>
void SubsetFamily::priceHolds(const PriceInput& in, Engine& e, int& best, int& second)
{
    constexpr int lanes = sizeof(Sums) / sizeof(std::int64_t);
    Sums sums[kSubsets];
    for (unsigned m = 0; m < kAllFive; ++m)
        std::memcpy(&sums[m], &in.patterns[in.patternOf[m]], sizeof(Sums));
    std::memcpy(&sums[kAllFive], in.dealt, sizeof(Sums));
    keepExactly([&](unsigned m, unsigned wider) { sums[m] -= sums[wider]; });
    engine::detail::FirstTwoHolds scan(e.C_EV[kKeepAll]);
    for (int h = kDrawingHolds - 1; h >= 0; --h) {
        const Sums& q = sums[kHolds[h].mask];
        const HoldPrice& hp = in.holds[h];
        std::int64_t value, hits;
        if constexpr (lanes == 4 && jokerDealt) {
            value = (q[0] & hp.plain) + (q[2] & hp.joker) * in.multiplier + hp.value;
            hits = (q[1] & hp.plain) + (q[3] & hp.joker) + hp.hits;
        } else if constexpr (lanes == 4) {
            // Without the joker dealt every hold has both rows.
            value = q[0] + q[2] * in.multiplier + hp.value;
            hits = q[1] + q[3] + hp.hits;
        } else {
            // Without the joker every hold's plain row counts.
            value = q[0] + hp.value;
            hits = q[1] + hp.hits;
        }
        // Below 2^53 (kMaxMagnitude): the double is the engine's exact sum.
        const double x = static_cast<double>(value) * hp.perDraw;
        e.C_EV[h] = x;
        // A count of draws: the engine counts hits in an int.
        e.C_Hit[h] = static_cast<int>(hits) * hp.perDraw;
        scan.offer(h, x);
    }
    best = scan.best;
    second = scan.second;
}

// A hold's rows, as the frame fills them, from its counts by slot.
void SubsetFamily::fillRows(Engine& e, int h, int jokerAt) const
{
    const HoldShape& hold = kHolds[h];
    std::array<std::int32_t, kMaxWidth> counts;
    keptExactly(hold.mask, counts.data());
    const HoldRows rows = rowsOf(hold, jokerAt, oneJoker_);
    // The draws fit an int (at most 1,712,304), as the frame counts them.
    if (oneJoker_) {
        auto& joker = e.C_Count_J[h];
        joker.fill(0);
        if (rows.joker) {
            addToRow(joker, counts.data(), columnOfSlot_.data(), naturalSlots_, slots_);
            engine::detail::closeRow(joker, static_cast<int>(rows.jokerDraws), jokerPlan_);
        }
        if (jokerAt >= 0)
            e.Comp_JW[h] = rows.joker ? h : 32;  // 32: the hold's draws are in its plain row
    }
    auto& plain = e.C_Count[h];
    plain.fill(0);
    if (rows.plain) {
        addToRow(plain, counts.data(), columnOfSlot_.data(), 0, naturalSlots_);
        engine::detail::closeRow(plain, static_cast<int>(rows.plainDraws), plainPlan_);
    }
}

bool SubsetFamily::keepAllRows(Engine& e) const
{
    // As the frame fills the hold-all rows.
    if (oneJoker_ && e.HN_Jokers != 0) {
        if (!Module_Count::Count_Hold5_J2(e))
            return false;
        e.C_Count[kKeepAll].fill(0);
        e.Comp_JW[kKeepAll] = kKeepAll;
        return true;
    }
    if (!Module_Count::Count_Hold5_DB(e))
        return false;
    if (oneJoker_)
        e.C_Count_J[kKeepAll].fill(0);
    return true;
}

bool SubsetFamily::analyseHolds(Engine& e)
{
    if (!ready_ || !pricing_.whole || e.C_gamekind != e.C_InstalledModel || e.C_InstalledModel != key_.installed)
        return false;
    for (int p = 1; p <= 5; ++p) {
        const int code = e.D_Cards[p];
        if (code < 1 || code > (oneJoker_ ? kJoker : 52))
            return false;
        for (int q = 1; q < p; ++q)
            if (e.D_Cards[q] == code)
                return false;
    }
    Module_Count::classifyHand(e, family_);
    const int jokerAt = gatherSubsets(e);
    haveHand_ = false;  // the counts of countRow are not this hand's

    // Keeping all five: its return depends on the dealt hand's code alone
    // (and whether the joker is in it), worked out once per code; a hand
    // two categories claim is left to the engine to refuse.
    const bool jokerDealt = oneJoker_ && e.HN_Jokers != 0;
    if (e.HRank < 0 || e.HRank >= kCodes)
        return false;
    KeepAll& all = keepAll_[(jokerDealt ? kCodes : 0) + e.HRank];
    if (!all.known) {
        all.known = true;
        all.claimed = keepAllRows(e);
        std::int64_t value = 0, hits = 0;
        const Pricing& p = pricing_;
        const auto& plain = e.C_Count[kKeepAll];
        const auto& joker = e.C_Count_J[kKeepAll];
        for (int c = 0; c < kColumns; ++c) {
            if (!jokerDealt) {
                value += p.rows.plainValue[c] * plain[c];
                hits += p.rows.plainHits[c] * plain[c];
            }
            if (oneJoker_) {
                value += p.rows.jokerValue[c] * joker[c] * p.multiplier;
                hits += p.rows.jokerHits[c] * joker[c];
            }
        }
        all.value = value;
        all.hits = hits;
    }
    if (!all.claimed)
        return false;
    // Whole and below 2^53: exact as a double, as the engine sums it.
    e.C_EV[kKeepAll] = static_cast<double>(all.value);
    // A count of final hands: the engine counts hits in an int.
    e.C_Hit[kKeepAll] = static_cast<double>(static_cast<int>(all.hits));

    // The value and hits of the hands that contain each subset, then those
    // that keep exactly each hold's cards, then each hold's return.
    std::array<std::int64_t, 4> dealt{};
    if (dealtSlot_ >= 0) {
        const std::size_t lane = dealtSlot_ >= naturalSlots_ ? 2 : 0;
        dealt[lane] = pricing_.value[dealtSlot_];
        dealt[lane + 1] = pricing_.hits[dealtSlot_];
    }
    const PriceInput in{patternPrices_.data(), patternOf_.data(), dealt.data(), pricing_.holds[jokerAt + 1].data(),
                        pricing_.multiplier};
    int best = 0, second = 0;
    if (jokerAt >= 0)
        priceHolds<JokerSums, true>(in, e, best, second);
    else if (oneJoker_)
        priceHolds<JokerSums, false>(in, e, best, second);
    else
        priceHolds<PlainSums, false>(in, e, best, second);
    e.maxEVstrategy = best;
    e.max2EVstrategy = second;

    // The rows a reader of the table compares: those of the best hold and of
    // the holds with the same return.
    const double top = e.C_EV[best];
    for (int h = 0; h <= kKeepAll; ++h) {
        if (e.C_EV[h] != top)
            continue;
        if (h != kKeepAll)
            fillRows(e, h, jokerAt);
        else
            keepAllRows(e);
        if (oneJoker_)
            Module_Count::Compose_Hold_JW(e, h);
    }
    engine::detail::addBestChances(e, oneJoker_);
    Module_Count::MaxEVstgy_2_holdcard(e, best);
    e.C_AnalysisFault = Module_Count::AnalysisFault::None;
    e.C_Analysed = true;
    return true;
}

}  // namespace engine::counters
