/*
 * Parses engine_probe's arguments and hands them to eval, holds or cycle. Every argument error
 * prints the reason and the usage line and gives exit status 2.
 */
#include "probe/probe_command.h"

#include "engine/engine_state.h"
#include "probe/cycle_probe.h"
#include "probe/eval_probe.h"
#include "probe/hand_lines.h"
#include "probe/holds_probe.h"

#include <string>
#include <string_view>

namespace probe {

namespace {

// Always returns 2, so each caller can return its result directly as the exit status.
int usage(std::ostream& err, std::string_view problem)
{
    err << "engine_probe: " << problem << "\n"
        << "usage: engine_probe eval KIND | holds KIND | cycle KIND [--threads N]\n";
    return 2;
}

// Far more threads than any machine here has cores only cost memory.
constexpr int kMaxThreads = 256;

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    // argv[0] is the program name, so a command and a kind need argc of at least 3.
    if (argc < 3)
        return usage(err, "expected a command and a game kind");
    const std::string_view command = argv[1];
    int kind = 0;
    // parseWhole allows a plus sign, but the kind is refused with one: "+5" fails here, while
    // "--threads +4" is accepted below.
    if (!parseWhole(argv[2], kind) || std::string_view(argv[2]).starts_with('+'))
        return usage(err, "the game kind must be a whole number");

    // cycle is handled before the count check below because only it takes two more arguments;
    // "cycle 1 --threads" (argc 4) fails its count test.
    if (command == "cycle") {
        int threads = 1;
        if (argc == 5 && std::string_view(argv[3]) == "--threads") {
            if (!parseWhole(argv[4], threads) || threads < 1 || threads > kMaxThreads)
                return usage(err, "the thread count must be a whole number from 1 to 256");
        } else if (argc != 3) {
            return usage(err, "cycle takes a game kind and optionally --threads N");
        }
        return cycle(kind, threads, out, err);
    }
    // eval and holds take exactly the command and the kind.
    if (argc != 3)
        return usage(err, "expected a command and a game kind");
    if (command == "eval")
        return eval(kind, in, out, err);
    if (command == "holds") {
        // The engine lives only for this command's run; holds installs the game's model into it.
        Module_Count::Engine e;
        return holds(e, kind, in, out, err);
    }
    // The kind is parsed before the command is matched, so a bad kind is reported ahead of an
    // unknown command.
    return usage(err, "unknown command \"" + std::string(command) + "\"");
}

}  // namespace probe
