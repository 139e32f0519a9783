// engine_probe cycle: the whole-game return, the same on several threads.

#include "probe/probe_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Runs "engine_probe cycle 1 --threads N" through probe::run with no input and keeps only the
// first output line, which carries the return; a nonzero status fails the test and shows the error
// stream.
std::string returnLine(const char* threads)
{
    const char* args[] = {"engine_probe", "cycle", "1", "--threads", threads};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(probe::run(5, args, in, out, err), 0) << err.str();
    const std::string text = out.str();
    // With no newline in the output, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\n'));
}

TEST(CycleProbe, JacksOrBetterReturnsItsFigureOnOneThreadAndOnMany)
{
    // The figure must match to all eight printed decimals whatever the thread count, so splitting
    // the work may not change the sum.
    EXPECT_EQ(returnLine("1"), "return 0.99543904");
    EXPECT_EQ(returnLine("3"), "return 0.99543904");
}

}  // namespace
