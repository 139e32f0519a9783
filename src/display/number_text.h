#pragma once

#include <string>

namespace display {

// The text of a pay or an amount as the table shows it: a whole value
// without decimals and never in exponent form (1000000, not 1e+06), other
// values with as many decimals as they need, up to twelve significant
// digits, so that 0.1 x 3 reads 0.3.
std::string payText(double value);

}  // namespace display
