#pragma once

#include <istream>
#include <ostream>

namespace probe {

// eval KIND: sets up game kind `kind` with its factory pay table, then reads
// lines of five card codes and prints, per line, "CODE ROW PAY": the
// hand-rank code, the pay-table row and the row's pay per credit. Blank
// lines are skipped. Returns 0, or 2 after a message on `err` for an
// unknown kind or a bad line (not five whole numbers, a code outside the
// game's deck, a repeated code); output stops at the bad line.
int eval(int kind, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace probe
