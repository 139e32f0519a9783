// The reader of the files the program only reads: a regular file is read,
// whatever else stands at the name is named and never read, and a named
// pipe is never waited on.

#include "platform/regular_file.h"
#include "support/fake_platform.h"
#include "support/named_pipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <istream>
#include <iterator>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::RegularFile;

// A Unix socket bound at `name`: the socket is closed at once, its name
// stays. A socket's name holds at most 107 bytes.
void bindSocket(const fs::path& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(name.native().size(), sizeof address.sun_path) << name << " is too long for a socket";
    name.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

TEST(RegularFile, OnlyARegularFileIsOpenAndEverythingElseIsNamed)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> make;  // what stands at "file"
        RegularFile::State state;
        const char* instead;
        const char* pipe;  // the named pipe among it, if any
    };
    const Case cases[] = {
        {"a file", [](const fs::path& f) { std::ofstream(f / "file") << "Nothing,NW\n"; }, RegularFile::State::Open, "",
         nullptr},
        {"a link to a file",
         [](const fs::path& f) {
             std::ofstream(f / "target") << "Nothing,NW\n";
             fs::create_symlink("target", f / "file");
         },
         RegularFile::State::Open, "", nullptr},
        {"nothing", [](const fs::path&) {}, RegularFile::State::Missing, "", nullptr},
        {"a link into nowhere", [](const fs::path& f) { fs::create_symlink("gone", f / "file"); },
         RegularFile::State::Missing, "", nullptr},
        {"a folder", [](const fs::path& f) { fs::create_directory(f / "file"); }, RegularFile::State::NotAFile,
         "a folder", nullptr},
        {"a loop of links", [](const fs::path& f) { fs::create_symlink("file", f / "file"); },
         RegularFile::State::NotAFile, "a loop of symbolic links", nullptr},
        {"a named pipe", [](const fs::path& f) { ::mkfifo((f / "file").c_str(), 0600); }, RegularFile::State::NotAFile,
         "a named pipe", "file"},
        {"a link to a named pipe",
         [](const fs::path& f) {
             ::mkfifo((f / "pipe").c_str(), 0600);
             fs::create_symlink("pipe", f / "file");
         },
         RegularFile::State::NotAFile, "a named pipe", "pipe"},
        // A socket cannot be opened at all; its name still tells what it is.
        {"a socket", [](const fs::path& f) { bindSocket(f / "file"); }, RegularFile::State::NotAFile, "a socket",
         nullptr},
        {"a link to a socket",
         [](const fs::path& f) {
             bindSocket(f / "socket");
             fs::create_symlink("socket", f / "file");
         },
         RegularFile::State::NotAFile, "a socket", nullptr},
    };
    testing_support::TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir.path() / std::to_string(n++);
        fs::create_directory(folder);
        c.make(folder);
        std::string text;
        const auto read = [&] {
            const RegularFile file(folder / "file");
            EXPECT_EQ(file.state(), c.state);
            EXPECT_EQ(file.instead(), c.instead);
            platform::RegularFileBuffer bytes(file);
            std::istream in(&bytes);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        if (c.pipe)
            EXPECT_TRUE(testing_support::returnsWithoutWaitingOn(folder / c.pipe, read));
        else
            read();
        EXPECT_EQ(text, c.state == RegularFile::State::Open ? "Nothing,NW\n" : "");
    }
}

// A read is made again when a signal cut it short, goes on after a short
// read, and stops at the end of the file; a failed read fails the whole.
TEST(ReadUntilFull, MakesInterruptedAndShortReadsGoodAndStopsAtTheEnd)
{
    struct Case {
        const char* what;
        std::vector<int> calls;  // bytes each call gives; -1 interrupted, -2 failed
        long long result;
        std::string bytes;
    };
    const std::string source = "abcdefgh";
    const Case cases[] = {
        {"one read", {8}, 8, "abcdefgh"},
        {"short reads", {3, 2, 3}, 8, "abcdefgh"},
        {"interrupted, then read", {-1, 5, -1, 3}, 8, "abcdefgh"},
        {"the file ends first", {4, 0}, 4, "abcd"},
        {"a read fails", {4, -2}, -1, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string buffer(source.size(), '.');
        std::size_t call = 0;
        const long long result =
            platform::readUntilFull(buffer.data(), buffer.size(), [&](char* into, std::size_t count, std::size_t got) {
                const int give = c.calls.at(call++);
                if (give < 0) {
                    errno = give == -1 ? EINTR : EIO;
                    return -1L;
                }
                const std::size_t n = std::min(count, static_cast<std::size_t>(give));
                source.copy(into, n, got);
                return static_cast<long>(n);
            });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(buffer.substr(0, c.bytes.size()), c.bytes);
        EXPECT_EQ(call, c.calls.size()) << "calls made";
    }
}

}  // namespace
