#pragma once

// Shared set-up of the engine tests: the engine's start-up tables, a model
// installed as the game rules would install it, and hands written as text.

#include "engine_under_test.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine_test {

// "As Td Jc Kh 5h" -> card codes; "W" is the joker (53).
inline std::array<int, 5> hand(std::string_view text)
{
    std::array<int, 5> cards{};
    int n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (n == 5)
            throw std::invalid_argument("more than five cards");
        if (text[i] == 'W') {
            cards[n++] = 53;
            ++i;
            continue;
        }
        const std::string_view ranks = "A23456789TJQK", suits = "sdch";
        const auto r = ranks.find(text[i]);
        const auto s = (i + 1 < text.size()) ? suits.find(text[i + 1]) : std::string_view::npos;
        if (r == std::string_view::npos || s == std::string_view::npos)
            throw std::invalid_argument("bad card in " + std::string(text));
        cards[n++] = static_cast<int>(s) * 13 + static_cast<int>(r) + 1;
        i += 2;
    }
    if (n != 5)
        throw std::invalid_argument("fewer than five cards");
    return cards;
}

inline void install(int model)
{
    eng().C_gamekind = model;
    Module_Count::Set_Rule(eng());
}

inline void deal(const std::array<int, 5>& cards)
{
    for (int i = 0; i < 5; ++i)
        eng().D_Cards[i + 1] = cards[i];
}

// Classifies the dealt hand with the classifier of `model`'s family, the
// one the engine runs for it.
inline void classifyAs(int model)
{
    switch (model) {
    case 14:
    case 15: Module_Count::Description(eng()); break;
    case 51: Module_Count::Description_96(eng()); break;
    case 52: Module_Count::Description_96B(eng()); break;
    default: Module_Count::Description_DB0(eng()); break;
    }
}

inline void analyse(const std::array<int, 5>& cards)
{
    deal(cards);
    Module_Count::COUNT_HANDANALYSIS(eng());
}

class EngineTest : public ::testing::Test {
protected:
    // A fresh engine before the members of a derived fixture set it up.
    EngineTest() { eng() = {}; }
    // Every engine test runs with recording fakes: the engine must neither
    // show a message nor yield.
    void TearDown() override
    {
        EXPECT_TRUE(platform.messages.messages.empty());
        EXPECT_EQ(platform.pump.yields, 0);
    }
    testing_support::FakePlatform platform;
};

// The twelve engine rule models.
inline constexpr int kModels[] = {1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 51, 52};

}  // namespace engine_test
