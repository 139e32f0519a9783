#pragma once

// Checks one analysed hand against the brute-force oracle: every hold's
// draws per pay category, return and hit chance, and the order of the holds.

#include "engine/engine.h"
#include "support/brute_force_family.h"
#include "support/oracle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace engine_test {

inline std::string describe(const std::array<int, 5>& cards)
{
    std::string text = "model ";
    text += std::to_string(eng().C_gamekind);
    text += ", cards";
    for (int c : cards) {
        text += ' ';
        text += std::to_string(c);
    }
    return text;
}

// Analyses `cards` with whatever counter family is installed and compares.
inline void expectAgreesWithOracle(const std::array<int, 5>& cards)
{
    namespace M = Module_Count;
    SCOPED_TRACE(describe(cards));
    const auto expected = oracle::analyse(eng(), cards);
    for (int i = 0; i < 5; ++i)
        eng().D_Cards[i + 1] = cards[i];
    M::COUNT_HANDANALYSIS(eng());
    ASSERT_TRUE(eng().C_Analysed) << M::faultText(eng().C_AnalysisFault);

    const int n = eng().C_N_HandswithReturn;
    const bool oneJoker = eng().C_gamekind == 14 || eng().C_gamekind == 15;
    for (int h = 0; h <= 31; ++h) {
        SCOPED_TRACE("strategy index " + std::to_string(h));
        for (int k = 1; k <= n; ++k) {
            if (oneJoker) {
                EXPECT_EQ(eng().C_Count_T[h][k], expected[h].perCategory[k]) << "category " << k;
                EXPECT_EQ(eng().C_Count_Multi[h][k], expected[h].perCategoryJoker[k]) << "category " << k;
            } else {
                const int column = (k == n) ? 10 : eng().Inv_C[k];
                EXPECT_EQ(eng().C_Count[h][column], expected[h].perCategory[k]) << "category " << k;
            }
        }
        const double scale = std::max(1.0, std::abs(expected[h].ev));
        EXPECT_NEAR(eng().C_EV[h], expected[h].ev, 1e-12 * scale);
        EXPECT_NEAR(eng().C_Hit[h], expected[h].hit, 1e-12);
    }

    // The order runs from the best return down, ties by falling index, and
    // the best and second hold are its first two entries.
    std::array<bool, 32> seen{};
    for (int i = 0; i < 32; ++i)
        seen.at(eng().Order[i]) = true;
    for (bool s : seen)
        EXPECT_TRUE(s);
    for (int i = 0; i + 1 < 32; ++i) {
        const double a = eng().C_EV[eng().Order[i]], b = eng().C_EV[eng().Order[i + 1]];
        EXPECT_TRUE(a > b || (a == b && eng().Order[i] > eng().Order[i + 1])) << "order position " << i;
    }
    EXPECT_EQ(eng().maxEVstrategy, eng().Order[0]);
    EXPECT_EQ(eng().max2EVstrategy, eng().Order[1]);
    double bestExpected = expected[0].ev;
    for (const auto& hold : expected)
        bestExpected = std::max(bestExpected, hold.ev);
    EXPECT_NEAR(eng().C_EV[eng().maxEVstrategy], bestExpected, 1e-12 * std::max(1.0, bestExpected));
}

}  // namespace engine_test
