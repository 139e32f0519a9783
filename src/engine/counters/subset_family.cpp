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
#include <cstring>
#include <memory>

namespace engine::counters {

namespace {

using Module_Count::Engine;

constexpr int kRanks = 13;
constexpr int kJoker = 53;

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

// Plain value and hits, and in the one-joker models joker value and hits,
// side by side in one vector.
typedef std::int64_t PlainSums __attribute__((vector_size(16)));
typedef std::int64_t JokerSums __attribute__((vector_size(32)));

// From the sums over the hands that keep at least each mask's cards, those
// over the hands that keep exactly them: less the sums with one more card,
// one card after the other.
template <class Sums>
inline void keepExactly(Sums* sums)
{
#pragma GCC unroll 5
    for (unsigned bit = 1; bit < 32; bit <<= 1)
#pragma GCC unroll 16
        for (unsigned i = 0; i < 16; ++i) {
            const unsigned m = (i & (bit - 1)) | ((i & ~(bit - 1)) << 1);  // the i-th mask without `bit`
            sums[m] -= sums[m | bit];
        }
}

}  // namespace

// What the returns of the holds 0..30 are made of: the parts' sums by table
// entry, the entry of each mask of dealt positions, the sums of the dealt
// hand, and each hold's own share.
struct SubsetFamily::PriceInput {
    const PartPrice* parts;
    const int* entry;
    const std::int64_t* dealt;
    const HoldPrice* holds;
    std::int64_t multiplier;
};

// Also finds the best and second hold as the engine's scan does (the
// return of hold 31 already in place).
template <class Sums, bool jokerDealt>
void SubsetFamily::priceHolds(const PriceInput& in, Engine& e, int& best, int& second)
{
    constexpr int lanes = sizeof(Sums) / sizeof(std::int64_t);
    Sums sums[32];
    for (unsigned m = 0; m < 31; ++m)
        std::memcpy(&sums[m], &in.parts[in.entry[m]], sizeof(Sums));
    std::memcpy(&sums[31], in.dealt, sizeof(Sums));
    keepExactly(sums);
    engine::detail::FirstTwoHolds scan(e.C_EV[31]);
    for (int h = 30; h >= 0; --h) {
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
        const double x = static_cast<double>(value) * hp.perDraw;
        e.C_EV[h] = x;
        e.C_Hit[h] = static_cast<int>(hits) * hp.perDraw;
        scan.offer(h, x);
    }
    best = scan.best;
    second = scan.second;
}

SubsetFamily::SubsetFamily() = default;
SubsetFamily::~SubsetFamily() = default;

SubsetFamily::Key SubsetFamily::keyOf(const Engine& e)
{
    Key k;
    k.model = e.C_InstalledModel;
    k.categories = e.C_N_HandswithReturn;
    k.jokerCategories = e.C_N_HandswithReturn_J;
    k.flags = e;
    k.qualified = e.qualifiedquads;
    k.codes = e.C_RH;
    k.columns = e.Inv_C;
    k.jokerColumns = e.Inv_C_J;
    return k;
}

bool SubsetFamily::prepare(const Engine& e)
{
    const Key key = keyOf(e);
    if (haveKey_ && key == key_) {
        if (ready_)
            priceParts(e);
        return ready_;
    }
    key_ = key;
    haveKey_ = true;
    haveHand_ = false;
    ready_ = build(e);
    if (!ready_)
        table_.clear();
    if (ready_)
        priceParts(e);
    return ready_;
}

void SubsetFamily::forget()
{
    haveKey_ = ready_ = haveHand_ = false;
    table_.clear();
    partPrices_.clear();
}

bool SubsetFamily::build(const Engine& e)
{
    const ModelRecord* record = installedModel(e);
    if (record == nullptr || e.C_InstalledModel != e.C_gamekind)
        return false;
    oneJoker_ = Module_Count::isOneJokerModel(e.C_InstalledModel);
    family_ = record->family;

    // Slots: the hand columns final hands are counted in, natural hands
    // first. A code goes to the column of the first paying category that
    // holds it; column 0, column 10 and codes no paying category holds are
    // not counted (the frame closes column 10 against the draws).
    slots_ = 0;
    auto mapColumns = [&](int n, const std::array<int, 31>& columnOfCategory, std::array<int, 128>& slotOf) {
        if (n < 1 || n > 30)
            return false;
        std::array<int, 128> column;
        column.fill(10);
        for (int k = n - 1; k >= 1; --k)
            if (e.C_RH[k] >= 0 && e.C_RH[k] < 128)
                column[e.C_RH[k]] = columnOfCategory[k];
        std::array<int, 31> slotOfColumn;
        slotOfColumn.fill(-1);
        for (int code = 0; code < 128; ++code) {
            const int c = column[code];
            if (c <= 0 || c > 30 || c == 10) {
                slotOf[code] = -1;
                continue;
            }
            if (slotOfColumn[c] < 0) {
                slotOfColumn[c] = slots_;
                columnOfSlot_[slots_++] = c;
            }
            slotOf[code] = slotOfColumn[c];
        }
        return true;
    };
    if (!mapColumns(e.C_N_HandswithReturn, e.Inv_C, naturalSlot_))
        return false;
    naturalSlots_ = slots_;
    jokerSlot_.fill(-1);
    if (oneJoker_ && !mapColumns(e.C_N_HandswithReturn_J, e.Inv_C_J, jokerSlot_))
        return false;
    stride_ = (slots_ + 3) & ~3;
    if (stride_ == 0)
        stride_ = 4;

    // The slot of every shape of final hand, from its code under the
    // model's classifier: five naturals without and with a flush, the joker
    // and four naturals without and with a flush.
    auto scratch = std::make_unique<Engine>();
    static_cast<Module_Count::ModelFlags&>(*scratch) = e;
    static_cast<Module_Count::Shared&>(*scratch) = e;
    bool codesKnown = true;
    auto slotOf = [&](const std::array<int, 5>& cards, bool joker) {
        for (int p = 0; p < 5; ++p)
            scratch->D_Cards[p + 1] = cards[p];
        Module_Count::classifyHand(*scratch, record->family);
        const int code = scratch->HRank;
        if (code < 0 || code >= 128) {
            codesKnown = false;
            return -1;
        }
        return joker ? jokerSlot_[code] : naturalSlot_[code];
    };
    std::vector<int> plain5(static_cast<std::size_t>(multisets(5)), -1), flush5(choose(13, 5), -1);
    std::vector<int> plain4(static_cast<std::size_t>(multisets(4)), -1), flush4(choose(13, 4), -1);
    forEachMultiset(5, [&](const int* a) {
        std::array<int, 5> cards{};
        for (int i = 0; i < 5; ++i)
            cards[i] = cardCode(a[i], i % 4);  // cards of one rank get different suits; no flush
        plain5[multisetNumber(a, 5)] = slotOf(cards, false);
        if (distinct(a, 5)) {
            for (int i = 0; i < 5; ++i)
                cards[i] = cardCode(a[i], 0);
            flush5[setNumber(a, 5)] = slotOf(cards, false);
        }
    });
    if (oneJoker_)
        forEachMultiset(4, [&](const int* a) {
            std::array<int, 5> cards{};
            for (int i = 0; i < 4; ++i)
                cards[i] = cardCode(a[i], i % 4);
            cards[4] = kJoker;
            plain4[multisetNumber(a, 4)] = slotOf(cards, true);
            if (distinct(a, 4)) {
                for (int i = 0; i < 4; ++i)
                    cards[i] = cardCode(a[i], 0);
                flush4[setNumber(a, 4)] = slotOf(cards, true);
            }
        });
    if (!codesKnown)
        return false;

    // One entry per part of a dealt hand: (joker held, natural cards held,
    // their ranks, whether they share a suit). Parts of one natural card or
    // none count as sharing one.
    int entries = 0;
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k <= 5; ++k) {
            start_[j][k] = entries;
            if (k + j <= 4 && (j == 0 || oneJoker_))
                entries += multisets(k);
        }
    table_.assign(static_cast<std::size_t>(entries) * 2 * static_cast<std::size_t>(stride_), 0);
    auto at = [&](int j, int k, int s, int number) {
        return table_.data() + static_cast<std::size_t>(((start_[j][k] + number) * 2 + s) * stride_);
    };
    // Every part of k natural cards: its ranks, the number of cards of each
    // rank and whether they share a suit (parts of one card or none always
    // do; parts with a rank twice never).
    auto forEachPart = [&](int k, auto&& f) {
        forEachMultiset(k, [&](const int* a) {
            std::array<int, kRanks> count{};
            for (int i = 0; i < k; ++i)
                ++count[a[i]];
            const int first = k <= 1 ? 1 : 0, last = (k <= 1 || distinct(a, k)) ? 1 : 0;
            for (int s = first; s <= last; ++s)
                f(a, count, s);
        });
    };

    // Parts of five cards less one: their hands are the part and one card.
    auto lastCard = [&](int j) {
        const int k = 4 - j;
        forEachPart(k, [&](const int* a, const std::array<int, kRanks>& count, int s) {
            std::int32_t* out = at(j, k, s, multisetNumber(a, k));
            auto add = [out](int slot, int times) {
                if (times > 0 && slot >= 0)
                    out[slot] += times;
            };
            for (int r = 0; r < kRanks; ++r) {
                const int available = 4 - count[r];
                if (available == 0)
                    continue;
                const int inSuit = (s == 1 && count[r] == 0) ? 1 : 0;
                const std::array<int, 5> b = withRank(a, k, r);
                if (j == 0) {
                    add(inSuit ? flush5[setNumber(b.data(), 5)] : -1, inSuit);
                    add(plain5[multisetNumber(b.data(), 5)], available - inSuit);
                } else {
                    add(inSuit ? flush4[setNumber(b.data(), 4)] : -1, inSuit);
                    add(plain4[multisetNumber(b.data(), 4)], available - inSuit);
                }
            }
            if (j == 0 && oneJoker_)
                add(s == 1 ? flush4[setNumber(a, 4)] : plain4[multisetNumber(a, 4)], 1);
        });
    };

    // Smaller parts: each hand that contains the part contains it with one
    // more card in as many ways as it has cards besides the part.
    bool whole = true;
    auto fromLarger = [&](int j, int k) {
        forEachPart(k, [&](const int* a, const std::array<int, kRanks>& count, int s) {
            const int number = multisetNumber(a, k);
            std::int32_t* out = at(j, k, s, number);
            auto add = [&](const std::int32_t* part, int times) {
                for (int i = 0; i < slots_; ++i)
                    out[i] += times * part[i];
            };
            for (int r = 0; r < kRanks; ++r) {
                const int available = 4 - count[r];
                if (available == 0)
                    continue;
                const std::array<int, 5> b = withRank(a, k, r);
                const int larger = multisetNumber(b.data(), k + 1);
                if (k == 0) {
                    add(at(j, 1, 1, larger), available);
                    continue;
                }
                const int inSuit = (s == 1 && count[r] == 0) ? 1 : 0;
                if (inSuit)
                    add(at(j, k + 1, 1, larger), inSuit);
                if (available - inSuit)
                    add(at(j, k + 1, 0, larger), available - inSuit);
            }
            if (j == 0 && oneJoker_)
                add(at(1, k, s, number), 1);
            const int ways = 5 - k - j;
            for (int i = 0; i < slots_; ++i) {
                whole = whole && out[i] % ways == 0;
                out[i] /= ways;
            }
        });
    };

    if (oneJoker_) {
        lastCard(1);
        for (int k = 2; k >= 0; --k)
            fromLarger(1, k);
    }
    lastCard(0);
    for (int k = 3; k >= 0; --k)
        fromLarger(0, k);
    holds_.assign(32 * static_cast<std::size_t>(stride_), 0);
    partPrices_.assign(static_cast<std::size_t>(entries) * 2, PartPrice{});
    return whole;
}

int SubsetFamily::gatherParts(const Engine& e)
{
    // The dealt cards in ascending rank, the joker last, so that the parts
    // made by adding cards in that order list their ranks ascending.
    int rank[5], suitBit[5], bit[5];
    int jokerPosition = -1;
    for (int p = 0; p < 5; ++p) {
        const int code = e.D_Cards[p + 1];
        dealt_[p] = code;
        if (code == kJoker) {
            rank[p] = kRanks;
            suitBit[p] = 0;
            jokerPosition = p;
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
    // What each card adds to the number of a part of k natural cards.
    int term[5][5];
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            term[i][k] = rank[i] < kRanks ? choose(rank[i] + k, k + 1) : 0;
    const int jokerSorted = jokerPosition >= 0 ? 16 : 0;  // the joker, when dealt, comes last

    int naturals[32], number[32], suits[32], positions[32];
    naturals[0] = number[0] = suits[0] = positions[0] = 0;
    partEntry_[0] = start_[0][0] * 2 + 1;
#pragma GCC unroll 30
    for (unsigned y = 1; y < 31; ++y) {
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
        partEntry_[positions[y]] = (start_[withJoker][naturals[y]] + number[y]) * 2 + suited;
    }
    // All five: the dealt hand itself, one hand of the code the classifier
    // gave it.
    partEntry_[31] = -1;
    dealtSlot_ = -1;
    if (e.HRank >= 0 && e.HRank < 128)
        dealtSlot_ = jokerPosition >= 0 ? jokerSlot_[e.HRank] : naturalSlot_[e.HRank];
    return jokerPosition;
}

void SubsetFamily::countHand(const Engine& e)
{
    gatherParts(e);
    const std::size_t w = static_cast<std::size_t>(stride_);
    std::int32_t* holds = holds_.data();
    for (unsigned m = 0; m < 31; ++m)
        std::memcpy(holds + m * w, table_.data() + static_cast<std::size_t>(partEntry_[m]) * w,
                    w * sizeof(std::int32_t));
    std::int32_t* all = holds + 31 * w;
    std::fill(all, all + w, 0);
    if (dealtSlot_ >= 0)
        all[dealtSlot_] = 1;

    // The hands that keep exactly a hold's cards: from those that keep at
    // least them, take away those that also keep a thrown card, one thrown
    // card after the other.
    for (unsigned bit = 1; bit < 32; bit <<= 1)
        for (unsigned m = 0; m < 32; ++m)
            if (!(m & bit)) {
                std::int32_t* to = holds + m * w;
                const std::int32_t* from = holds + (m | bit) * w;
                for (std::size_t i = 0; i < w; ++i)
                    to[i] -= from[i];
            }
    haveHand_ = true;
}

void SubsetFamily::countRow(Engine& e, const HoldContext& ctx)
{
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
    const std::int32_t* counts = holds_.data() + mask * static_cast<std::size_t>(stride_);
    auto& row = ctx.joker ? e.C_Count_J[ctx.row] : e.C_Count[ctx.row];
    const int first = ctx.joker ? naturalSlots_ : 0, last = ctx.joker ? slots_ : naturalSlots_;
    for (int s = first; s < last; ++s)
        row[columnOfSlot_[s]] += counts[s];
}

void SubsetFamily::priceParts(const Engine& e)
{
    Pricing p;
    const int n = e.C_N_HandswithReturn;
    plainPlan_ = engine::detail::rowPlan(e);
    jokerPlan_ = oneJoker_ ? engine::detail::rowPlan(e, true) : engine::detail::RowPlan{};
    auto isWhole = [](double x) {
        return x >= -1e9 && x <= 1e9 && x == static_cast<double>(static_cast<long long>(x));
    };
    bool whole = n >= 1 && n <= 30;
    for (int k = 1; k <= n && whole; ++k)
        whole = e.Inv_C[k] >= 0 && e.Inv_C[k] <= 30 && (!oneJoker_ || (e.Inv_C_J[k] >= 0 && e.Inv_C_J[k] <= 30));
    double magnitude = 0.0;
    if (whole && !oneJoker_) {
        // As a row is priced: its paying columns, then column 10.
        const engine::detail::RowPlan& plan = plainPlan_;
        whole = plan.wholePays;
        for (int i = 0; i < plan.count; ++i) {
            p.rowPlainValue[plan.column[i]] += plan.wholePay[i];
            p.rowPlainHits[plan.column[i]] += plan.pay[i] > 0.0 ? 1 : 0;
            magnitude += plan.pay[i] < 0 ? -plan.pay[i] : plan.pay[i];
        }
        p.rowPlainValue[10] += plan.lastWholePay;
        p.rowPlainHits[10] += plan.lastPay > 0.0 ? 1 : 0;
        magnitude += plan.lastPay < 0 ? -plan.lastPay : plan.lastPay;
    } else if (whole) {
        // As the one-joker merge prices a hold: one multiplier shared by
        // every paying category is applied to the joker sum.
        bool oneMultiplier = true, first = true;
        double multiplier = 1.0;
        for (int k = 1; k <= n; ++k) {
            if (e.C_RHO[k] == 0.0)
                continue;
            if (first)
                multiplier = e.C_RHOM[k];
            first = false;
            oneMultiplier = oneMultiplier && e.C_RHOM[k] == multiplier;
        }
        if (!oneMultiplier)
            multiplier = 1.0;
        whole = isWhole(multiplier) && multiplier >= -1000.0 && multiplier <= 1000.0;
        p.multiplier = whole ? static_cast<std::int64_t>(multiplier) : 1;
        for (int k = 1; k <= n && whole; ++k) {
            const double pay = e.C_RHO[k];
            const double jokerPay = oneMultiplier ? pay : pay * e.C_RHOM[k];
            whole = isWhole(pay) && isWhole(jokerPay);
            const int hit = pay > 0.0 ? 1 : 0;
            const int plainColumn = k < n ? e.Inv_C[k] : 10;
            if (pay != 0.0)
                p.rowPlainValue[plainColumn] += static_cast<std::int64_t>(pay);
            p.rowPlainHits[plainColumn] += hit;
            if (k < n) {
                if (pay != 0.0)
                    p.rowJokerValue[e.Inv_C_J[k]] += static_cast<std::int64_t>(jokerPay);
                p.rowJokerHits[e.Inv_C_J[k]] += hit;
            }
            const double m = multiplier < 0 ? -multiplier : multiplier;
            magnitude += (pay < 0 ? -pay : pay) + (jokerPay < 0 ? -jokerPay : jokerPay) * (m > 1.0 ? m : 1.0);
        }
    }
    // Every sum the engine makes in floating point stays whole and exact.
    p.whole = whole && magnitude <= 2e9;
    keepAll_.fill(KeepAll{});

    // A hold's row from its counts by slot: the slots' columns, and column
    // 10 closed against the draws with the columns of the frame's plan.
    std::array<int, 31> plainTimes{}, jokerTimes{};
    for (int i = 0; i < plainPlan_.count; ++i)
        ++plainTimes[plainPlan_.column[i]];
    for (int i = 0; i < jokerPlan_.count; ++i)
        ++jokerTimes[jokerPlan_.column[i]];
    for (int s = 0; s < slots_; ++s) {
        const int c = columnOfSlot_[s];
        if (s < naturalSlots_) {
            p.value[s] = p.rowPlainValue[c] - p.rowPlainValue[10] * plainTimes[c];
            p.hits[s] = p.rowPlainHits[c] - p.rowPlainHits[10] * plainTimes[c];
        } else {
            p.value[s] = p.rowJokerValue[c] - p.rowJokerValue[10] * jokerTimes[c];
            p.hits[s] = p.rowJokerHits[c] - p.rowJokerHits[10] * jokerTimes[c];
        }
    }
    // What each hold adds for its draws, with the joker nowhere in the deal
    // or at each position: the hold's share of column 10, and the weight of
    // one draw.
    for (int at = -1; at < 5; ++at)
        for (int h = 0; h <= 30; ++h) {
            const HoldShape& shape = kHolds[h];
            HoldPrice& hp = p.holds[at + 1][h];
            if (!oneJoker_) {
                const std::int64_t draws = engine::detail::binomial(47, 5 - shape.held);
                hp = {p.rowPlainValue[10] * draws, p.rowPlainHits[10] * draws, -1, 0, 1.0 / static_cast<double>(draws)};
                continue;
            }
            const bool dealt = at >= 0;
            const bool keeps = dealt && ((shape.mask >> at) & 1u);
            const int held = shape.held - (keeps ? 1 : 0);
            const int stock = dealt ? 48 : 47;
            hp = {0, 0, 0, 0, 1.0 / static_cast<double>(engine::detail::binomial(48, 5 - shape.held))};
            if (!dealt || !keeps) {
                const std::int64_t draws = engine::detail::binomial(stock, 5 - held);
                hp.value += p.rowPlainValue[10] * draws;
                hp.hits += p.rowPlainHits[10] * draws;
                hp.plain = -1;
            }
            if (!dealt || keeps) {
                const std::int64_t draws = engine::detail::binomial(stock, 4 - held);
                hp.value += p.rowJokerValue[10] * draws * p.multiplier;
                hp.hits += p.rowJokerHits[10] * draws;
                hp.joker = -1;
            }
        }
    pricing_ = p;

    for (std::size_t i = 0; i < partPrices_.size(); ++i) {
        const std::int32_t* f = table_.data() + i * static_cast<std::size_t>(stride_);
        PartPrice q{0, 0, 0, 0};
        for (int s = 0; s < naturalSlots_; ++s) {
            q.plainValue += p.value[s] * f[s];
            q.plainHits += p.hits[s] * f[s];
        }
        for (int s = naturalSlots_; s < slots_; ++s) {
            q.jokerValue += p.value[s] * f[s];
            q.jokerHits += p.hits[s] * f[s];
        }
        partPrices_[i] = q;
    }
}

void SubsetFamily::holdCounts(unsigned mask, std::int32_t* out) const
{
    const std::size_t w = static_cast<std::size_t>(stride_);
    std::fill(out, out + w, 0);
    const unsigned thrown = ~mask & 31u;
    // Every set of thrown cards, the empty one included.
    unsigned t = 0;
    do {
        const unsigned part = mask | t;
        const bool odd = std::popcount(t) & 1;
        if (part == 31) {
            if (dealtSlot_ >= 0)
                out[dealtSlot_] += odd ? -1 : 1;
        } else {
            const std::int32_t* f = table_.data() + static_cast<std::size_t>(partEntry_[part]) * w;
            if (odd)
                for (std::size_t i = 0; i < w; ++i)
                    out[i] -= f[i];
            else
                for (std::size_t i = 0; i < w; ++i)
                    out[i] += f[i];
        }
        t = (t - thrown) & thrown;
    } while (t != 0);
}

void SubsetFamily::fillRows(Engine& e, int h, int jokerPosition) const
{
    const HoldShape& shape = kHolds[h];
    std::array<std::int32_t, 64> counts;
    holdCounts(shape.mask, counts.data());
    auto& plain = e.C_Count[h];
    plain.fill(0);
    if (!oneJoker_) {
        for (int s = 0; s < naturalSlots_; ++s)
            plain[columnOfSlot_[s]] += counts[s];
        engine::detail::closeRow(plain, static_cast<int>(engine::detail::binomial(47, 5 - shape.held)), plainPlan_);
        return;
    }
    auto& joker = e.C_Count_J[h];
    joker.fill(0);
    const bool dealt = jokerPosition >= 0;
    const bool keeps = dealt && ((shape.mask >> jokerPosition) & 1u);
    const int held = shape.held - (keeps ? 1 : 0);
    const int stock = dealt ? 48 : 47;
    if (!dealt || !keeps) {
        for (int s = 0; s < naturalSlots_; ++s)
            plain[columnOfSlot_[s]] += counts[s];
        engine::detail::closeRow(plain, static_cast<int>(engine::detail::binomial(stock, 5 - held)), plainPlan_);
    }
    if (!dealt || keeps) {
        for (int s = naturalSlots_; s < slots_; ++s)
            joker[columnOfSlot_[s]] += counts[s];
        engine::detail::closeRow(joker, static_cast<int>(engine::detail::binomial(stock, 4 - held)), jokerPlan_);
    }
    if (dealt)
        e.Comp_JW[h] = keeps ? h : 32;
}

bool SubsetFamily::keepAllRows(Engine& e) const
{
    // As the frame fills the hold-all rows.
    if (oneJoker_ && e.HN_Jokers != 0) {
        if (!Module_Count::Count_Hold5_J2(e))
            return false;
        e.C_Count[31].fill(0);
        e.Comp_JW[31] = 31;
        return true;
    }
    if (!Module_Count::Count_Hold5_DB(e))
        return false;
    if (oneJoker_)
        e.C_Count_J[31].fill(0);
    return true;
}

bool SubsetFamily::analyseHolds(Engine& e)
{
    if (!ready_ || !pricing_.whole || e.C_gamekind != e.C_InstalledModel || e.C_InstalledModel != key_.model)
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
    const int jokerPosition = gatherParts(e);
    haveHand_ = false;  // the rows of countRow are not this hand's

    // Keeping all five: its return depends on the dealt hand's code alone
    // (and whether the joker is in it), worked out once per code; a hand
    // two categories claim is left to the engine to refuse.
    const bool jokerDealt = oneJoker_ && e.HN_Jokers != 0;
    if (e.HRank < 0 || e.HRank >= 128)
        return false;
    KeepAll& all = keepAll_[(jokerDealt ? 128 : 0) + e.HRank];
    if (!all.known) {
        all.known = true;
        all.claimed = keepAllRows(e);
        std::int64_t value = 0, hits = 0;
        const Pricing& p = pricing_;
        const auto& plain = e.C_Count[31];
        const auto& joker = e.C_Count_J[31];
        for (int c = 0; c <= 30; ++c) {
            if (!jokerDealt) {
                value += p.rowPlainValue[c] * plain[c];
                hits += p.rowPlainHits[c] * plain[c];
            }
            if (oneJoker_) {
                value += p.rowJokerValue[c] * joker[c] * p.multiplier;
                hits += p.rowJokerHits[c] * joker[c];
            }
        }
        all.value = value;
        all.hits = hits;
    }
    if (!all.claimed)
        return false;
    e.C_EV[31] = static_cast<double>(all.value);
    e.C_Hit[31] = static_cast<double>(static_cast<int>(all.hits));

    // The value and hits of the hands that contain each part, then those
    // that keep exactly each hold's cards, then each hold's return.
    std::array<std::int64_t, 4> dealt{};
    if (dealtSlot_ >= 0) {
        const std::size_t lane = dealtSlot_ >= naturalSlots_ ? 2 : 0;
        dealt[lane] = pricing_.value[dealtSlot_];
        dealt[lane + 1] = pricing_.hits[dealtSlot_];
    }
    const PriceInput in{partPrices_.data(), partEntry_.data(), dealt.data(), pricing_.holds[jokerPosition + 1].data(),
                        pricing_.multiplier};
    int best = 0, second = 0;
    if (jokerPosition >= 0)
        priceHolds<JokerSums, true>(in, e, best, second);
    else if (oneJoker_)
        priceHolds<JokerSums, false>(in, e, best, second);
    else
        priceHolds<PlainSums, false>(in, e, best, second);
    e.maxEVstrategy = best;
    e.max2EVstrategy = second;
    // The draws of the holds a reader of the table compares: the best and
    // those with the same return.
    const double top = e.C_EV[best];
    for (int h = 0; h <= 31; ++h) {
        if (e.C_EV[h] != top)
            continue;
        if (h != 31)
            fillRows(e, h, jokerPosition);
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
