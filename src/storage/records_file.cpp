/*
 * Turns the ten "Records" lines into value and stamp texts, and rebuilds the lines that writing
 * them gives; a read file that differs from its own rebuild is marked damaged.
 */
#include "storage/records_file.h"

namespace storage {

RecordsRead readRecords(const FileLines& lines)
{
    RecordsRead result;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        // Data lines are numbered from 1, so record i comes from line i + 1.
        const std::string& line = lines.line(i + 1);
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) {
            result.records[i] = {line, ""};
        } else {
            result.records[i] = {line.substr(0, comma), line.substr(comma + 1)};
        }
    }
    // A line "7" reads as value "7" with no stamp but is written back as "7,", so such a file
    // counts as damaged; files not actually read never do.
    result.damaged = lines.state == FileState::Read && !holdsExactly(lines, recordLines(result.records));
    return result;
}

std::vector<std::string> recordLines(const RecordTable& records)
{
    std::vector<std::string> lines;
    for (const RecordTexts& record : records)
        lines.push_back(record[0] + "," + record[1]);
    return lines;
}

RecordTable clearedRecords()
{
    RecordTable records;
    records.fill({"0", "2003/01/01"});
    return records;
}

}  // namespace storage
