// engine_probe: checks the rules and the analysis engine from outside.
//
//   engine_probe eval KIND    lines of five card codes -> "CODE ROW PAY"
//   engine_probe holds KIND   lines of five card codes -> the 32 holds
//   engine_probe cycle KIND   exact return of optimal play over every deal
//
// KIND is a game kind; the game's factory pay table is used. Bad input gets a
// message on standard error and exit status 2.

#include "probe.h"

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int usage(std::string_view problem)
{
    std::cerr << "engine_probe: " << problem << "\n"
              << "usage: engine_probe eval KIND | holds KIND | cycle KIND\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return usage("expected a command and a game kind");

    const std::string_view command = argv[1];
    const std::string_view kindText = argv[2];
    int kind = 0;
    const auto parsed = std::from_chars(kindText.data(), kindText.data() + kindText.size(), kind);
    if (parsed.ec != std::errc() || parsed.ptr != kindText.data() + kindText.size())
        return usage("the game kind must be a whole number");

    if (command == "eval")
        return probeEval(kind, std::cin, std::cout, std::cerr);
    if (command == "holds")
        return probeHolds(kind, std::cin, std::cout, std::cerr);
    if (command == "cycle")
        return probeCycle(kind, std::cout, std::cerr);
    return usage("unknown command \"" + std::string(command) + "\"");
}
