// Expected return and hit chance of every hold from its draw counts.

#include "engine/detail/pricing.h"

#include "engine/detail/binomials.h"
#include "engine/hold_index.h"

#include <algorithm>

namespace Module_Count {

namespace {

// 1 / C(stock, d) for d cards drawn: the weight of one draw.
template <int stock>
constexpr std::array<double, 6> kPerDraw = [] {
    std::array<double, 6> weight{};
    for (int d = 0; d <= 5; ++d)
        weight[d] = 1.0 / static_cast<double>(engine::detail::binomial(stock, d));
    return weight;
}();

}  // namespace

void Calc_EV(Engine& e)
{
    const engine::detail::RowPlan plan = engine::detail::rowPlan(e);
    for (int h = 0; h <= 31; ++h)
        engine::detail::priceRow(e, h, plan);
}

void Compose_Hold_JW(Engine& e, int h)
{
    const int n = std::min(e.C_N_HandswithReturn, 30);
    // With the joker dealt, a hold that keeps it has only joker-made draws
    // (row Comp_JW(h) of C_Count_J) and one that throws it away none (row h
    // of C_Count); without it, both rows of h add up.
    const bool jokerDealt = e.HN_Jokers != 0;
    const int keptRow = jokerDealt ? e.Comp_JW[h] : 32;
    const int plainOn = (jokerDealt && keptRow != 32) ? 0 : -1;
    const int jokerOn = (jokerDealt && keptRow == 32) ? 0 : -1;
    const auto& plain = e.C_Count[h];
    const auto& joker = e.C_Count_J[plainOn ? h : keptRow];
    auto& total = e.C_Count_T[h];
    auto& withJoker = e.C_Count_Multi[h];
    for (int k = 1; k < n; ++k) {
        const int m = joker[e.Inv_C_J[k]] & jokerOn;
        total[k] = (plain[e.Inv_C[k]] & plainOn) + m;
        withJoker[k] = m;
    }
    // No paying hand: joker-free draws only; a joker draw that makes
    // nothing better is "Joker Alone".
    total[n] = plain[10] & plainOn;
    withJoker[n] = 0;
}

void Compose_Results_JW(Engine& e)
{
    const int n = std::min(e.C_N_HandswithReturn, 30);
    const auto& C_RHO = e.C_RHO;
    const auto& C_RHOM = e.C_RHOM;

    // The weight of a category's draws without and with the joker. When all
    // paying categories share one joker multiplier, as in every one-joker
    // game, it is applied once to the sum: with whole pays both sums are
    // whole numbers well inside a double's exact range, so holds with the
    // same counts get the same return.
    double plainPay[31] = {}, jokerPay[31] = {};
    int hitMask[31] = {};
    bool oneMultiplier = true, first = true;
    double multiplier = 1.0;
    for (int k = 1; k <= n; ++k) {
        if (C_RHO[k] == 0.0)
            continue;
        if (first)
            multiplier = C_RHOM[k];
        first = false;
        oneMultiplier = oneMultiplier && C_RHOM[k] == multiplier;
    }
    if (!oneMultiplier)
        multiplier = 1.0;
    for (int k = 1; k <= n; ++k) {
        plainPay[k] = C_RHO[k];
        jokerPay[k] = oneMultiplier ? C_RHO[k] : C_RHO[k] * C_RHOM[k];
        hitMask[k] = (C_RHO[k] > 0.0) ? -1 : 0;
    }

    // The counts again by category, holds side by side, for the returns.
    alignas(16) int totalOf[31][32];
    alignas(16) int jokerOf[31][32];
    int hits[32];
    for (int h = 0; h <= 31; ++h) {
        Compose_Hold_JW(e, h);
        const auto& total = e.C_Count_T[h];
        const auto& withJoker = e.C_Count_Multi[h];
        int hit = 0;
        for (int k = 1; k <= n; ++k) {
            totalOf[k][h] = total[k];
            jokerOf[k][h] = withJoker[k];
            hit += total[k] & hitMask[k];
        }
        hits[h] = hit;
    }

    // The returns category by category, all holds side by side.
    double plainValue[32] = {}, jokerValue[32] = {};
    for (int k = 1; k <= n; ++k) {
        if (C_RHO[k] == 0.0)
            continue;
        for (int h = 0; h <= 31; ++h) {
            const int t = totalOf[k][h], m = jokerOf[k][h];
            plainValue[h] += (t - m) * plainPay[k];
            jokerValue[h] += m * jokerPay[k];
        }
    }
    for (int h = 0; h <= 31; ++h) {
        const double perDraw = kPerDraw<48>[5 - engine::kHolds[h].held];
        e.C_EV[h] = (plainValue[h] + jokerValue[h] * multiplier) * perDraw;
        e.C_Hit[h] = hits[h] * perDraw;
    }
}

}  // namespace Module_Count

namespace engine::detail {

namespace {

bool isWhole(double pay)
{
    return pay >= -1e9 && pay <= 1e9 && pay == static_cast<double>(static_cast<long long>(pay));
}

}  // namespace

RowPlan rowPlan(const Module_Count::Engine& e, bool jokerRows)
{
    RowPlan plan;
    const auto& C_RHO = e.C_RHO;
    const int n = e.C_N_HandswithReturn;
    const int lastPaying = jokerRows ? e.C_N_HandswithReturn_J - 1 : n - 1;
    const auto& columnOf = jokerRows ? e.Inv_C_J : e.Inv_C;
    for (int k = 1; k <= lastPaying && k <= 30; ++k) {
        const int column = columnOf[k];
        // Column 0 holds no draws; a column outside the table is no column.
        if (column <= 0 || column > 30 || column == 10)
            continue;
        const double pay = C_RHO[k];
        plan.column[plan.count] = column;
        plan.pay[plan.count] = pay;
        plan.wholePay[plan.count] = isWhole(pay) ? static_cast<long long>(pay) : 0;
        plan.hitMask[plan.count] = (pay > 0.0) ? -1 : 0;
        plan.wholePays = plan.wholePays && isWhole(pay);
        plan.allHit = plan.allHit && pay > 0.0;
        ++plan.count;
    }
    if (!jokerRows && n >= 1 && n <= 30) {
        plan.lastPay = C_RHO[n];
        plan.lastWholePay = isWhole(plan.lastPay) ? static_cast<long long>(plan.lastPay) : 0;
        plan.lastHitMask = (plan.lastPay > 0.0) ? -1 : 0;
        plan.wholePays = plan.wholePays && isWhole(plan.lastPay);
    }
    return plan;
}

void closeRow(std::array<int, 31>& row, int draws, const RowPlan& plan)
{
    int paying = 0;
    for (int i = 0; i < plan.count; ++i)
        paying += row[plan.column[i]];
    row[10] = draws - paying;
}

namespace {

// One pass over the row's paying columns: their total, the value and the
// hits. Column 10 is closed first when `close` is set.
template <bool close>
void priceOneRow(Module_Count::Engine& e, int h, int draws, const RowPlan& plan)
{
    auto& row = e.C_Count[h];
    int paying = 0, hits = 0;
    double value;
    if (plan.wholePays && plan.allHit) {
        // The common case: whole pays, every paying category a hit.
        long long sum = 0;
        for (int i = 0; i < plan.count; ++i) {
            const int c = row[plan.column[i]];
            paying += c;
            sum += c * plan.wholePay[i];
        }
        hits = paying;
        if (close)
            row[10] = draws - paying;
        sum += row[10] * plan.lastWholePay;
        value = static_cast<double>(sum);
    } else {
        value = 0.0;
        for (int i = 0; i < plan.count; ++i) {
            const int c = row[plan.column[i]];
            paying += c;
            value += c * plan.pay[i];
            hits += c & plan.hitMask[i];
        }
        if (close)
            row[10] = draws - paying;
        value += row[10] * plan.lastPay;
    }
    hits += row[10] & plan.lastHitMask;
    // The weight of one draw, 1 / C(47, d): sums of whole counts are exact,
    // so holds with the same counts compare equal.
    const double perDraw = Module_Count::kPerDraw<47>[5 - kHolds[h].held];
    e.C_EV[h] = value * perDraw;
    e.C_Hit[h] = hits * perDraw;
}

}  // namespace

void closeAndPriceRow(Module_Count::Engine& e, int h, int draws, const RowPlan& plan)
{
    priceOneRow<true>(e, h, draws, plan);
}

void priceRow(Module_Count::Engine& e, int h, const RowPlan& plan) { priceOneRow<false>(e, h, 0, plan); }

}  // namespace engine::detail
