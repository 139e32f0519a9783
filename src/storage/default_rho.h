#pragma once

// The player's default pay tables, read from "DefaultPay" at start. Game
// switching takes the new game's pays from here; the pay-schedule editor
// restores from and stores into it. One object holds them for the whole
// run; `Module1::defaultPays() = {}` empties them.

#include "storage/default_pay_file.h"

namespace Module1 {

struct DefaultPays {
    // [game kind 0..50][pay-table row 0..20]
    storage::DefaultPayTable Default_RHO{};
};

// The program's one set of default pays.
// (The object itself; reach it through defaultPays(), which inlines to it.)
extern DefaultPays theDefaultPays;
inline DefaultPays& defaultPays() { return theDefaultPays; }

}  // namespace Module1
