/*
 * Opens a path read-only without blocking, then sorts it by fstat on the opened descriptor into
 * Open, Missing, NotAFile or Unreadable, keeping the descriptor only for a regular file. readAt
 * reads with pread at absolute offsets, so no file position is shared. RegularFileBuffer feeds a
 * streambuf from it in 8 KiB chunks, keeping its own offset. The message helpers build the
 * player's text for the NotAFile case.
 */
#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

const char* whatStandsThere(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "something other than a file";
}

std::string notAFile(const std::string& instead) { return "is not a file but " + instead + ", so it was not read"; }

std::string notAFileMessage(const std::string& name, const std::string& instead)
{
    return "\"" + name + "\" " + notAFile(instead) + ".";
}

RegularFile::RegularFile(const std::filesystem::path& path)
{
    const auto failed = [this](int number) {
        error_ = std::error_code(number, std::generic_category());
        // A cycle of symbolic links is reported as something else standing at the name, not as a
        // missing or unreadable file.
        if (number == ELOOP) {
            state_ = State::NotAFile;
            instead_ = kLinkLoop;
        } else {
            // ENOENT and ENOTDIR both mean nothing at the name, for example a path "a/b" where "a"
            // is a file.
            state_ = number == ENOENT || number == ENOTDIR ? State::Missing : State::Unreadable;
        }
    };
    const auto somethingElse = [this](mode_t mode) {
        state_ = State::NotAFile;
        instead_ = whatStandsThere(mode);
        error_ = std::make_error_code(S_ISDIR(mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    };

    // Opened without waiting, whatever stands there; then what was opened,
    // not what the name showed a moment before, decides.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (fd_ < 0) {
        const int number = errno;
        // A socket cannot be opened at all: it is still no file.
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            somethingElse(info.st_mode);
        else
            failed(number);
        return;
    }
    if (::fstat(fd_, &info) != 0) {
        failed(errno);
        // The descriptor did open, so the file cannot be missing or a link loop: Unreadable
        // overrides whatever failed() chose.
        state_ = State::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        somethingElse(info.st_mode);
    } else {
        state_ = State::Open;
        size_ = static_cast<std::uint64_t>(info.st_size);
        return;
    }
    ::close(fd_);
    fd_ = -1;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

long long RegularFile::readAt(std::uint64_t offset, char* buffer, std::size_t size) const
{
    if (fd_ < 0)
        return -1;
    return readUntilFull(buffer, size, [this, offset](char* into, std::size_t count, std::size_t got) {
        return ::pread(fd_, into, count, static_cast<off_t>(offset + got));
    });
}

int RegularFile::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

RegularFileBuffer::int_type RegularFileBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const long long got = file_.readAt(next_, buffer_, sizeof buffer_);
    // A failed read and the end of the file both end the stream.
    if (got <= 0)
        return traits_type::eof();
    next_ += static_cast<std::uint64_t>(got);
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(*gptr());
}

}  // namespace platform
