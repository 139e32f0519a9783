#pragma once

// The input of the probe's eval and holds commands: lines of five card codes
// (whole numbers, an optional plus sign), blank lines skipped.

#include <array>
#include <istream>
#include <ostream>
#include <string>

namespace probe {

class HandLines {
public:
    explicit HandLines(std::istream& in) : in_(in) {}

    // Reads the next hand. False at the end of the input, or after a
    // message on `err` for a line that is not five whole numbers (failed()
    // tells the two apart).
    bool next(std::array<int, 5>& codes, std::ostream& err);
    bool failed() const { return failed_; }
    // The number of the line read last, from 1.
    int lineNumber() const { return lineNumber_; }

private:
    std::istream& in_;
    int lineNumber_ = 0;
    bool failed_ = false;
};

// A whole number in `token`, with an optional plus sign and nothing else.
bool parseWhole(const std::string& token, int& value);

}  // namespace probe
