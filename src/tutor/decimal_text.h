#pragma once

// How the tutor writes numbers.

#include <string>

namespace tutor {

// The plain decimal text of a value: whole numbers without decimals, others
// with up to seven significant digits and no trailing zeros, never in
// exponent form ("98.5", "0.2340426", "0.000005606482", "1417563"). A
// value that is not a number or infinite, which a figure with nothing to
// divide by would give, is "-".
std::string decimalText(double value);

// decimalText() for a field of `width` characters: a text that would be
// longer is rounded to the decimals that fit ("0.0000001234567" in 12 reads
// "0.0000001235"); a whole part wider than the field is kept whole.
std::string decimalText(double value, std::size_t width);

// A return in the tutor box: three decimals without a leading zero below
// 100 (".457", "1.532", "99.999"), one decimal from 100 up ("800.0"). The
// choice is made on the value before rounding, so 99.9996 reads "100.000".
std::string returnText(double value);

}  // namespace tutor
