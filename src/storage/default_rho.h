#pragma once

// The player's default pay tables, read from "DefaultPay" at start. Game
// switching takes the new game's pays from here; the pay-schedule editor
// restores from and stores into it.

#include "storage/default_pay_file.h"

namespace Module1 {

// [game kind 0..50][pay-table row 0..20]
inline storage::DefaultPayTable Default_RHO{};

}  // namespace Module1
