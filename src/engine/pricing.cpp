// Expected return and hit chance of every hold from its draw counts, the
// order of the holds and the choice of the best and second hold.

#include "engine/engine.h"
#include "engine/hold_index.h"
#include "engine/pricing.h"

#include <algorithm>

namespace Module_Count {

namespace {

// 1 / C(47, d) and 1 / C(48, d) for d cards drawn: the weight of one draw.
constexpr double kPerDraw47[6] = {1.0, 1.0 / 47, 1.0 / 1081, 1.0 / 16215, 1.0 / 178365, 1.0 / 1533939};
constexpr double kPerDraw48[6] = {1.0, 1.0 / 48, 1.0 / 1128, 1.0 / 17296, 1.0 / 194580, 1.0 / 1712304};

}  // namespace

void Calc_EV()
{
    const engine::RowPlan plan = engine::rowPlan();
    for (int h = 0; h <= 31; ++h) engine::priceRow(h, plan);
}

void Compose_Results_JW()
{
    const int n = std::min(C_N_HandswithReturn, 30);
    const bool jokerDealt = HN_Jokers != 0;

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
        if (C_RHO[k] == 0.0) continue;
        if (first) multiplier = C_RHOM[k];
        first = false;
        oneMultiplier = oneMultiplier && C_RHOM[k] == multiplier;
    }
    if (!oneMultiplier) multiplier = 1.0;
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
        // With the joker dealt, a hold that keeps it has only joker-made
        // draws (row Comp_JW(h) of C_Count_J) and one that throws it away
        // none (row h of C_Count); without it, both rows of h add up.
        const int keptRow = jokerDealt ? Comp_JW[h] : 32;
        const int plainOn = (jokerDealt && keptRow != 32) ? 0 : -1;
        const int jokerOn = (jokerDealt && keptRow == 32) ? 0 : -1;
        const auto& plain = C_Count[h];
        const auto& joker = C_Count_J[plainOn ? h : keptRow];
        auto& total = C_Count_T[h];
        auto& withJoker = C_Count_Multi[h];
        int hit = 0;
        for (int k = 1; k < n; ++k) {
            const int m = joker[Inv_C_J[k]] & jokerOn;
            const int t = (plain[Inv_C[k]] & plainOn) + m;
            total[k] = t;
            withJoker[k] = m;
            totalOf[k][h] = t;
            jokerOf[k][h] = m;
            hit += t & hitMask[k];
        }
        // No paying hand: joker-free draws only; a joker draw that makes
        // nothing better is "Joker Alone".
        total[n] = totalOf[n][h] = plain[10] & plainOn;
        withJoker[n] = jokerOf[n][h] = 0;
        hits[h] = hit + (total[n] & hitMask[n]);
    }

    // The returns category by category, all holds side by side.
    double plainValue[32] = {}, jokerValue[32] = {};
    for (int k = 1; k <= n; ++k) {
        if (C_RHO[k] == 0.0) continue;
        for (int h = 0; h <= 31; ++h) {
            const int t = totalOf[k][h], m = jokerOf[k][h];
            plainValue[h] += (t - m) * plainPay[k];
            jokerValue[h] += m * jokerPay[k];
        }
    }
    for (int h = 0; h <= 31; ++h) {
        const double perDraw = kPerDraw48[5 - engine::kHolds[h].held];
        C_EV[h] = (plainValue[h] + jokerValue[h] * multiplier) * perDraw;
        C_Hit[h] = hits[h] * perDraw;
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

RowPlan rowPlan(bool jokerRows)
{
    using namespace Module_Count;
    RowPlan plan;
    const int n = C_N_HandswithReturn;
    const int lastPaying = jokerRows ? C_N_HandswithReturn_J - 1 : n - 1;
    const auto& columnOf = jokerRows ? Inv_C_J : Inv_C;
    for (int k = 1; k <= lastPaying && k <= 30; ++k) {
        const int column = columnOf[k];
        // Column 0 holds no draws; a column outside the table is no column.
        if (column <= 0 || column > 30 || column == 10) continue;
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
    for (int i = 0; i < plan.count; ++i) paying += row[plan.column[i]];
    row[10] = draws - paying;
}

namespace {

// One pass over the row's paying columns: their total, the value and the
// hits. Column 10 is closed first when `close` is set.
template <bool close>
void priceOneRow(int h, int draws, const RowPlan& plan)
{
    using namespace Module_Count;
    auto& row = C_Count[h];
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
        if (close) row[10] = draws - paying;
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
        if (close) row[10] = draws - paying;
        value += row[10] * plan.lastPay;
    }
    hits += row[10] & plan.lastHitMask;
    // The weight of one draw, 1 / C(47, d): sums of whole counts are exact,
    // so holds with the same counts compare equal.
    const double perDraw = kPerDraw47[5 - kHolds[h].held];
    C_EV[h] = value * perDraw;
    C_Hit[h] = hits * perDraw;
}

}  // namespace

void closeAndPriceRow(int h, int draws, const RowPlan& plan) { priceOneRow<true>(h, draws, plan); }
void priceRow(int h, const RowPlan& plan) { priceOneRow<false>(h, 0, plan); }

void chooseBestHold(bool oneJoker)
{
    using namespace Module_Count;
    Sort_EV();
    maxEVstrategy = Order[0];
    max2EVstrategy = Order[1];

    const int best = maxEVstrategy;
    const int n = C_N_HandswithReturn;
    if (oneJoker) {
        const double draws = C_Variation_J[best];
        for (int k = 1; k <= n; ++k) {
            F_Count[k] += C_Count_T[best][k] / draws;
            F_Count_J[k] += C_Count_Multi[best][k] / draws;
        }
    } else {
        const double draws = C_Variation[best];
        for (int k = 1; k <= n; ++k) F_Count[k] += C_Count[best][Inv_C[k]] / draws;
    }
}

}  // namespace engine
