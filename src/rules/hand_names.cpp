#include "rules/hand_names.h"

#include "platform/regular_file.h"
#include "platform/services.h"
#include "rules/rules_state.h"

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>

namespace rules {

namespace {

// The file holds one short line per hand name: a name longer than a pay
// row can show is far shorter than this. A line longer, or a file that does
// not give its names within the whole bound, is damaged, and nothing more of
// it is read, however large it is.
constexpr std::size_t kMaxLineBytes = 1024;
constexpr std::size_t kMaxFileBytes = 64 * 1024;

enum class LineRead { Line, End, Damaged };

// The next line without its line break, reading no more than `budget`
// bytes in all; a last line without a line break counts as a line.
LineRead nextLine(std::streambuf& in, std::string& line, std::size_t& budget)
{
    using Traits = std::char_traits<char>;
    line.clear();
    for (;;) {
        const Traits::int_type c = in.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof()))
            return line.empty() ? LineRead::End : LineRead::Line;
        if (budget == 0)
            return LineRead::Damaged;
        --budget;
        if (Traits::to_char_type(c) == '\n')
            return LineRead::Line;
        if (line.size() == kMaxLineBytes)
            return LineRead::Damaged;
        line.push_back(Traits::to_char_type(c));
    }
}

void clearNames(Module1::Rules& state)
{
    for (std::string& name : state.HS)
        name.clear();
    for (std::string& code : state.HSS)
        code.clear();
}

}  // namespace

void readHandNames(std::istream& in)
{
    Module1::Rules& state = Module1::rules();
    clearNames(state);
    std::streambuf* bytes = in.rdbuf();
    if (!bytes)
        return;

    const std::size_t capacity = state.HS.size();
    std::size_t index = 0;
    std::size_t budget = kMaxFileBytes;
    std::string line;
    bool first = true;
    while (index < capacity) {
        const LineRead got = nextLine(*bytes, line, budget);
        if (got == LineRead::End)
            break;
        if (got == LineRead::Damaged) {
            // As a file that cannot be read: no names at all.
            clearNames(state);
            return;
        }
        // A file written on another system may end its lines with CR LF,
        // and an editor that saves UTF-8 may put a byte-order mark first.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        first = false;
        if (line.compare(0, 2, "//") == 0)
            continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) {
            state.HS[index] = line;
        } else {
            state.HS[index] = line.substr(0, comma);
            state.HSS[index] = line.substr(comma + 1, 2);
        }
        ++index;
    }
}

}  // namespace rules

namespace Module1 {

void Set_Hands()
{
    // A missing or unreadable file reads as no lines: every name stays
    // empty. So does anything else at the name, a named pipe included,
    // which is never waited on.
    const platform::RegularFile file(platform::dataFolder().readOnlyFile("Hands"));
    platform::RegularFileBuffer bytes(file);
    std::istream in(&bytes);
    rules::readHandNames(in);
}

}  // namespace Module1
