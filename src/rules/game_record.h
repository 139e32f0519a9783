#pragma once

// The shape of one game's rules as data: everything a rule setter stores and
// every rule of the game the other layers ask about, so that one installer
// can set up any of the 26 games from its record and no code tests a game
// kind by number.

#include "rules/engine_model.h"
#include "rules/game_kind.h"
#include "rules/hand_rank.h"
#include "rules/rgb.h"
#include "rules/rule_flags.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace rules {

// The hand-rank codes one pay row pays (up to four), written by name.
struct RowCodes {
    int count = 0;
    std::array<int, 4> code{};

    constexpr RowCodes() = default;
    constexpr RowCodes(std::initializer_list<HandRank> codes)
    {
        for (HandRank c : codes)
            code[count++] = c;
    }
    constexpr const int* begin() const { return code.data(); }
    constexpr const int* end() const { return code.data() + count; }
};

// One row of a factory pay table. The hand-name index picks the row's
// display name; it is a numbering of its own, not a hand-rank code.
struct PayRow {
    int handName = 0;
    double pay = 0.0;
    RowCodes codes;
};

inline constexpr int kMaxRows = 17;

// A factory pay table, rows 1..rows (index 0 unused).
struct PayTable {
    int rows = 0;
    std::array<PayRow, kMaxRows + 1> row{};

    constexpr PayTable() = default;
    constexpr PayTable(std::initializer_list<PayRow> list)
    {
        for (const PayRow& r : list)
            row[++rows] = r;
    }
};

// Where each pay category of an engine rule model takes its pay from: the
// game's row that pays the same hands, or the constant 0.0 (kNoRow).
inline constexpr int kNoRow = 0;
inline constexpr int kMaxCategories = 29;

struct EngineMap {
    EngineModel model = engine_model::None;           // the model the categories belong to
    int categories = 0;                               // n; the last is the category without a win
    std::array<int, kMaxCategories + 1> sourceRow{};  // [k], k = 1..n

    constexpr EngineMap() = default;
    constexpr EngineMap(EngineModel modelNumber, std::initializer_list<int> rows) : model(modelNumber)
    {
        for (int r : rows)
            sourceRow[++categories] = r;
    }
};

// How the play controller pays a win made with wild cards beyond the pay
// table's pay.
enum class WildWin {
    PayTable,           // the pay table's pay
    JokerMultiplied,    // a win with one wild card, times J_PayMulti(1): the doubling joker
    FirstJokerDoubles,  // at the table's draw, a win holding the first joker (53) pays double
};

struct GameRecord {
    GameKind kind{};
    std::string_view caption;   // its caption in the Games menu
    std::string_view ruleName;  // Rule_Name, the pay table's title
    std::string_view ruleInfo;  // Rule_Info

    int jokers = 0;                  // N_Jokers
    bool deucesWild = false;         // R_DucesWild
    RuleFlags flags;                 // the rule flags stored true
    std::array<int, 3> qualified{};  // X, Y, Z of the qualified-quads games, else 0

    // The engine rule model the game asks for; None when the game names none
    // (two-joker and deuces-wild games).
    EngineModel engineModel = engine_model::None;
    // How the game's pays reach the engine's pay categories; null when the
    // game has no engine model in use.
    const EngineMap* engineMap = nullptr;
    // C_RHOM(0..rhomBound) = rhom; a negative bound leaves C_RHOM alone.
    int rhomBound = -1;
    double rhom = 1.0;

    std::array<int, 2> jPayMulti{};  // J_PayMulti(1), J_PayMulti(2)
    Rgb oddRows;                     // DrawColor(2)
    Rgb evenRows;                    // DrawColor(3)

    PayTable table;  // N_HandswithReturn rows, factory pays

    // --- rules of play beyond the pay table --------------------------------------
    WildWin wildWin = WildWin::PayTable;
    // The automatic game pays a win with one wild card J_PayMulti(1) times in
    // place of the multipliers a game it does not show never draws.
    bool standInMultiplier = false;
    // Card 53 wears the doubling joker's face (the picture of card 55): when
    // the game's wild cards are set up, and again once the double-or-nothing
    // game gives the table back.
    bool doublingJokerFace = false;

    constexpr bool has(std::uint32_t flag) const { return (flags.mask() & flag) != 0; }
    constexpr bool hasQualifiedRanks() const { return qualified[0] != 0; }
};

}  // namespace rules
