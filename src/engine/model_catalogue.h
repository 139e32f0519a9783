#pragma once

// The twelve engine rule models, one record each: label, rule flags, the
// counter family that counts them, the pay categories (hand-rank code,
// factory pay, hand column of the joker-free draws), the joker columns of
// the one-joker models and the qualified ranks of the qualified-quads
// models. One installer (Set_Rule) sets up any of them from its record.

#include "engine/counter_family.h"
#include "engine/model_flags.h"
#include "rules/engine_model.h"
#include "rules/record_lookup.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace engine {

struct ModelCategory {
    int code = 0;      // hand-rank code
    double pay = 0.0;  // factory pay per credit
    int column = 0;    // hand column of the joker-free draws
};

// Categories 1..count (index 0 unused); the last is the category without a win.
struct ModelCategories {
    int count = 0;
    std::array<ModelCategory, 30> of{};

    constexpr ModelCategories() = default;
    constexpr ModelCategories(std::initializer_list<ModelCategory> list)
    {
        for (const ModelCategory& c : list)
            of[++count] = c;
    }
};

// The hand column of the joker draws of each category, 1..count.
struct JokerColumns {
    int count = 0;
    std::array<int, 31> of{};

    constexpr JokerColumns() = default;
    constexpr JokerColumns(std::initializer_list<int> list)
    {
        for (int c : list)
            of[++count] = c;
    }
};

struct ModelRecord {
    rules::EngineModel number = rules::engine_model::None;
    std::string_view label;  // C_RuleName
    Module_Count::ModelFlags flags;
    Family family = Family::Base;
    ModelCategories categories;
    JokerColumns jokerColumns;       // one-joker models only
    std::array<int, 3> qualified{};  // X, Y, Z; 0 for the models without

    constexpr bool oneJoker() const { return family == Family::OneJoker; }
};

// Fields a record leaves out keep their defaults: no joker columns, no
// qualified ranks.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace detail {

// Models 12 and 13 share their categories but for the paying pair and pays.
// clang-format off
constexpr ModelRecord ranked(bool k)
{
    return {
        .number = k ? rules::engine_model::RankedKings : rules::engine_model::RankedJacks,
        .label = k ? "RANKED 3K DELUXE KINGS+" : "RANKED3K DELUXE JACKS+",
        .flags = {.F_JacksorBetter = !k, .F_KingsorBetter = k, .F_BonusQuads = true, .F_HighKicker = true,
                  .F_LowKicker = true, .F_AceKicker = true, .F_WheelSF = true, .F_Ranked3K = true,
                  .F_QuadsDetail = true, .F_2PwJB = true},
        .family = Family::Kicker,
        .categories = {
            {10, k ? 800.0 : 1000.0, 1},
            {20, k ? 250.0 : 100.0, 19},
            {8, k ? 50.0 : 100.0, 2},
            {33, k ? 400.0 : 160.0, 15},
            {31, k ? 160.0 : 320.0, 17},
            {18, 160, 11},
            {36, k ? 200.0 : 80.0, 20},
            {32, k ? 200.0 : 40.0, 16},
            {26, k ? 80.0 : 40.0, 12},
            {47, 80, 29},
            {38, k ? 100.0 : 160.0, 22},
            {30, k ? 50.0 : 160.0, 18},
            {29, k ? 50.0 : 80.0, 14},
            {48, k ? 50.0 : 80.0, 30},
            {37, k ? 100.0 : 80.0, 21},
            {41, k ? 50.0 : 80.0, 24},
            {42, k ? 100.0 : 40.0, 23},
            {27, k ? 50.0 : 40.0, 13},
            {6, 7, 4},
            {5, 5, 5},
            {4, 4, 6},
            {43, 3, 25},
            {44, k ? 3.0 : 2.0, 26},
            {45, 2, 7},
            {46, k ? 2.0 : 3.0, 28},
            {49, 1, 27},
            {2, 1, 8},
            {k ? 16 : 11, 1, 9},
            {0, 0, 10},
        },
    };
}

}  // namespace detail

inline constexpr std::array<ModelRecord, 12> kModels{{
    {
        .number = rules::engine_model::JacksOrBetter, .label = "JACKS OR BETTER", .flags = {.F_JacksorBetter = true},
        .family = Family::Base,
        .categories = {{10, 1000, 1}, {8, 100, 2}, {7, 20, 3}, {6, 6, 4}, {5, 5, 5},
                       {4, 4, 6}, {3, 3, 7}, {2, 2, 8}, {11, 1, 9}, {0, 0, 10}},
    },
    {
        .number = rules::engine_model::KingsOrBetter, .label = "KINGS OR BETTER", .flags = {.F_KingsorBetter = true},
        .family = Family::Base,
        .categories = {{10, 1000, 1}, {8, 100, 2}, {7, 20, 3}, {6, 6, 4}, {5, 5, 5},
                       {4, 4, 6}, {3, 3, 7}, {2, 2, 8}, {16, 1, 9}, {0, 0, 10}},
    },
    {
        .number = rules::engine_model::DoubleBonus, .label = "DOUBLE BONUS",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true},
        .family = Family::Base,
        .categories = {{10, 1000, 1}, {8, 50, 2}, {18, 160, 11}, {26, 80, 12}, {27, 50, 13},
                       {29, 50, 14}, {6, 9, 4}, {5, 5, 5}, {4, 4, 6}, {3, 3, 7},
                       {2, 1, 8}, {11, 1, 9}, {0, 0, 10}},
    },
    {
        .number = rules::engine_model::DoubleDoubleBonus, .label = "DOUBLE DOUBLE BONUS",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true, .F_LowKicker = true},
        .family = Family::Kicker,
        .categories = {{10, 800, 1}, {8, 50, 2}, {33, 400, 15}, {32, 160, 16}, {18, 160, 11},
                       {26, 80, 12}, {27, 50, 13}, {29, 50, 14}, {6, 9, 4}, {5, 6, 5},
                       {4, 4, 6}, {3, 3, 7}, {2, 1, 8}, {11, 1, 9}, {0, 0, 10}},
    },
    {
        .number = rules::engine_model::DoubleDoubleJackpot, .label = "DOUBLE DOUBLE JACKPOT",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true, .F_HighKicker = true},
        .family = Family::Kicker,
        .categories = {{10, 1000, 1}, {8, 50, 2}, {31, 320, 17}, {30, 160, 18}, {18, 160, 11},
                       {26, 40, 12}, {27, 40, 13}, {29, 80, 14}, {6, 7, 4}, {5, 6, 5},
                       {4, 4, 6}, {3, 3, 7}, {2, 1, 8}, {11, 1, 9}, {0, 0, 10}},
    },
    {
        .number = rules::engine_model::TripleDoubleBonus, .label = "TRIPLE DOUBLE BONUS",
        .flags = {.F_KingsorBetter = true, .F_BonusQuads = true, .F_LowKicker = true},
        .family = Family::Kicker,
        .categories = {{10, 800, 1}, {8, 50, 2}, {33, 800, 15}, {32, 400, 16}, {18, 160, 11},
                       {26, 80, 12}, {27, 50, 13}, {29, 50, 14}, {6, 9, 4}, {5, 6, 5},
                       {4, 4, 6}, {3, 3, 7}, {2, 1, 8}, {16, 1, 9}, {0, 0, 10}},
    },
    detail::ranked(false),
    detail::ranked(true),
    {
        .number = rules::engine_model::JokerWild, .label = "JOKER WILD",
        .flags = {.F_JokerAnything = true, .F_JokerRoyal = true},
        .family = Family::OneJoker,
        .categories = {{10, 1000, 1}, {9, 100, 0}, {13, 100, 0}, {8, 50, 2}, {7, 20, 3},
                       {6, 8, 4}, {5, 6, 5}, {4, 5, 6}, {3, 2, 7}, {2, 1, 8},
                       {12, 1, 0}, {0, 0, 10}},
        // The category before "nothing" is "Joker Alone", whose joker column
        // is the closing column.
        .jokerColumns = {0, 8, 1, 2, 3, 4, 5, 6, 7, 0, 10, 0},
    },
    {
        .number = rules::engine_model::JokerWildDeluxe, .label = "JOKER WILD DELUXE",
        .flags = {.F_JokerAnything = true, .F_JokerRoyal = true, .F_BonusQuads = true},
        .family = Family::OneJoker,
        .categories = {{10, 1000, 1}, {50, 400, 0}, {51, 200, 0}, {52, 100, 0}, {53, 100, 0},
                       {13, 100, 0}, {8, 50, 2}, {18, 40, 11}, {29, 20, 14}, {27, 10, 13},
                       {26, 10, 12}, {6, 8, 4}, {5, 6, 5}, {4, 5, 6}, {3, 2, 7},
                       {2, 1, 8}, {12, 1, 0}, {0, 0, 10}},
        .jokerColumns = {0, 15, 18, 17, 16, 1, 2, 11, 14, 13, 12, 4, 5, 6, 7, 0, 10, 0},
    },
    {
        .number = rules::engine_model::AcesAndEights, .label = "ACES AND EIGHTS",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true, .F_HighKicker = true},
        .family = Family::QualifiedQuads,
        .categories = {{10, 800, 1}, {8, 50, 2}, {54, 80, 17}, {55, 80, 11}, {58, 50, 12},
                       {7, 25, 3}, {56, 8, 15}, {6, 8, 4}, {5, 5, 5}, {4, 4, 6},
                       {3, 3, 7}, {2, 2, 8}, {11, 1, 9}, {0, 0, 10}},
        .qualified = {1, 8, 7},
    },
    {
        .number = rules::engine_model::NinesAndSixes, .label = "9's and 6's Bonus",
        .flags = {.F_BonusQuads = true, .F_HighKicker = true, .F_WheelSF = true, .F_Ranked3K = true},
        .family = Family::NinesAndSixes,
        .categories = {{10, 1000, 1}, {61, 96, 19}, {8, 50, 2}, {54, 396, 17}, {55, 196, 11},
                       {58, 50, 12}, {7, 50, 3}, {56, 96, 15}, {6, 8, 4}, {5, 5, 5},
                       {4, 4, 6}, {62, 4, 25}, {63, 4, 26}, {64, 3, 28}, {3, 3, 7},
                       {2, 2, 8}, {57, 1, 9}, {0, 0, 10}},
        .qualified = {9, 6, 1},
    },
}};
// clang-format on

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The record of a model number, or null for a number without a model.
constexpr const ModelRecord* findModel(int number) { return rules::findRecord(kModels, &ModelRecord::number, number); }

}  // namespace engine
