#pragma once

// engine_probe holds KIND: reads lines of five card codes and prints, per
// line, the 32 holds as "INDEX MASK EV HIT" (MASK: 1 for a held position,
// positions 1..5 left to right; EV and HIT with 10 decimals) and then
// "best INDEX second INDEX". The game kind selects its factory pay table.
// Returns 0, or 2 after a message on `err` for bad input.

#include <istream>
#include <ostream>

int probeHolds(int kind, std::istream& in, std::ostream& out, std::ostream& err);
