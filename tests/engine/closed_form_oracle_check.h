#pragma once

// Runs the whole analysis with the program's own counters and compares every
// hold's draw counts, return and hit chance with the brute-force oracle.

#include "engine/engine.h"
#include "support/oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>

namespace oracle_check {

inline std::string text(const std::array<int, 5>& cards)
{
    std::string s;
    for (int c : cards) s += std::to_string(c) + " ";
    return s;
}

// Installs an engine rule model with its own pays.
inline void installModel(int model)
{
    Module_Count::C_gamekind = model;
    Module_Count::Set_Rule();
}

inline void expectMatchesOracle(const std::array<int, 5>& dealt)
{
    using namespace Module_Count;
    for (int p = 1; p <= 5; ++p) D_Cards[p] = dealt[p - 1];
    COUNT_HANDANALYSIS();
    ASSERT_TRUE(C_Analysed) << text(dealt);
    const auto expected = oracle::analyse(dealt);
    const int n = C_N_HandswithReturn;
    for (int h = 0; h <= 31; ++h) {
        for (int k = 1; k <= n; ++k) {
            const int column = k == n ? 10 : Inv_C[k];
            ASSERT_EQ(C_Count[h][column], expected[h].perCategory[k])
                << "model " << C_gamekind << " hand " << text(dealt) << " hold " << h << " category " << k;
        }
        ASSERT_NEAR(C_EV[h], expected[h].ev, 1e-9 * std::max(1.0, expected[h].ev)) << text(dealt) << " hold " << h;
        ASSERT_NEAR(C_Hit[h], expected[h].hit, 1e-12) << text(dealt) << " hold " << h;
    }
}

// Seeded deals: a third uniform, the rest made to hold a pair or trips, four
// or five suited cards, or four cards of a straight window.
inline std::array<int, 5> biasedHand(std::mt19937& rng)
{
    std::uniform_int_distribution<int> kindOf(0, 5), rankOf(1, 13), suitOf(1, 4);
    std::set<int> cards;
    auto add = [&](int rank, int suit) { cards.insert((suit - 1) * 13 + rank); };
    switch (kindOf(rng)) {
    case 1: {
        const int r = rankOf(rng);
        add(r, 1);
        add(r, 2);
        if (rng() % 3 == 0) add(r, 3);
        break;
    }
    case 2: {
        const int s = suitOf(rng);
        const std::size_t want = 4 + rng() % 2;
        while (cards.size() < want) add(rankOf(rng), s);
        break;
    }
    case 3: {
        const int low = std::uniform_int_distribution<int>(1, 10)(rng);
        const bool suited = rng() % 2;
        const int s = suitOf(rng);
        for (int i = 0; i < 4; ++i) add(low + i > 13 ? 1 : low + i, suited ? s : suitOf(rng));
        break;
    }
    case 4: {  // two pair or a full house
        const int a = rankOf(rng), b = rankOf(rng);
        add(a, 1);
        add(a, 3);
        add(b, 2);
        add(b, 4);
        break;
    }
    default: break;
    }
    std::uniform_int_distribution<int> any(1, 52);
    while (cards.size() < 5) cards.insert(any(rng));
    std::vector<int> v(cards.begin(), cards.end());
    std::shuffle(v.begin(), v.end(), rng);
    return {v[0], v[1], v[2], v[3], v[4]};
}

}  // namespace oracle_check
