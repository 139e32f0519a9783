// Expected return and hit chance of every hold from its draw counts.

#include "engine/detail/pricing.h"

#include "engine/detail/binomials.h"
#include "engine/hold_index.h"

namespace Module_Count {

namespace {

// 1 / C(stock, d) for d cards drawn: the weight of one draw.
template <int stock>
constexpr std::array<double, 6> kPerDraw = [] {
    std::array<double, 6> weight{};
    for (int d = 0; d <= 5; ++d)
        weight[d] = 1.0 / static_cast<double>(engine::binomial(stock, d));
    return weight;
}();

}  // namespace

void Calc_EV(Engine& e)
{
    const engine::RowPlan plan = engine::rowPlan(e);
    for (int h = 0; h <= 31; ++h)
        engine::priceRow(e, h, plan);
}

void Compose_Results_JW(Engine& e)
{
    const int n = e.C_N_HandswithReturn;
    const bool jokerDealt = e.HN_Jokers != 0;
    const auto& C_RHO = e.C_RHO;
    for (int h = 0; h <= 31; ++h) {
        auto& total = e.C_Count_T[h];
        auto& withJoker = e.C_Count_Multi[h];
        const auto& plain = e.C_Count[h];
        for (int k = 1; k < n; ++k) {
            int t, m;
            if (!jokerDealt) {
                m = e.C_Count_J[h][e.Inv_C_J[k]];
                t = plain[e.Inv_C[k]] + m;
            } else if (e.Comp_JW[h] == 32) {
                t = plain[e.Inv_C[k]];
                m = 0;
            } else {
                t = m = e.C_Count_J[e.Comp_JW[h]][e.Inv_C_J[k]];
            }
            total[k] = t;
            withJoker[k] = m;
        }
        // No paying hand: joker-free draws only; a joker draw that makes
        // nothing better is "Joker Alone".
        total[n] = (jokerDealt && e.Comp_JW[h] != 32) ? 0 : plain[10];
        withJoker[n] = 0;
    }

    int count = 0;
    int category[30];
    int hitMask[30];
    for (int k = 1; k <= n && k <= 30; ++k) {
        if (C_RHO[k] == 0.0)
            continue;
        category[count] = k;
        hitMask[count++] = (C_RHO[k] > 0.0) ? -1 : 0;
    }
    for (int h = 0; h <= 31; ++h) {
        double value = 0.0;
        int hits = 0;
        for (int i = 0; i < count; ++i) {
            const int k = category[i];
            const int t = e.C_Count_T[h][k], m = e.C_Count_Multi[h][k];
            value += (t - m) * C_RHO[k] + m * C_RHO[k] * e.C_RHOM[k];
            hits += t & hitMask[i];
        }
        const double perDraw = kPerDraw<48>[5 - engine::kHolds[h].held];
        e.C_EV[h] = value * perDraw;
        e.C_Hit[h] = hits * perDraw;
    }
}

}  // namespace Module_Count

namespace engine {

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

}  // namespace engine
