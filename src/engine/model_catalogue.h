/*
 * Holds the engine's rule models as compile-time data, for the installer in rule_models.cpp to
 * copy into an engine. Each record carries a model number, label, flag set, counter family and a
 * 1-based list of pay categories, so category k lands straight in the engine's k-indexed tables
 * (C_RH, C_RHO, Inv_C). One-joker records add a joker-column list that runs parallel to their
 * categories, and qualified-quads records add three ranks. findModel looks a record up by number.
 * The ranked Jacks and Kings records both come from one builder that differs only by a flag.
 */
#pragma once

// The twelve engine rule models, one record each: label, rule flags, the
// counter family that counts them, the pay categories (hand-rank code,
// factory pay, hand column of the joker-free draws), the joker columns of
// the one-joker models and the qualified ranks of the qualified-quads
// models. One installer (Set_Rule) sets up any of them from its record.

#include "engine/counter_family.h"
#include "engine/model_flags.h"
#include "rules/engine_model.h"
#include "rules/hand_rank.h"
#include "rules/record_lookup.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace engine {

namespace hand_rank = rules::hand_rank;

// One pay category. It names the hand rank counted, its pay, and the column of the count row its
// joker-free draws are read from. A column of 0 means the category has no joker-free draws, and
// the pricing skips such columns. Column 10 is the no-win column, which the pricing fills as the
// draws left over after every paying column.
struct ModelCategory {
    // Defaults describe a losing category: no rank, pay 0, column 0.
    rules::HandRank code = hand_rank::Nothing;
    double pay = 0.0;  // factory pay per credit
    int column = 0;    // hand column of the joker-free draws
};

// Categories 1..count (index 0 unused); the last is the category without a win.
struct ModelCategories {
    // The number of categories filled. Because filling starts at index 1, this is also the index
    // of the last, no-win category, which the engine stores as C_N_HandswithReturn.
    int count = 0;
    // Index 0 plus at most 29 categories. The ranked models fill all 29 slots, from royal flush to
    // the no-win category.
    std::array<ModelCategory, 30> of{};

    constexpr ModelCategories() = default;
    // Stores each list item after incrementing count, so the first item lands in of[1] and of[0]
    // stays default. A brace list of n categories therefore reads as categories 1..n with count
    // equal to n.
    constexpr ModelCategories(std::initializer_list<ModelCategory> list)
    {
        for (const ModelCategory& c : list)
            of[++count] = c;
    }
};

// The hand column of the joker draws of each category, 1..count.
struct JokerColumns {
    // Equal to the owning record's category count in every one-joker record, because joker column
    // k belongs to category k.
    int count = 0;
    // Index 0 unused, leaving room for up to 30 categories. Entries are count-row columns, with 0
    // meaning the category has no joker draws.
    std::array<int, 31> of{};

    constexpr JokerColumns() = default;
    // Fills from index 1 in list order, the same way as ModelCategories, so the two lists line up
    // category by category.
    constexpr JokerColumns(std::initializer_list<int> list)
    {
        for (int c : list)
            of[++count] = c;
    }
};

// One model's whole rule set, which install copies field by field into an engine. Designated
// initializers must name these members in declaration order.
struct ModelRecord {
    // The key findModel searches on. A record without one would keep None.
    rules::EngineModel number = rules::engine_model::None;
    std::string_view label;  // C_RuleName
    // Assigned over the engine's ModelFlags base as one object, so any flag a record does not name
    // is cleared on install. Flags from an earlier model never carry over.
    Module_Count::ModelFlags flags;
    // Only Family::OneJoker is tested here, through oneJoker(). It decides whether install copies
    // joker columns and sets C_N_HandswithReturn_J, and whether the return cycle deals from the
    // deck with the joker.
    Family family = Family::Base;
    ModelCategories categories;
    JokerColumns jokerColumns;       // one-joker models only
    // install copies these into qualifiedquads[1..3] only when the first is nonzero. Otherwise the
    // engine's previous ranks stay.
    std::array<int, 3> qualified{};  // X, Y, Z; 0 for the models without

    // Used by install and isOneJokerModel alike, so both agree on which models take the joker
    // path.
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
    // When k is true the builder makes the Kings record, otherwise the Jacks one. Both share the
    // same 29 categories, order and columns. They differ in number, label, which of the two
    // paying-pair flags is set, the rank of the last winning category, and many pays. For example,
    // a royal pays 800 with k and 1000 without, and a wheel straight flush pays 250 against 100.
    // Pays written without the ternary, such as full house 7, apply to both.
    return {
        .number = k ? rules::engine_model::RankedKings : rules::engine_model::RankedJacks,
        .label = k ? "RANKED 3K DELUXE KINGS+" : "RANKED3K DELUXE JACKS+",
        .flags = {.F_JacksorBetter = !k, .F_KingsorBetter = k, .F_BonusQuads = true, .F_HighKicker = true,
                  .F_LowKicker = true, .F_AceKicker = true, .F_WheelSF = true, .F_Ranked3K = true,
                  .F_QuadsDetail = true, .F_2PwJB = true},
        .family = Family::Kicker,
        .categories = {
            {hand_rank::RoyalFlush, k ? 800.0 : 1000.0, 1},
            {hand_rank::WheelStraightFlush, k ? 250.0 : 100.0, 19},
            {hand_rank::StraightFlush, k ? 50.0 : 100.0, 2},
            {hand_rank::FourAcesLowKicker, k ? 400.0 : 160.0, 15},
            {hand_rank::FourAcesHighKicker, k ? 160.0 : 320.0, 17},
            {hand_rank::FourAces, 160, 11},
            {hand_rank::Four2sTo4sWithAce, k ? 200.0 : 80.0, 20},
            {hand_rank::Four2sTo4sLowKicker, k ? 200.0 : 40.0, 16},
            {hand_rank::Four2sTo4s, k ? 80.0 : 40.0, 12},
            {hand_rank::Four2sTo4sHighKicker, 80, 29},
            {hand_rank::FourJacksToKingsWithAce, k ? 100.0 : 160.0, 22},
            {hand_rank::FourJacksToKingsHighKicker, k ? 50.0 : 160.0, 18},
            {hand_rank::FourJacksToKings, k ? 50.0 : 80.0, 14},
            {hand_rank::FourJacksToKingsLowKicker, k ? 50.0 : 80.0, 30},
            {hand_rank::Four5sTo10sWithAce, k ? 100.0 : 80.0, 21},
            {hand_rank::Four5sTo10sHighKicker, k ? 50.0 : 80.0, 24},
            {hand_rank::Four5sTo10sLowKicker, k ? 100.0 : 40.0, 23},
            {hand_rank::Four5sTo10s, k ? 50.0 : 40.0, 13},
            {hand_rank::FullHouse, 7, 4},
            {hand_rank::Flush, 5, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeAces, 3, 25},
            {hand_rank::Three2sTo4s, k ? 3.0 : 2.0, 26},
            {hand_rank::Three5sTo10s, 2, 7},
            {hand_rank::ThreeJacksToKings, k ? 2.0 : 3.0, 28},
            {hand_rank::TwoPairJacksOrBetter, 1, 27},
            {hand_rank::TwoPair, 1, 8},
            {k ? hand_rank::KingsOrBetter : hand_rank::JacksOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
    };
}

}  // namespace detail

// Lookup goes by number, so the order of records here does not matter. Each record must keep its
// own lists consistent. Category k's code, pay and column travel together into slot k. The last
// category must be the no-win one on column 10, because the pricing reads its count from that
// column. A one-joker record needs one joker column per category: Joker Wild has 12 of each and
// Joker Wild Deluxe 18.
inline constexpr std::array<ModelRecord, 12> kModels{{
    {
        .number = rules::engine_model::JacksOrBetter, .label = "JACKS OR BETTER", .flags = {.F_JacksorBetter = true},
        .family = Family::Base,
        .categories = {
            {hand_rank::RoyalFlush, 1000, 1},
            {hand_rank::StraightFlush, 100, 2},
            {hand_rank::FourOfAKind, 20, 3},
            {hand_rank::FullHouse, 6, 4},
            {hand_rank::Flush, 5, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 2, 8},
            {hand_rank::JacksOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
    },
    {
        .number = rules::engine_model::KingsOrBetter, .label = "KINGS OR BETTER", .flags = {.F_KingsorBetter = true},
        .family = Family::Base,
        .categories = {
            {hand_rank::RoyalFlush, 1000, 1},
            {hand_rank::StraightFlush, 100, 2},
            {hand_rank::FourOfAKind, 20, 3},
            {hand_rank::FullHouse, 6, 4},
            {hand_rank::Flush, 5, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 2, 8},
            {hand_rank::KingsOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
    },
    {
        .number = rules::engine_model::DoubleBonus, .label = "DOUBLE BONUS",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true},
        .family = Family::Base,
        .categories = {
            {hand_rank::RoyalFlush, 1000, 1},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourAces, 160, 11},
            {hand_rank::Four2sTo4s, 80, 12},
            {hand_rank::Four5sTo10s, 50, 13},
            {hand_rank::FourJacksToKings, 50, 14},
            {hand_rank::FullHouse, 9, 4},
            {hand_rank::Flush, 5, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 1, 8},
            {hand_rank::JacksOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
    },
    {
        .number = rules::engine_model::DoubleDoubleBonus, .label = "DOUBLE DOUBLE BONUS",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true, .F_LowKicker = true},
        .family = Family::Kicker,
        .categories = {
            {hand_rank::RoyalFlush, 800, 1},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourAcesLowKicker, 400, 15},
            {hand_rank::Four2sTo4sLowKicker, 160, 16},
            {hand_rank::FourAces, 160, 11},
            {hand_rank::Four2sTo4s, 80, 12},
            {hand_rank::Four5sTo10s, 50, 13},
            {hand_rank::FourJacksToKings, 50, 14},
            {hand_rank::FullHouse, 9, 4},
            {hand_rank::Flush, 6, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 1, 8},
            {hand_rank::JacksOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
    },
    {
        .number = rules::engine_model::DoubleDoubleJackpot, .label = "DOUBLE DOUBLE JACKPOT",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true, .F_HighKicker = true},
        .family = Family::Kicker,
        .categories = {
            {hand_rank::RoyalFlush, 1000, 1},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourAcesHighKicker, 320, 17},
            {hand_rank::FourJacksToKingsHighKicker, 160, 18},
            {hand_rank::FourAces, 160, 11},
            {hand_rank::Four2sTo4s, 40, 12},
            {hand_rank::Four5sTo10s, 40, 13},
            {hand_rank::FourJacksToKings, 80, 14},
            {hand_rank::FullHouse, 7, 4},
            {hand_rank::Flush, 6, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 1, 8},
            {hand_rank::JacksOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
    },
    {
        .number = rules::engine_model::TripleDoubleBonus, .label = "TRIPLE DOUBLE BONUS",
        .flags = {.F_KingsorBetter = true, .F_BonusQuads = true, .F_LowKicker = true},
        .family = Family::Kicker,
        .categories = {
            {hand_rank::RoyalFlush, 800, 1},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourAcesLowKicker, 800, 15},
            {hand_rank::Four2sTo4sLowKicker, 400, 16},
            {hand_rank::FourAces, 160, 11},
            {hand_rank::Four2sTo4s, 80, 12},
            {hand_rank::Four5sTo10s, 50, 13},
            {hand_rank::FourJacksToKings, 50, 14},
            {hand_rank::FullHouse, 9, 4},
            {hand_rank::Flush, 6, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 1, 8},
            {hand_rank::KingsOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
    },
    detail::ranked(false),
    detail::ranked(true),
    {
        .number = rules::engine_model::JokerWild, .label = "JOKER WILD",
        .flags = {.F_JokerAnything = true, .F_JokerRoyal = true},
        .family = Family::OneJoker,
        .categories = {
            {hand_rank::RoyalFlush, 1000, 1},
            {hand_rank::FiveOfAKind, 100, 0},
            {hand_rank::WildRoyalFlush, 100, 0},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourOfAKind, 20, 3},
            {hand_rank::FullHouse, 8, 4},
            {hand_rank::Flush, 6, 5},
            {hand_rank::Straight, 5, 6},
            {hand_rank::ThreeOfAKind, 2, 7},
            {hand_rank::TwoPair, 1, 8},
            {hand_rank::JokerAlone, 1, 0},
            {hand_rank::Nothing, 0, 10},
        },
        // The category before "nothing" is "Joker Alone", whose joker column
        // is the closing column.
        .jokerColumns = {0, 8, 1, 2, 3, 4, 5, 6, 7, 0, 10, 0},
    },
    {
        .number = rules::engine_model::JokerWildDeluxe, .label = "JOKER WILD DELUXE",
        .flags = {.F_JokerAnything = true, .F_JokerRoyal = true, .F_BonusQuads = true},
        .family = Family::OneJoker,
        .categories = {
            {hand_rank::RoyalFlush, 1000, 1},
            {hand_rank::FiveAces, 400, 0},
            {hand_rank::FiveJacksToKings, 200, 0},
            {hand_rank::Five5sTo10s, 100, 0},
            {hand_rank::Five2sTo4s, 100, 0},
            {hand_rank::WildRoyalFlush, 100, 0},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourAces, 40, 11},
            {hand_rank::FourJacksToKings, 20, 14},
            {hand_rank::Four5sTo10s, 10, 13},
            {hand_rank::Four2sTo4s, 10, 12},
            {hand_rank::FullHouse, 8, 4},
            {hand_rank::Flush, 6, 5},
            {hand_rank::Straight, 5, 6},
            {hand_rank::ThreeOfAKind, 2, 7},
            {hand_rank::TwoPair, 1, 8},
            {hand_rank::JokerAlone, 1, 0},
            {hand_rank::Nothing, 0, 10},
        },
        .jokerColumns = {0, 15, 18, 17, 16, 1, 2, 11, 14, 13, 12, 4, 5, 6, 7, 0, 10, 0},
    },
    {
        .number = rules::engine_model::AcesAndEights, .label = "ACES AND EIGHTS",
        .flags = {.F_JacksorBetter = true, .F_BonusQuads = true, .F_HighKicker = true},
        .family = Family::QualifiedQuads,
        .categories = {
            {hand_rank::RoyalFlush, 800, 1},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourXorYWithTheOther, 80, 17},
            {hand_rank::FourXorY, 80, 11},
            {hand_rank::FourZ, 50, 12},
            {hand_rank::FourOfAKind, 25, 3},
            {hand_rank::FullHouseXandY, 8, 15},
            {hand_rank::FullHouse, 8, 4},
            {hand_rank::Flush, 5, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 2, 8},
            {hand_rank::JacksOrBetter, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
        .qualified = {1, 8, 7},
    },
    {
        .number = rules::engine_model::NinesAndSixes, .label = "9's and 6's Bonus",
        .flags = {.F_BonusQuads = true, .F_HighKicker = true, .F_WheelSF = true, .F_Ranked3K = true},
        .family = Family::NinesAndSixes,
        .categories = {
            {hand_rank::RoyalFlush, 1000, 1},
            {hand_rank::StraightFlushNineOrTenHigh, 96, 19},
            {hand_rank::StraightFlush, 50, 2},
            {hand_rank::FourXorYWithTheOther, 396, 17},
            {hand_rank::FourXorY, 196, 11},
            {hand_rank::FourZ, 50, 12},
            {hand_rank::FourOfAKind, 50, 3},
            {hand_rank::FullHouseXandY, 96, 15},
            {hand_rank::FullHouse, 8, 4},
            {hand_rank::Flush, 5, 5},
            {hand_rank::Straight, 4, 6},
            {hand_rank::ThreeX, 4, 25},
            {hand_rank::ThreeY, 4, 26},
            {hand_rank::ThreeZ, 3, 28},
            {hand_rank::ThreeOfAKind, 3, 7},
            {hand_rank::TwoPair, 2, 8},
            {hand_rank::PairXorY, 1, 9},
            {hand_rank::Nothing, 0, 10},
        },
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
