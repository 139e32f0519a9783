#pragma once

// "DefaultPay": the player's default pay table of every game kind, one data
// line per kind 1..50: the kind, the number of pays that follow (20 as
// written) and the pays of rows 1..20. The reader takes the kind from the
// line, not from its place, so lines may come in any order and may hold
// fewer pays.

#include "storage/data_lines.h"

#include <array>
#include <string>
#include <vector>

namespace storage {

inline constexpr const char* kDefaultPayFile = "DefaultPay";
inline constexpr std::size_t kDefaultPayRoom = 51;
inline constexpr int kHighestKind = 50;
inline constexpr int kDefaultPayRows = 20;

// [kind 0..50][row 0..20]; index 0 of either is never used.
using DefaultPayTable = std::array<std::array<double, kDefaultPayRows + 1>, kHighestKind + 1>;

// Every game's factory pays in its rows, 0 elsewhere: what a missing file
// gives, and what every kind and row the file does not set keeps.
DefaultPayTable factoryDefaultPays();

struct DefaultPayRead {
    DefaultPayTable table;
    // Set when a line or a pay could not be used.
    std::vector<std::string> messages;
    bool damaged = false;
};

inline constexpr const char* kDefaultPayWrongMessage =
    "DefaultPay file maybe wrong. A line that cannot be read is not used at all: its game takes its factory pays in "
    "every row.";

// Reads the table. An empty line is skipped. A line whose kind is not a
// whole number 0..50, whose count is not a whole number 0..20, that holds
// more pays than its count, or holds a pay the pay editor would not leave
// in its row (payOfRow: the row without a win of the kind's game pays 0)
// is skipped whole, and its kind keeps the pays it had. Any of these gives
// one message for the file. Rows the count names and the line does not
// give keep the factory pays.
DefaultPayRead readDefaultPays(const FileLines& lines);

// The fifty data lines.
std::vector<std::string> defaultPayLines(const DefaultPayTable& table);

}  // namespace storage
