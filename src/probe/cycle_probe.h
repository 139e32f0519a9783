#pragma once

#include <ostream>

namespace probe {

// cycle KIND: the exact return of optimal play over every deal of a game
// without wild cards, with its factory pay table, worked out by `threads`
// threads; prints "return R" (8 decimals), then "time T s". Returns 0, or 2
// after a message on `err` for a kind it does not cover.
int cycle(int kind, int threads, std::ostream& out, std::ostream& err);

}  // namespace probe
