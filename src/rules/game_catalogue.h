/*
 * Holds every playable game as compile-time data: the kCatalogue array of GameRecord values, the
 * EngineMap constants its records point to by address, and findGame, which returns a record by its
 * kind through findRecord. An EngineMap ties a game's pay table to an engine model by row number,
 * so each map depends on the row order of every table that points to it. Four maps serve two games
 * each: Joker Wild and Joker Doubles, Triple Bonus and Bonus Draw Double Bonus, Bonus Joker Wild
 * and Multi-times Joker Poker, and Double Double Quads Bonus and Kicker Bonus Draw Quads Bonus.
 * Being constexpr, nothing here changes at run time.
 */
#pragma once

// The 26 games the program plays, one record each: menu item and caption,
// title, deck, rule flags, factory pay table with the hand-rank codes of each
// row, how the pays reach the analysis engine, wild-card multipliers and row
// colours. The order is the order in which the game selection tests them.
//
// Pay rows list: hand-name index, factory pay per credit, hand-rank codes.

#include "rules/game_record.h"
#include "rules/record_lookup.h"

#include <array>

namespace rules {

// --- engine pay maps ----------------------------------------------------------
// For each pay category k = 1..n of the engine rule model: the game row whose
// pay it takes (the row that pays the category's hands), or kNoRow for 0.0.

// clang-format off
inline constexpr EngineMap kMapJacks{engine_model::JacksOrBetter, {1, 2, 3, 4, 5, 6, 7, 8, 9, kNoRow}};
// Thirteen categories over the twelve Double Bonus rows. Categories 5 and 6 both take row 5, the
// 50.0 row that pays codes 27 and 29, so changing that pay moves both. Every later category reads
// one row lower than its number: category 12 takes row 11, code 11 at 1.0. Row 12, the 0.0 row,
// feeds nothing, and category 13 gets 0.0 through kNoRow instead.
inline constexpr EngineMap kMapDoubleBonus{engine_model::DoubleBonus, {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, kNoRow}};
// Triple Bonus does not pay the low-kicker fours apart, and copies its last
// row into the category without a win.
inline constexpr EngineMap kMapTripleBonus{engine_model::TripleDoubleBonus, {1, 2, 3, 4, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12}};
inline constexpr EngineMap kMapDoubleDoubleBonus{engine_model::DoubleDoubleBonus, {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, kNoRow}};
// Model 5 orders its fours otherwise than the rows.
inline constexpr EngineMap kMapDoubleDoubleJackpot{engine_model::DoubleDoubleJackpot, {1, 2, 3, 5, 4, 7, 7, 6, 8, 9, 10, 11, 12, 13, kNoRow}};
// The same row list as kMapDoubleDoubleBonus, but it fills the fifteen categories of the engine
// model that kMapTripleBonus also fills. Here categories 3 to 6 take four distinct rows: codes 33,
// 32, 18 and 26 at 800.0, 400.0, 160.0 and 80.0. The Triple Bonus map, by contrast, sends
// categories 3 and 5 to its code-18 row and categories 4 and 6 to its code-26 row.
inline constexpr EngineMap kMapTripleDoubleBonus{engine_model::TripleDoubleBonus, {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, kNoRow}};
// Joker Anything pays five of a kind above the royal flush and pays the
// joker alone.
inline constexpr EngineMap kMapJokerAnything{engine_model::JokerWild, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kNoRow}};
// Shared by Joker Wild and Joker Doubles, whose tables list the same hand-rank codes in the same
// eleven rows. A row moved in one table must be moved in the other, or this map pays the wrong
// hands for one of them. Categories 1 to 10 read rows 1 to 10 in order, category 1 being the
// code-10 row at 1000.0 in both. Categories 11 and 12 are 0.0, and row 11 feeds nothing.
inline constexpr EngineMap kMapJokerWild{engine_model::JokerWild, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kNoRow, kNoRow}};
// Eighteen categories over fifteen rows. Categories 4 and 5 both take row 4 (code 9 at 80.0, shown
// under hand name 37), and categories 10 and 11 both take row 9 (codes 27, 26 and 7 at 10.0).
// Categories 12 to 16 then read rows 10 to 14. Categories 17 and 18 are 0.0 through kNoRow; that
// is the only place where this map differs from kMapBonusJokerWild.
inline constexpr EngineMap kMapBonusJokerDoubles{
    engine_model::JokerWildDeluxe, {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13, 14, kNoRow, kNoRow}};
// Matches kMapBonusJokerDoubles in its first sixteen entries and sends categories 17 and 18 to row
// 15. In both tables that use this map, Bonus Joker Wild and Multi-times Joker Poker, row 15 is
// the 0.0 row, so those categories still pay 0.0 per credit. The two tables list the same codes in
// the same fifteen rows, so their rows must move together.
inline constexpr EngineMap kMapBonusJokerWild{engine_model::JokerWildDeluxe, {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13, 14, 15, 15}};
// Fourteen categories over twelve rows. Categories 3 and 4 both take row 3 (code 55 at 80.0), and
// categories 7 and 8 both take row 6 (code 6 at 8.0). Each category after 8 therefore reads two
// rows lower than its number: category 13 takes row 11, code 11 at 1.0. Category 14 is 0.0 through
// kNoRow, and row 12, the 0.0 row, feeds nothing.
inline constexpr EngineMap kMapAcesAndEights{engine_model::AcesAndEights, {1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, kNoRow}};
// Model 12 splits fours by rank and kicker, threes by rank and two pair by a
// high pair; each game pays several of those categories alike.
inline constexpr EngineMap kMapBonusPoker{
    engine_model::RankedJacks, {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 8, 9, 9, 9, 9, 10, 11, 12, 13}};
// Twenty-nine categories over fifteen rows, not in row order. Categories 5 and 6 take row 6 (code
// 18 at 160.0) before categories 7 and 8 take row 5 (code 32 at 160.0). Categories 11 to 18 all
// take row 8 (codes 27 and 29 at 50.0), and 22 to 25 all take row 12 (code 3 at 3.0). Category 29
// takes row 15, the 0.0 row. Inserting a row anywhere in this table means renumbering every later
// index here.
inline constexpr EngineMap kMapDoubleDoubleBonusPlus{
    engine_model::RankedJacks, {1, 2, 3, 4, 6, 6, 5, 5, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 9, 10, 11, 12, 12, 12, 12, 13, 13, 14, 15}};
inline constexpr EngineMap kMapDoubleDoubleQuads{
    engine_model::RankedJacks, {1, 2, 3, 5, 4, 5, 8, 9, 9, 8, 6, 6, 7, 7, 8, 8, 9, 9, 10, 11, 12, 13, 14, 14, 13, 15, 15, 16, 17}};
// Eighteen categories over fifteen rows. Categories 6 and 7 take row 6 (codes 58 and 7 at 50.0),
// 12 and 13 take row 11 (codes 62 and 63 at 4.0), and 14 and 15 take row 12 (codes 64 and 3 at
// 3.0). Each pair lands on a row that pays two hand-rank codes. Categories 16 and 17 then read
// rows 13 and 14, category 18 is 0.0, and row 15 feeds nothing.
inline constexpr EngineMap kMapNinesAndSixes{
    engine_model::NinesAndSixes, {1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 11, 12, 12, 13, 14, kNoRow}};

// --- the games -----------------------------------------------------------------
// Fields a record leaves out keep their defaults: no wild cards, no qualified
// ranks, no engine model, empty Rule_Info.

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

// The records use C++20 designated initializers, which must follow GameRecord's member order, or
// the record does not compile. Every table ends with a row paying 0.0. A row's first number names
// the hand and need not equal the code it pays: Joker Wild's first row shows name 43 but pays code
// 10. In each record with an engine map, rhomBound equals that map's entry count, for example 10
// for Jacks or Better and 29 for Bonus Poker. In the records without a map that set it, rhomBound
// equals the number of table rows, for example 11 for Deuces Wild.
inline constexpr std::array<GameRecord, 26> kCatalogue{{
    {
        .kind = game_kind::JacksOrBetter, .caption = "Jacks or Better",
        .ruleName = "JACKS OR BETTER", .ruleInfo = "Game Payout : 99.54%",
        .flags = JacksorBetter,
        .engineModel = engine_model::JacksOrBetter, .engineMap = &kMapJacks, .rhomBound = 10, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {143, 79, 0}, .evenRows = {111, 46, 0},
        .table = {
            {10, 800.0, {10}}, {8, 50.0, {8}}, {7, 25.0, {7}}, {6, 9.0, {6}}, {5, 6.0, {5}},
            {4, 4.0, {4}}, {3, 3.0, {3}}, {2, 2.0, {2}}, {11, 1.0, {11}}, {39, 0.0, {0, 1}},
        },
    },
    {
        .kind = game_kind::DoubleBonus, .caption = "Double Bonus",
        .ruleName = "DOUBLE BONUS",
        .flags = JacksorBetter | BonusQuads,
        .engineModel = engine_model::DoubleBonus, .engineMap = &kMapDoubleBonus, .rhomBound = 13, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {127, 95, 0}, .evenRows = {95, 63, 0},
        .table = {
            {10, 1000.0, {10}}, {8, 50.0, {8}}, {18, 160.0, {18}}, {26, 80.0, {26}},
            {38, 50.0, {27, 29}}, {6, 9.0, {6}}, {5, 5.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}},
            {2, 1.0, {2}}, {11, 1.0, {11}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::TripleBonusKingsOrBetter, .caption = "Triple Bonus Kings or Better",
        .ruleName = "TRIPLE BONUS",
        .flags = KingsorBetter | BonusQuads,
        .engineModel = engine_model::TripleDoubleBonus, .engineMap = &kMapTripleBonus, .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {63, 127, 63}, .evenRows = {31, 95, 31},
        .table = {
            {10, 1000.0, {10}}, {8, 100.0, {8}}, {18, 240.0, {18}}, {26, 120.0, {26}},
            {38, 75.0, {27, 29}}, {6, 9.0, {6}}, {5, 6.0, {5}}, {4, 5.0, {4}}, {3, 3.0, {3}},
            {2, 1.0, {2}}, {16, 1.0, {16}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::DoubleDoubleBonus, .caption = "Double Double Bonus",
        .ruleName = "DOUBLE DOUBLE BONUS",
        .flags = JacksorBetter | BonusQuads | LowKicker,
        .engineModel = engine_model::DoubleDoubleBonus, .engineMap = &kMapDoubleDoubleBonus, .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {127, 95, 15}, .evenRows = {95, 63, 15},
        .table = {
            {10, 800.0, {10}}, {8, 50.0, {8}}, {33, 400.0, {33}}, {32, 160.0, {32}},
            {18, 160.0, {18}}, {26, 80.0, {26}}, {38, 50.0, {27, 29}}, {6, 9.0, {6}},
            {5, 5.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}}, {2, 1.0, {2}}, {11, 1.0, {11}},
            {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::DoubleDoubleJackpot, .caption = "Double Double Jackpot",
        .ruleName = "DOUBLE DOUBLE JACKPOT",
        .flags = JacksorBetter | BonusQuads | HighKicker,
        .engineModel = engine_model::DoubleDoubleJackpot, .engineMap = &kMapDoubleDoubleJackpot, .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {127, 47, 47}, .evenRows = {95, 31, 31},
        .table = {
            {10, 1000.0, {10}}, {8, 50.0, {8}}, {31, 320.0, {31}}, {18, 160.0, {18}},
            {30, 160.0, {30}}, {29, 80.0, {29}}, {28, 40.0, {27, 26}}, {6, 9.0, {6}},
            {5, 5.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}}, {2, 1.0, {2}}, {11, 1.0, {11}},
            {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::TripleDoubleBonus, .caption = "Triple Double Bonus",
        .ruleName = "TRIPLE DOUBLE BONUS",
        .flags = KingsorBetter | BonusQuads | LowKicker,
        .engineModel = engine_model::TripleDoubleBonus, .engineMap = &kMapTripleDoubleBonus, .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {47, 127, 47}, .evenRows = {31, 95, 31},
        .table = {
            {10, 1000.0, {10}}, {8, 100.0, {8}}, {33, 800.0, {33}}, {32, 400.0, {32}},
            {18, 160.0, {18}}, {26, 80.0, {26}}, {38, 50.0, {27, 29}}, {6, 8.0, {6}},
            {5, 5.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}}, {2, 1.0, {2}}, {16, 1.0, {16}},
            {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::JokerAnything, .caption = "Joker Anything",
        .ruleName = "JOKER ANYTHING",
        .jokers = 1, .flags = JokerAnything,
        .engineModel = engine_model::JokerWild, .engineMap = &kMapJokerAnything, .rhomBound = 12, .rhom = 1.0,
        .jPayMulti = {1, 0}, .oddRows = {0, 79, 143}, .evenRows = {0, 46, 111},
        .table = {
            {9, 500.0, {9}}, {10, 250.0, {10, 13}}, {8, 50.0, {8}}, {7, 20.0, {7}},
            {6, 8.0, {6}}, {5, 6.0, {5}}, {4, 5.0, {4}}, {3, 2.0, {3}}, {2, 1.0, {2}},
            {12, 1.0, {12}}, {0, 0.0, {1, 0, 39}},
        },
    },
    {
        .kind = game_kind::JokerWild, .caption = "Joker Wild",
        .ruleName = "JOKER WILD", .ruleInfo = "Game Payout : 97.34%",
        .jokers = 1, .flags = JokerRoyal,
        .engineModel = engine_model::JokerWild, .engineMap = &kMapJokerWild, .rhomBound = 12, .rhom = 1.0,
        .jPayMulti = {1, 0}, .oddRows = {0, 95, 127}, .evenRows = {0, 63, 95},
        .table = {
            {43, 1000.0, {10}}, {9, 100.0, {9}}, {13, 100.0, {13}}, {8, 50.0, {8}},
            {7, 20.0, {7}}, {6, 8.0, {6}}, {5, 6.0, {5}}, {4, 5.0, {4}}, {3, 2.0, {3}},
            {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
    },
    {
        .kind = game_kind::JokerDoubles, .caption = "Joker Doubles",
        .ruleName = "JOKER DOUBLES",
        .jokers = 1, .flags = JokerRoyal,
        .engineModel = engine_model::JokerWild, .engineMap = &kMapJokerWild, .rhomBound = 12, .rhom = 2.0,
        .jPayMulti = {2, 0}, .oddRows = {15, 71, 127}, .evenRows = {15, 47, 95},
        .table = {
            {43, 1000.0, {10}}, {9, 100.0, {9}}, {13, 50.0, {13}}, {8, 40.0, {8}},
            {7, 15.0, {7}}, {6, 6.0, {6}}, {5, 5.0, {5}}, {4, 4.0, {4}}, {3, 1.0, {3}},
            {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
        .wildWin = WildWin::JokerMultiplied, .doublingJokerFace = true,
    },
    {
        .kind = game_kind::BonusJokerDoubles, .caption = "Bonus Joker Doubles",
        .ruleName = "BONUS JOKER DOUBLES",
        .jokers = 1, .flags = JokerRoyal | BonusQuads,
        .engineModel = engine_model::JokerWildDeluxe, .engineMap = &kMapBonusJokerDoubles, .rhomBound = 18, .rhom = 2.0,
        .jPayMulti = {2, 0}, .oddRows = {31, 95, 95}, .evenRows = {15, 47, 47},
        .table = {
            {43, 1000.0, {10}}, {50, 320.0, {50}}, {51, 160.0, {51}}, {37, 80.0, {9}},
            {13, 50.0, {13}}, {8, 40.0, {8}}, {18, 40.0, {18}}, {29, 20.0, {29}},
            {28, 10.0, {27, 26, 7}}, {6, 6.0, {6}}, {5, 5.0, {5}}, {4, 2.0, {4}},
            {3, 1.0, {3}}, {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
        .wildWin = WildWin::JokerMultiplied, .doublingJokerFace = true,
    },
    {
        .kind = game_kind::DoubleJokers, .caption = "Double Jokers",
        .ruleName = "DOUBLE JOKERS",
        .jokers = 2, .flags = JokerRoyal,
        .rhomBound = 11, .rhom = 1.0,
        .jPayMulti = {1, 0}, .oddRows = {111, 111, 31}, .evenRows = {79, 79, 15},
        .table = {
            {43, 1000.0, {10}}, {13, 100.0, {13}}, {9, 50.0, {9}}, {8, 25.0, {8}},
            {7, 10.0, {7}}, {6, 7.0, {6}}, {5, 6.0, {5}}, {4, 5.0, {4}}, {3, 1.0, {3}},
            {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
    },
    {
        .kind = game_kind::DeucesWild, .caption = "Deuces Wild",
        .ruleName = "DEUCES WILD",
        .jokers = 4, .deucesWild = true, .flags = JokerRoyal,
        .rhomBound = 11, .rhom = 1.0,
        .jPayMulti = {1, 0}, .oddRows = {95, 31, 95}, .evenRows = {63, 15, 63},
        .table = {
            {43, 1000.0, {10}}, {15, 100.0, {59}}, {48, 20.0, {13}}, {9, 15.0, {9}},
            {8, 10.0, {8}}, {7, 4.0, {7}}, {6, 4.0, {6}}, {5, 3.0, {5}}, {4, 2.0, {4}},
            {3, 1.0, {3}}, {0, 0.0, {2, 1, 0, 39}},
        },
    },
    {
        .kind = game_kind::BonusDeucesWild, .caption = "Bonus Deuces Wild",
        .ruleName = "BONUS DEUCES",
        .jokers = 4, .deucesWild = true, .flags = JokerRoyal | BonusDeuces | NaturalStrFlush,
        .rhomBound = 14, .rhom = 1.0,
        .jPayMulti = {1, 0}, .oddRows = {111, 31, 111}, .evenRows = {79, 15, 79},
        .table = {
            {43, 1000.0, {10}}, {44, 250.0, {22}}, {45, 160.0, {23}}, {46, 100.0, {24}},
            {48, 20.0, {13}}, {9, 14.0, {9}}, {19, 25.0, {19}}, {8, 8.0, {8}}, {7, 4.0, {7}},
            {6, 4.0, {6}}, {5, 3.0, {5}}, {4, 2.0, {4}}, {3, 1.0, {3}}, {0, 0.0, {2, 1, 0, 39}},
        },
    },
    {
        .kind = game_kind::AcesAndEights, .caption = "Aces and Eights",
        .ruleName = "ACES AND EIGHTS",
        .flags = JacksorBetter | AcesandEights, .qualified = {1, 8, 7},
        .engineModel = engine_model::AcesAndEights, .engineMap = &kMapAcesAndEights, .rhomBound = 14, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {127, 71, 31}, .evenRows = {95, 46, 31},
        .table = {
            {10, 800.0, {10}}, {8, 50.0, {8}}, {55, 80.0, {55}}, {58, 50.0, {58}},
            {7, 25.0, {7}}, {6, 8.0, {6}}, {5, 5.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}},
            {2, 2.0, {2}}, {11, 1.0, {11}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::BonusPoker, .caption = "Bonus Poker",
        .ruleName = "BONUS POKER",
        .flags = JacksorBetter | BonusQuads | TwoPairwJB,
        .engineModel = engine_model::RankedJacks, .engineMap = &kMapBonusPoker, .rhomBound = 29, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {143, 63, 15}, .evenRows = {111, 31, 15},
        .table = {
            {10, 1000.0, {10}}, {8, 50.0, {8}}, {18, 80.0, {18}}, {26, 40.0, {26}},
            {38, 25.0, {27, 29}}, {6, 10.0, {6}}, {5, 6.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}},
            {49, 2.0, {49}}, {2, 1.0, {2}}, {11, 1.0, {11}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::DoubleDoubleBonusPlus, .caption = "Double Double Bonus Plus",
        .ruleName = "DOUBLE DOUBLE BONUS PLUS",
        .flags = JacksorBetter | BonusQuads | LowKicker | WheelStrFlush,
        .engineModel = engine_model::RankedJacks, .engineMap = &kMapDoubleDoubleBonusPlus, .rhomBound = 29, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {111, 71, 15}, .evenRows = {79, 47, 15},
        .table = {
            {10, 1000.0, {10}}, {20, 200.0, {20}}, {8, 50.0, {8}}, {33, 400.0, {33}},
            {32, 160.0, {32}}, {18, 160.0, {18}}, {26, 80.0, {26}}, {38, 50.0, {27, 29}},
            {6, 7.0, {6}}, {5, 5.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}}, {2, 1.0, {2}},
            {11, 1.0, {11}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::DoubleDoubleQuadsBonus, .caption = "Double Double Quads Bonus",
        .ruleName = "DOUBLE DOUBLE QUADS BONUS",
        .flags = JacksorBetter | ThreeJA | BonusQuads | HighKicker | WheelStrFlush | QuadsDetail,
        .engineModel = engine_model::RankedJacks, .engineMap = &kMapDoubleDoubleQuads, .rhomBound = 29, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {95, 63, 63}, .evenRows = {47, 31, 31},
        .table = {
            {10, 1000.0, {10}}, {20, 200.0, {20}}, {8, 50.0, {8}}, {31, 320.0, {31}},
            {18, 160.0, {18}}, {30, 160.0, {30}}, {29, 80.0, {29}}, {36, 80.0, {41, 47}},
            {28, 40.0, {27, 26}}, {6, 9.0, {6}}, {5, 6.0, {5}}, {4, 5.0, {4}},
            {35, 3.0, {35}}, {34, 2.0, {3}}, {2, 1.0, {2}}, {11, 1.0, {11}},
            {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::BonusJokerWild, .caption = "Bonus Joker Wild",
        .ruleName = "BONUS JOKER WILD",
        .jokers = 1, .flags = JokerRoyal | BonusQuads,
        .engineModel = engine_model::JokerWildDeluxe, .engineMap = &kMapBonusJokerWild, .rhomBound = 18, .rhom = 1.0,
        .jPayMulti = {1, 0}, .oddRows = {15, 63, 95}, .evenRows = {15, 31, 71},
        .table = {
            {43, 1000.0, {10}}, {50, 500.0, {50}}, {51, 200.0, {51}}, {37, 100.0, {9}},
            {13, 100.0, {13}}, {8, 50.0, {8}}, {18, 60.0, {18}}, {29, 30.0, {29}},
            {28, 15.0, {27, 26, 7}}, {6, 8.0, {6}}, {5, 6.0, {5}}, {4, 4.0, {4}},
            {3, 1.0, {3}}, {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
    },
    {
        .kind = game_kind::BonusDoubleJokers, .caption = "Bonus Double Jokers",
        .ruleName = "BONUS DOUBLE JOKERS",
        .jokers = 2, .flags = JokerRoyal | BonusQuads,
        .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {1, 1}, .oddRows = {95, 95, 15}, .evenRows = {63, 63, 0},
        .table = {
            {43, 1000.0, {10}}, {50, 100.0, {50}}, {51, 60.0, {51}}, {37, 40.0, {9}},
            {13, 50.0, {13}}, {8, 25.0, {8}}, {18, 20.0, {18}}, {29, 12.0, {29}},
            {28, 8.0, {27, 26, 7}}, {6, 6.0, {6}}, {5, 4.0, {5}}, {4, 3.0, {4}},
            {3, 1.0, {3}}, {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
    },
    {
        .kind = game_kind::JokerWildAndDoubles, .caption = "Joker Wild and Doubles",
        .ruleName = "JOKERS WILD AND DOUBLES",
        .jokers = 2, .flags = JokerRoyal | BonusQuads,
        .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {1, 2}, .oddRows = {111, 79, 15}, .evenRows = {71, 55, 15},
        .table = {
            {43, 1000.0, {10}}, {50, 80.0, {50}}, {51, 60.0, {51}}, {37, 40.0, {9}},
            {13, 40.0, {13}}, {8, 20.0, {8}}, {18, 16.0, {18}}, {29, 12.0, {29}},
            {28, 8.0, {27, 26, 7}}, {6, 5.0, {6}}, {5, 4.0, {5}}, {4, 2.0, {4}},
            {3, 1.0, {3}}, {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
        .wildWin = WildWin::FirstJokerDoubles, .doublingJokerFace = true,
    },
    {
        .kind = game_kind::NinesAndSixesBonus, .caption = "9's and 6's Bonus",
        .ruleName = "9's and 6's Bonus",
        .flags = WheelStrFlush | QuadsDetail | AcesandEights | QualifiedFH | Ranked3K,
        .qualified = {6, 9, 1},
        .engineModel = engine_model::NinesAndSixes, .engineMap = &kMapNinesAndSixes, .rhomBound = 18, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {31, 71, 127}, .evenRows = {31, 46, 95},
        .table = {
            {10, 800.0, {10}}, {63, 96.0, {61}}, {8, 50.0, {8}}, {54, 396.0, {54}},
            {61, 196.0, {55}}, {7, 50.0, {58, 7}}, {56, 96.0, {56}}, {6, 9.0, {6}},
            {5, 6.0, {5}}, {4, 4.0, {4}}, {62, 4.0, {62, 63}}, {3, 3.0, {64, 3}},
            {2, 1.0, {2}}, {57, 1.0, {57}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        // Model number 31 names no engine model: the engine keeps the one it
        // had, and the bonus draw keeps this game away from it anyway.
        .kind = game_kind::BonusDrawBonusPoker, .caption = "Bonus Draw Bonus Poker",
        .ruleName = "BONUS DRAW BONUS POKER",
        .flags = JacksorBetter | BonusQuads | BonusDraw,
        .engineModel = engine_model::BonusDrawNoModel,
        .jPayMulti = {0, 0}, .oddRows = {103, 47, 63}, .evenRows = {55, 39, 47},
        .table = {
            {10, 1000.0, {10}}, {8, 100.0, {8}}, {18, 80.0, {18}}, {26, 40.0, {26}},
            {38, 25.0, {27, 29}}, {6, 7.0, {6}}, {5, 6.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}},
            {2, 1.0, {2}}, {11, 1.0, {11}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::BonusDrawDoubleBonus, .caption = "Bonus Draw Double Bonus",
        .ruleName = "BONUS DRAW DOUBLE BONUS",
        .flags = KingsorBetter | BonusQuads | BonusDraw,
        .engineModel = engine_model::TripleDoubleBonus, .engineMap = &kMapTripleBonus, .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {55, 103, 55}, .evenRows = {39, 55, 39},
        .table = {
            {10, 1000.0, {10}}, {8, 50.0, {8}}, {18, 160.0, {18}}, {26, 80.0, {26}},
            {38, 50.0, {27, 29}}, {6, 7.0, {6}}, {5, 6.0, {5}}, {4, 4.0, {4}}, {3, 3.0, {3}},
            {2, 1.0, {2}}, {16, 1.0, {16}}, {0, 0.0, {1, 39, 0}},
        },
    },
    {
        .kind = game_kind::KickerBonusDrawQuadsBonus, .caption = "Kicker Bonus Draw Quads Bonus",
        .ruleName = "KICKER BONUS DRAW QUADS BONUS",
        .flags = JacksorBetter | ThreeJA | BonusQuads | HighKicker | WheelStrFlush | KickerBonusDraw |
                 QuadsDetail,
        .engineModel = engine_model::RankedJacks, .engineMap = &kMapDoubleDoubleQuads, .rhomBound = 29, .rhom = 1.0,
        .jPayMulti = {0, 0}, .oddRows = {103, 55, 55}, .evenRows = {55, 39, 39},
        .table = {
            {10, 1000.0, {10}}, {20, 200.0, {20}}, {8, 50.0, {8}}, {31, 320.0, {31}},
            {18, 160.0, {18}}, {30, 160.0, {30}}, {29, 80.0, {29}}, {36, 80.0, {41, 47}},
            {28, 40.0, {27, 26}}, {6, 7.0, {6}}, {5, 5.0, {5}}, {4, 4.0, {4}},
            {35, 3.0, {35}}, {34, 2.0, {3}}, {2, 1.0, {2}}, {11, 1.0, {11}},
            {0, 0.0, {1, 39, 0}},
        },
    },
    {
        // The engine values a final hand holding the joker at 2.7 times its
        // row: the mean multi-times multiplier the play controller draws.
        .kind = game_kind::MultiTimesJokerPoker, .caption = "Multi-times Joker Poker",
        .ruleName = "MULTI-TIMES JOKER POKER",
        .jokers = 1, .flags = JokerRoyal | BonusQuads | JokerMultiTimes,
        .engineModel = engine_model::JokerWildDeluxe, .engineMap = &kMapBonusJokerWild, .rhomBound = 18, .rhom = 2.7,
        .jPayMulti = {2, 0}, .oddRows = {15, 95, 47}, .evenRows = {15, 63, 31},
        .table = {
            {43, 1000.0, {10}}, {50, 320.0, {50}}, {51, 160.0, {51}}, {37, 100.0, {9}},
            {13, 50.0, {13}}, {8, 40.0, {8}}, {18, 32.0, {18}}, {29, 16.0, {29}},
            {28, 10.0, {27, 26, 7}}, {6, 5.0, {6}}, {5, 4.0, {5}}, {4, 2.0, {4}},
            {3, 1.0, {3}}, {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
        .standInMultiplier = true,
    },
    {
        .kind = game_kind::MultiTimesDoubleJokers, .caption = "Multi-times Double Jokers",
        .ruleName = "MULTI-TIMES DOUBLE JOKERS",
        .jokers = 2, .flags = JokerRoyal | BonusQuads | JokerMultiTimes,
        .rhomBound = 15, .rhom = 1.0,
        .jPayMulti = {2, 2}, .oddRows = {95, 71, 0}, .evenRows = {63, 47, 0},
        .table = {
            {43, 1000.0, {10}}, {50, 50.0, {50}}, {51, 30.0, {51}}, {37, 20.0, {9}},
            {13, 25.0, {13}}, {8, 12.0, {8}}, {18, 15.0, {18}}, {29, 9.0, {29}},
            {28, 6.0, {27, 26, 7}}, {6, 4.0, {6}}, {5, 2.0, {5}}, {4, 1.0, {4}},
            {3, 1.0, {3}}, {2, 1.0, {2}}, {0, 0.0, {1, 0, 39}},
        },
    },
}};
// clang-format on

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The record of a game kind, or null when the kind is not in the catalogue.
constexpr const GameRecord* findGame(int kind) { return findRecord(kCatalogue, &GameRecord::kind, kind); }

}  // namespace rules
