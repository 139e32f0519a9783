#pragma once

// Game statuses by name in test messages: "Dealt (2)" rather than the bytes
// of an enumeration GoogleTest cannot print.

#include "play/game_status.h"

#include <array>
#include <ostream>

namespace Module1::game_status {

inline std::ostream& operator<<(std::ostream& os, Code status)
{
    static constexpr std::array<const char*, 5> kNames{"Ready", "Wagered", "Dealt", "WinPending", "DoublePick"};
    const int n = statusNumber(status);
    if (n >= 0 && n < static_cast<int>(kNames.size()))
        os << kNames[n] << ' ';
    return os << '(' << n << ')';
}

}  // namespace Module1::game_status

namespace testing_support {

// Every status, in their order.
inline constexpr std::array<Module1::GameStatusCode, 5> kAllStatuses{
    Module1::game_status::Ready, Module1::game_status::Wagered, Module1::game_status::Dealt,
    Module1::game_status::WinPending, Module1::game_status::DoublePick};

}  // namespace testing_support
