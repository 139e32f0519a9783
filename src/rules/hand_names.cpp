#include "rules/hand_names.h"

#include "platform/regular_file.h"
#include "platform/services.h"
#include "rules/rules_state.h"

#include <istream>
#include <string>

namespace rules {

void readHandNames(std::istream& in)
{
    Module1::Rules& state = Module1::rules();
    for (std::string& name : state.HS)
        name.clear();
    for (std::string& code : state.HSS)
        code.clear();

    const std::size_t capacity = state.HS.size();
    std::size_t index = 0;
    std::string line;
    bool first = true;
    while (index < capacity && std::getline(in, line)) {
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
