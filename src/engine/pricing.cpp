// Expected return and hit chance of every hold from its draw counts, the
// order of the holds and the choice of the best and second hold.

// Loops here run over a handful of categories: vectorising them costs more
// than it saves.
#pragma GCC optimize("no-tree-vectorize")

#include "engine/engine.h"
#include "engine/hold_index.h"

namespace Module_Count {

namespace {

// 1 / C(47, d) and 1 / C(48, d) for d cards drawn: the weight of one draw.
constexpr double kPerDraw47[6] = {1.0, 1.0 / 47, 1.0 / 1081, 1.0 / 16215, 1.0 / 178365, 1.0 / 1533939};
constexpr double kPerDraw48[6] = {1.0, 1.0 / 48, 1.0 / 1128, 1.0 / 17296, 1.0 / 194580, 1.0 / 1712304};

// The categories that add to the return (pay not 0) and to the hit chance
// (pay above 0).
struct PayingCategories {
    int returnCount = 0;
    int returnCategory[30] = {};
    int hitCount = 0;
    int hitCategory[30] = {};
    // Whole pays, when every pay is one: sums of counts times pays are then
    // formed in integers.
    bool wholePays = true;
};

PayingCategories payingCategories()
{
    PayingCategories p;
    const int n = C_N_HandswithReturn;
    for (int k = 1; k <= n && k <= 30; ++k) {
        const double pay = C_RHO[k];
        if (pay != 0.0) p.returnCategory[p.returnCount++] = k;
        if (pay > 0.0) p.hitCategory[p.hitCount++] = k;
        if (!(pay >= -1e6 && pay <= 1e6 && pay == static_cast<double>(static_cast<long long>(pay))))
            p.wholePays = false;
    }
    return p;
}

}  // namespace

void Calc_EV()
{
    // Sums of whole draw counts are exact, and each hold's return is that sum
    // times the weight of one draw: holds with the same counts compare equal.
    const PayingCategories paying = payingCategories();
    const int count = paying.returnCount;
    int column[30];
    long long wholePay[30];
    double pay[30];
    int hitMask[30];  // all ones for a category that counts as a hit
    for (int i = 0; i < count; ++i) {
        const int k = paying.returnCategory[i];
        column[i] = Inv_C[k];
        pay[i] = C_RHO[k];
        wholePay[i] = static_cast<long long>(C_RHO[k]);
        hitMask[i] = (C_RHO[k] > 0.0) ? -1 : 0;
    }

    for (int h = 0; h <= 31; ++h) {
        const auto& row = C_Count[h];
        double value;
        int hits = 0;
        if (paying.wholePays) {
            long long sum = 0;
            for (int i = 0; i < count; ++i) {
                const int c = row[column[i]];
                sum += c * wholePay[i];
                hits += c & hitMask[i];
            }
            value = static_cast<double>(sum);
        } else {
            value = 0.0;
            for (int i = 0; i < count; ++i) {
                const int c = row[column[i]];
                value += c * pay[i];
                hits += c & hitMask[i];
            }
        }
        const double perDraw = kPerDraw47[5 - engine::kHolds[h].held];
        C_EV[h] = value * perDraw;
        C_Hit[h] = hits * perDraw;
    }
}

void Compose_Results_JW()
{
    const int n = C_N_HandswithReturn;
    const bool jokerDealt = HN_Jokers != 0;
    for (int h = 0; h <= 31; ++h) {
        auto& total = C_Count_T[h];
        auto& withJoker = C_Count_Multi[h];
        const auto& plain = C_Count[h];
        for (int k = 1; k < n; ++k) {
            int t, m;
            if (!jokerDealt) {
                m = C_Count_J[h][Inv_C_J[k]];
                t = plain[Inv_C[k]] + m;
            } else if (Comp_JW[h] == 32) {
                t = plain[Inv_C[k]];
                m = 0;
            } else {
                t = m = C_Count_J[Comp_JW[h]][Inv_C_J[k]];
            }
            total[k] = t;
            withJoker[k] = m;
        }
        // No paying hand: joker-free draws only; a joker draw that makes
        // nothing better is "Joker Alone".
        total[n] = (jokerDealt && Comp_JW[h] != 32) ? 0 : plain[10];
        withJoker[n] = 0;
    }

    const PayingCategories paying = payingCategories();
    for (int h = 0; h <= 31; ++h) {
        double value = 0.0;
        long long hits = 0;
        for (int i = 0; i < paying.returnCount; ++i) {
            const int k = paying.returnCategory[i];
            const int t = C_Count_T[h][k], m = C_Count_Multi[h][k];
            value += (t - m) * C_RHO[k] + m * C_RHO[k] * C_RHOM[k];
        }
        for (int i = 0; i < paying.hitCount; ++i) hits += C_Count_T[h][paying.hitCategory[i]];
        const double perDraw = kPerDraw48[5 - engine::kHolds[h].held];
        C_EV[h] = value * perDraw;
        C_Hit[h] = static_cast<double>(hits) * perDraw;
    }
}

void Sort_EV()
{
    // Best return first; equal returns with the higher strategy index first.
    // Inserting the indices from 31 down, each after the equal returns
    // already placed, gives exactly that order.
    int placed = 0;
    for (int h = 31; h >= 0; --h) {
        const double v = C_EV[h];
        int j = placed;
        while (j > 0 && C_EV[Order[j - 1]] < v) {
            Order[j] = Order[j - 1];
            --j;
        }
        Order[j] = h;
        ++placed;
    }
}

}  // namespace Module_Count

namespace engine {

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
