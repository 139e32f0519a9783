/*
 * Reads the hands for the eval and holds commands. Each line is split on whitespace, blank lines
 * are skipped, and a line must hold exactly five tokens, each a whole number.
 */
#include "probe/hand_lines.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace probe {

bool parseWhole(const std::string& token, int& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    // std::from_chars accepts a leading minus but no plus, so one plus sign is stepped over here.
    if (first != last && *first == '+')
        ++first;
    const auto result = std::from_chars(first, last, value);
    // A lone "+" fails the emptiness test, "12x" fails because ptr stops short of last, and a
    // value past int's range fails on ec.
    return first != last && result.ec == std::errc() && result.ptr == last;
}

bool HandLines::next(std::array<int, 5>& codes, std::ostream& err)
{
    std::string line;
    // Every line read is counted, blank ones included, so messages give the line's place in the
    // input.
    while (std::getline(in_, line)) {
        ++lineNumber_;
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string token; fields >> token;)
            tokens.push_back(token);
        // A line of only spaces or tabs gives no tokens and is skipped like an empty one.
        if (tokens.empty())
            continue;
        if (tokens.size() != 5) {
            err << "line " << lineNumber_ << ": expected five card codes, found " << tokens.size() << '\n';
            failed_ = true;
            return false;
        }
        // codes is written as the tokens parse, so after a bad token the earlier entries already
        // hold this line's values.
        for (int i = 0; i < 5; ++i) {
            if (!parseWhole(tokens[i], codes[i])) {
                err << "line " << lineNumber_ << ": \"" << tokens[i] << "\" is not a card code\n";
                failed_ = true;
                return false;
            }
        }
        return true;
    }
    // End of input leaves failed_ unchanged.
    return false;
}

}  // namespace probe
