#pragma once

// "Records": ten data lines, line n = the value of record n, ",", and the
// date stamp it was set. Values and stamps are texts, kept as they stand:
// play compares a value as a number when it needs to.

#include "storage/data_lines.h"

#include <array>
#include <string>
#include <vector>

namespace storage {

inline constexpr const char* kRecordsFile = "Records";
inline constexpr std::size_t kRecordsRoom = 11;
inline constexpr std::size_t kRecordCount = 10;

// A record: [0] the value, [1] the date stamp.
using RecordTexts = std::array<std::string, 2>;
using RecordTable = std::array<RecordTexts, kRecordCount>;

// The names the records dialog shows, in line order. The "(Reserved)"
// records show only their name.
inline constexpr std::array<const char*, kRecordCount> kRecordNames{
    "Max. Winnings of main/bonus game",
    "Max. Interval of Bonusgame",
    "(Reserved)",
    "Max. Times of Sequential Hits",
    "Max. Times of Sequential Non-Hits",
    "(Reserved)",
    "(Reserved)",
    "Max. Winnings of Double-game",
    "Max. Succeeds of Double-game",
    "Max. Times of Bonusgame given",
};

constexpr bool isReservedRecord(std::size_t index) { return index == 2 || index == 5 || index == 6; }

struct RecordsRead {
    RecordTable records;
    bool damaged = false;  // the file holds more or other than the writer writes
};

// Each data line is cut at its first ",": the value before, the stamp
// after (a further "," stays in the stamp). A line without "," is a value
// without a stamp; a missing line is an empty record.
RecordsRead readRecords(const FileLines& lines);

std::vector<std::string> recordLines(const RecordTable& records);

// Every record "0", set on "2003/01/01".
RecordTable clearedRecords();

}  // namespace storage
