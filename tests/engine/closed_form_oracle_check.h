#pragma once

// Runs the whole analysis with the program's own counters and compares every
// hold's draw counts, return and hit chance with the brute-force oracle.

#include "engine_under_test.h"
#include "support/oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>

namespace oracle_check {

using engine_test::eng;

inline std::string text(const std::array<int, 5>& cards)
{
    std::string s;
    for (int c : cards)
        s += std::to_string(c) + " ";
    return s;
}

// Installs an engine rule model with its own pays.
inline void installModel(int model)
{
    eng().C_gamekind = model;
    Module_Count::Set_Rule(eng());
}

inline void expectMatchesOracle(const std::array<int, 5>& dealt)
{
    Module_Count::Engine& e = eng();
    for (int p = 1; p <= 5; ++p)
        e.D_Cards[p] = dealt[p - 1];
    Module_Count::COUNT_HANDANALYSIS(e);
    ASSERT_TRUE(e.C_Analysed) << text(dealt);
    const auto expected = oracle::analyse(eng(), dealt);
    const int n = e.C_N_HandswithReturn;
    for (int h = 0; h <= 31; ++h) {
        for (int k = 1; k <= n; ++k) {
            const int column = k == n ? 10 : e.Inv_C[k];
            ASSERT_EQ(e.C_Count[h][column], expected[h].perCategory[k])
                << "model " << e.C_gamekind << " hand " << text(dealt) << " hold " << h << " category " << k;
        }
        ASSERT_NEAR(e.C_EV[h], expected[h].ev, 1e-9 * std::max(1.0, expected[h].ev)) << text(dealt) << " hold " << h;
        ASSERT_NEAR(e.C_Hit[h], expected[h].hit, 1e-12) << text(dealt) << " hold " << h;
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
        if (rng() % 3 == 0)
            add(r, 3);
        break;
    }
    case 2: {
        const int s = suitOf(rng);
        const std::size_t want = 4 + rng() % 2;
        while (cards.size() < want)
            add(rankOf(rng), s);
        break;
    }
    case 3: {
        const int low = std::uniform_int_distribution<int>(1, 10)(rng);
        const bool suited = rng() % 2;
        const int s = suitOf(rng);
        for (int i = 0; i < 4; ++i)
            add(low + i > 13 ? 1 : low + i, suited ? s : suitOf(rng));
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
    while (cards.size() < 5)
        cards.insert(any(rng));
    std::vector<int> v(cards.begin(), cards.end());
    std::shuffle(v.begin(), v.end(), rng);
    return {v[0], v[1], v[2], v[3], v[4]};
}

}  // namespace oracle_check
