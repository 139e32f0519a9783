// engine_probe cycle: the whole-game return, the same on several threads.

#include "probe/probe_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string returnLine(const char* kind, const char* threads)
{
    const char* args[] = {"engine_probe", "cycle", kind, "--threads", threads};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(probe::run(5, args, in, out, err), 0) << err.str();
    const std::string text = out.str();
    return text.substr(0, text.find('\n'));
}

TEST(CycleProbe, JacksOrBetterReturnsItsFigureOnOneThreadAndOnMany)
{
    EXPECT_EQ(returnLine("1", "1"), "return 0.99543904");
    EXPECT_EQ(returnLine("1", "3"), "return 0.99543904");
}

// Joker Wild: every thread's engine counts the joker draws with counters of
// its own.
TEST(CycleProbe, JokerWildReturnsItsFigureOnOneThreadAndOnMany)
{
    EXPECT_EQ(returnLine("8", "1"), "return 0.97337882");
    EXPECT_EQ(returnLine("8", "4"), "return 0.97337882");
}

}  // namespace
