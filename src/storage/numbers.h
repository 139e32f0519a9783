#pragma once

// Numbers in the program's text files and in the dialogs' fields: the
// lenient reading that hand-edited settings get, the strict reading that
// pays and limits get, and the one way every number is written back.

#include <optional>
#include <string>
#include <string_view>

namespace storage {

// The leading number of a text, as far as it goes: blanks, a sign, digits,
// a fraction and an exponent. Text without a leading number reads as 0; a
// number too large for a double reads as an infinity of its sign. The
// locale plays no part: the point is always ".".
double numericValue(std::string_view text);

// The number the whole text spells (blanks around it allowed), or nothing
// when the text is anything else or the value is not finite.
std::optional<double> parseNumber(std::string_view text);

// The whole number the text spells (blanks around it allowed, a sign, no
// fraction, no exponent), or nothing. Values beyond the range of long long
// are nothing too.
std::optional<long long> parseWholeNumber(std::string_view text);

// A double as the files and fields show it: whole values without decimals
// (1000000, never 1e+06), others with the digits the value needs and no
// more. -0 prints as 0; a value that is not finite prints as 0.
std::string formatNumber(double value);

}  // namespace storage
