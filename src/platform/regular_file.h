#pragma once

// Files the program only reads ("Hands", its pictures and sounds), opened so
// that nothing standing at their name can make it wait. An ordinary open of
// a named pipe waits until something writes to it, and at start-up, before
// the event loop runs, that is for ever: not even a termination signal is
// heard. So the file is opened without waiting, and read only when what was
// opened is a regular file: the open file itself is looked at, since a look
// at the name before the open would miss a pipe put there in between.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <streambuf>
#include <string>
#include <sys/types.h>
#include <system_error>

namespace platform {

// Fills `buffer` by calls of `read(into, count, got)`, which reads up to
// `count` bytes into `into` as ::read does (`got`: the bytes read before),
// until `size` bytes are in or the file ends; a call cut short by a signal
// is made again. The bytes read, or -1 when a call fails.
template <class Read>
long long readUntilFull(char* buffer, std::size_t size, Read read)
{
    std::size_t got = 0;
    while (got < size) {
        const auto n = read(buffer + got, size - got, got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(got);
}

// What stands at a name that is not a regular file, as the player would call
// it: "a folder", "a named pipe", "a socket", "a device".
const char* whatStandsThere(mode_t mode);
inline constexpr const char* kLinkLoop = "a loop of symbolic links";

// Why a file was not read when something else stands in its place:
// "is not a file but a named pipe, so it was not read".
std::string notAFile(const std::string& instead);
// The one message for it: "\"Hands\" is not a file but a named pipe, so it
// was not read."
std::string notAFileMessage(const std::string& name, const std::string& instead);

class RegularFile {
public:
    enum class State {
        Open,        // a regular file, open for reading
        Missing,     // nothing at the name, or a link that leads nowhere
        NotAFile,    // a folder, a named pipe, a device, a loop of links ...
        Unreadable,  // a file that cannot be opened
    };

    // Opens the file; never waits on what stands at the name.
    explicit RegularFile(const std::filesystem::path& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }
    // For NotAFile: what stands there instead (see whatStandsThere).
    const std::string& instead() const { return instead_; }
    // Why it is not open, for the other states.
    std::error_code error() const { return error_; }
    // Its size when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads up to `size` bytes from `offset`, fewer only where the file
    // ends; -1 on a failed read or a file that is not open.
    long long readAt(std::uint64_t offset, char* buffer, std::size_t size) const;

    // Hands the open descriptor to a reader that closes it itself; -1 when
    // the file is not open. Nothing is read through this object after.
    int release();

private:
    int fd_ = -1;
    State state_ = State::Missing;
    std::string instead_;
    std::error_code error_;
    std::uint64_t size_ = 0;
};

// The bytes of an open regular file from its start, for a std::istream that
// reads it line by line. A file that is not open reads as no bytes at all.
class RegularFileBuffer final : public std::streambuf {
public:
    explicit RegularFileBuffer(const RegularFile& file) : file_(file) {}

protected:
    int_type underflow() override;

private:
    const RegularFile& file_;
    std::uint64_t next_ = 0;
    char buffer_[8192];
};

}  // namespace platform
