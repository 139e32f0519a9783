// The probe's command line: which command runs, and the refusals of bad
// arguments, thread counts among them.

#include "probe/probe_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Puts "engine_probe" in front as argv[0], so the cases list only the arguments after it.
Outcome run(std::vector<const char*> args, const std::string& input = "")
{
    args.insert(args.begin(), "engine_probe");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = probe::run(static_cast<int>(args.size()), args.data(), in, out, err);
    return {status, out.str(), err.str()};
}

TEST(ProbeCommand, RunsTheNamedCommand)
{
    // The royal with its ace listed first gives the same "10 1 800" as the eval test's T-J-Q-K-A
    // order, so card order does not change the answer.
    const Outcome eval = run({"eval", "1"}, "1 10 11 12 13\n");
    EXPECT_EQ(eval.status, 0);
    EXPECT_EQ(eval.out, "10 1 800\n");
    const Outcome holds = run({"holds", "1"}, "1 14 27 40 2\n");
    EXPECT_EQ(holds.status, 0) << holds.err;
    EXPECT_NE(holds.out.find("best 31 second 26"), std::string::npos);
}

// Every refusal here has status 2, adds the usage text to its message on err, and prints nothing
// on out. The thread count must be a whole number from 1 to 256, and "+1" is not taken as a game
// kind.
TEST(ProbeCommand, RefusesBadArguments)
{
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    const Case cases[] = {
        {{"eval"}, "expected a command and a game kind"},
        {{"eval", "1", "2"}, "expected a command and a game kind"},
        {{"eval", "x"}, "the game kind must be a whole number"},
        {{"eval", "+1"}, "the game kind must be a whole number"},
        {{"frob", "1"}, "unknown command \"frob\""},
        {{"cycle", "1", "--threads"}, "cycle takes a game kind and optionally --threads N"},
        {{"cycle", "1", "-j", "2"}, "cycle takes a game kind and optionally --threads N"},
        {{"cycle", "1", "--threads", "0"}, "the thread count must be a whole number from 1 to 256"},
        {{"cycle", "1", "--threads", "257"}, "the thread count must be a whole number from 1 to 256"},
        {{"cycle", "1", "--threads", "two"}, "the thread count must be a whole number from 1 to 256"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: engine_probe"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // A game the cycle does not cover is refused before any work.
    const Outcome wild = run({"cycle", "8", "--threads", "4"});
    EXPECT_EQ(wild.status, 2);
    EXPECT_NE(wild.err.find("is not supported"), std::string::npos) << wild.err;
}

}  // namespace
