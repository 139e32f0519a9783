#pragma once

// The shape shared by the program's text files ("Pref1", "Records",
// "Resume", "DefaultPay"): lines; a line starting with "//" is a comment and
// takes no number; every other line, an empty one included, is the next
// data line; the writer ends every file with "//end", which is itself a
// comment, so lines after it are data lines again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// What a reader got of a file.
enum class FileState {
    Missing,     // no such file: the reader's defaults, no message
    Unreadable,  // a file by that name that cannot be opened or read
    NotAFile,    // something else by that name: a folder, a named pipe, a loop of links
    Read,        // read; its data lines are below
};

struct FileLines {
    FileState state = FileState::Missing;
    // The data lines in file order, up to the reader's room.
    std::vector<std::string> data;
    // Data lines past the room: not kept.
    std::size_t beyondRoom = 0;

    // Data line n (from 1); a line the file does not have is empty.
    const std::string& line(std::size_t n) const;
    // Whether the file has data line n.
    bool has(std::size_t n) const { return n >= 1 && n <= data.size(); }
};

// Splits a file's text into data lines. The line ends are "\n", and "\r\n"
// too (a file edited elsewhere); a final line end makes no further empty
// line; a UTF-8 byte-order mark before the first line is skipped. Keeps at
// most `room` data lines and counts the rest.
FileLines splitDataLines(std::string_view text, std::size_t room);

// The fields of a data line that holds a list: the texts between ","
// (at least one, the empty line giving one empty field).
std::vector<std::string> splitFields(const std::string& line);

// Whether the file read holds exactly these data lines, as the writer
// writes them. A file read that does not would lose something when it is
// rewritten from the values read, so it is kept first.
bool holdsExactly(const FileLines& file, const std::vector<std::string>& lines);

// The text of a file: each line, then "//end", each ended by "\n".
std::string fileText(const std::vector<std::string>& lines);

}  // namespace storage
