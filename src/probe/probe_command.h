#pragma once

// engine_probe: checks the rules and the analysis engine from outside.
//
//   engine_probe eval KIND                 lines of five card codes -> "CODE ROW PAY"
//   engine_probe holds KIND                lines of five card codes -> the 32 holds
//   engine_probe cycle KIND [--threads N]  exact return of optimal play over every deal
//
// KIND is a game kind; the game's factory pay table is used. Bad input gets
// a message on `err` and exit status 2.

#include <istream>
#include <ostream>

namespace probe {

// Runs the command named by the arguments (argv[1] onwards) and returns the
// exit status.
int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace probe
