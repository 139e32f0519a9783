#pragma once

#include <cstdint>

namespace rules {

// A colour as red, green and blue components 0..255. The rules only hand
// colours to the display; they never draw with them.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace rules
