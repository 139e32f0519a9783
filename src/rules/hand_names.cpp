#include "rules/hand_names.h"

#include "platform/services.h"
#include "rules/module1.h"

#include <fstream>
#include <string>

namespace rules {

void readHandNames(std::istream& in)
{
    for (std::string& name : Module1::HS)
        name.clear();
    for (std::string& code : Module1::HSS)
        code.clear();

    const std::size_t capacity = Module1::HS.size();
    std::size_t index = 0;
    std::string line;
    while (index < capacity && std::getline(in, line)) {
        // A file written on another system may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, 2, "//") == 0)
            continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) {
            Module1::HS[index] = line;
        } else {
            Module1::HS[index] = line.substr(0, comma);
            Module1::HSS[index] = line.substr(comma + 1, 2);
        }
        ++index;
    }
}

}  // namespace rules

namespace Module1 {

void Set_Hands()
{
    // A missing or unreadable file reads as no lines: every name stays empty.
    std::ifstream in(platform::dataFolder().readOnlyFile("Hands"));
    rules::readHandNames(in);
}

}  // namespace Module1
