#pragma once

// Menu items print by their names in test messages and failures.

#include "play/menu_item.h"

#include <ostream>

namespace play {

inline std::ostream& operator<<(std::ostream& out, MenuItem item) { return out << menuItemName(item); }

}  // namespace play
