#pragma once

// The shape of one game's rules as data: everything a rule setter stores,
// so that one installer can set up any of the 26 games from its record.

#include "rules/rgb.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace rules {

// The 20 rule flags as bits of one mask.
enum RuleFlag : std::uint32_t {
    JacksorBetter = 1u << 0,
    KingsorBetter = 1u << 1,
    JokerAnything = 1u << 2,
    JokerRoyal = 1u << 3,
    BonusQuads = 1u << 4,
    HighKicker = 1u << 5,
    LowKicker = 1u << 6,
    ThreeJA = 1u << 7,
    Facefreegame = 1u << 8,
    BonusDeuces = 1u << 9,
    NaturalStrFlush = 1u << 10,
    WheelStrFlush = 1u << 11,
    TwoPairwJB = 1u << 12,
    BonusDraw = 1u << 13,
    KickerBonusDraw = 1u << 14,
    JokerMultiTimes = 1u << 15,
    QuadsDetail = 1u << 16,
    AcesandEights = 1u << 17,
    QualifiedFH = 1u << 18,
    Ranked3K = 1u << 19,
};

// The hand-rank codes one pay row pays (up to four).
struct RowCodes {
    int count = 0;
    std::array<int, 4> code{};

    constexpr RowCodes() = default;
    constexpr RowCodes(std::initializer_list<int> codes)
    {
        for (int c : codes)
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
    int model = 0;        // engine rule model the categories belong to
    int categories = 0;   // n; the last is the category without a win
    std::array<int, kMaxCategories + 1> sourceRow{};  // [k], k = 1..n

    constexpr EngineMap() = default;
    constexpr EngineMap(int modelNumber, std::initializer_list<int> rows) : model(modelNumber)
    {
        for (int r : rows)
            sourceRow[++categories] = r;
    }
};

struct GameRecord {
    int kind = 0;
    std::string_view menuItem;    // Games menu item
    std::string_view caption;     // its caption in the Games menu
    std::string_view ruleName;    // Rule_Name, the pay table's title
    std::string_view ruleInfo;    // Rule_Info

    int jokers = 0;               // N_Jokers
    bool deucesWild = false;      // R_DucesWild
    std::uint32_t flags = 0;      // RuleFlag bits stored true
    std::array<int, 3> qualified{};  // X, Y, Z of the qualified-quads games, else 0

    // Engine rule model number stored before the engine installs it; 0 when
    // the game installs none (two-joker and deuces-wild games).
    int engineModel = 0;
    // How the game's pays reach the engine's pay categories; null when the
    // game has no engine model in use.
    const EngineMap* engineMap = nullptr;
    // C_RHOM(0..rhomBound) = rhom; a negative bound leaves C_RHOM alone.
    int rhomBound = -1;
    double rhom = 1.0;

    std::array<int, 2> jPayMulti{};   // J_PayMulti(1), J_PayMulti(2)
    Rgb oddRows;                      // DrawColor(2)
    Rgb evenRows;                     // DrawColor(3)

    PayTable table;                   // N_HandswithReturn rows, factory pays

    constexpr bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
    constexpr bool hasQualifiedRanks() const { return qualified[0] != 0; }
};

}  // namespace rules
