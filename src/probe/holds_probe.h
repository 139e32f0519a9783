#pragma once

#include "engine/engine_state.h"

#include <istream>
#include <ostream>

namespace probe {

// holds KIND: sets up game kind `kind` with its factory pay table in the
// engine `e`, then reads lines of five card codes and prints, per line, the
// 32 holds as "INDEX MASK EV HIT" (MASK: 1 for a held position, positions
// 1..5 left to right; EV and HIT with 10 decimals) and then "best INDEX
// second INDEX". Returns 0, or 2 after a message on `err` for a kind without
// hold analysis or a bad line; output stops at the bad line.
int holds(Module_Count::Engine& e, int kind, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace probe
