#pragma once

// The engine probe's commands. Each reads its input, writes its answer and
// returns the exit status: 0, or 2 after a message on `err` for bad input.

#include <istream>
#include <ostream>

// eval KIND: per line of five card codes, "CODE ROW PAY".
int probeEval(int kind, std::istream& in, std::ostream& out, std::ostream& err);
// holds KIND: per line of five card codes, the 32 holds and the best two.
int probeHolds(int kind, std::istream& in, std::ostream& out, std::ostream& err);
// cycle KIND: the exact return of optimal play over every deal.
int probeCycle(int kind, std::ostream& out, std::ostream& err);
