// Expected return and hit chance of every hold from its draw counts, the
// order of the holds and the choice of the best and second hold.

#include "engine/engine.h"

namespace Module_Count {

namespace {

// The categories that add to the return (pay not 0) and to the hit chance
// (pay above 0), with the columns they read.
struct PayingCategories {
    int returnCount = 0;
    int returnCategory[30] = {};
    int hitCount = 0;
    int hitCategory[30] = {};
};

PayingCategories payingCategories()
{
    PayingCategories p;
    const int n = C_N_HandswithReturn;
    for (int k = 1; k <= n && k <= 30; ++k) {
        if (C_RHO[k] != 0.0) p.returnCategory[p.returnCount++] = k;
        if (C_RHO[k] > 0.0) p.hitCategory[p.hitCount++] = k;
    }
    return p;
}

}  // namespace

void Calc_EV()
{
    // Sums of whole draw counts are exact, so each hold's return is formed
    // with a single division: holds with the same counts compare equal.
    const PayingCategories paying = payingCategories();
    for (int h = 0; h <= 31; ++h) {
        const auto& row = C_Count[h];
        double value = 0.0;
        long long hits = 0;
        for (int i = 0; i < paying.returnCount; ++i) {
            const int k = paying.returnCategory[i];
            value += row[Inv_C[k]] * C_RHO[k];
        }
        for (int i = 0; i < paying.hitCount; ++i) hits += row[Inv_C[paying.hitCategory[i]]];
        const double draws = C_Variation[h];
        C_EV[h] = value / draws;
        C_Hit[h] = static_cast<double>(hits) / draws;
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
        const double draws = C_Variation_J[h];
        C_EV[h] = value / draws;
        C_Hit[h] = static_cast<double>(hits) / draws;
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
