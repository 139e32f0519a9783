#pragma once

// A named pipe where a file the program reads belongs. An open that waits
// on it would hang the test program for ever; so a watch lets such a read
// go after a generous limit (opening the pipe's write end, which ends the
// wait, and closing it, which ends the read) and the test fails instead.

#include <chrono>
#include <filesystem>
#include <functional>

namespace testing_support {

// Runs `read`, which reads where the named pipe at `pipe` stands (or a link
// to it). True when `read` returned by itself; false when it was still
// waiting on the pipe after `limit` and had to be let go.
bool returnsWithoutWaitingOn(const std::filesystem::path& pipe, const std::function<void()>& read,
                             std::chrono::seconds limit = std::chrono::minutes(2));

}  // namespace testing_support
