/*
 * Turns file text into numbered data lines and back. splitDataLines drops comment lines and line
 * ends and keeps at most `room` lines, FileLines::line hands them out by number, and splitFields
 * cuts one line at its commas. fileText writes lines followed by the "//end" comment, and
 * holdsExactly tells whether the lines read are exactly the ones a writer would produce.
 */
#include "storage/data_lines.h"

namespace storage {

const std::string& FileLines::line(std::size_t n) const
{
    // A static empty string, so a line the file does not have still gives a reference that
    // outlives the call.
    static const std::string empty;
    return has(n) ? data[n - 1] : empty;
}

FileLines splitDataLines(std::string_view text, std::size_t room)
{
    FileLines result;
    result.state = FileState::Read;
    // An editor that saves UTF-8 may put a byte-order mark first; it does
    // not belong to the first line.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The loop starts after the mark when there is one, so a file holding only the mark gives no
    // lines.
    std::size_t start = text.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line end runs to the end of the text. Because the loop stops once
        // start reaches the size, "a\n" gives one line, not two.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = next;
        // Comment lines are skipped before the room check, so they neither take room nor count in
        // beyondRoom.
        if (line.substr(0, 2) == "//")
            continue;
        if (result.data.size() < room)
            result.data.emplace_back(line);
        else
            ++result.beyondRoom;
    }
    return result;
}

std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // "a,,b" gives "a", "" and "b"; "a," gives "a" and "".
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

bool holdsExactly(const FileLines& file, const std::vector<std::string>& lines)
{
    return file.state == FileState::Read && file.beyondRoom == 0 && file.data == lines;
}

std::string fileText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    text += "//end\n";
    return text;
}

}  // namespace storage
