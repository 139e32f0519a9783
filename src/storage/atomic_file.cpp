#include "storage/atomic_file.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace storage {

namespace fs = std::filesystem;

namespace {

std::error_code errorOf(int number) { return std::error_code(number, std::generic_category()); }

std::error_code lastError() { return errorOf(errno); }

// Closes a descriptor at the end of a scope.
class Descriptor {
public:
    Descriptor(int fd, const SystemCalls& calls) : fd_(fd), calls_(calls) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int close()
    {
        int result = 0;
        if (fd_ >= 0)
            result = calls_.close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
    const SystemCalls& calls_;
};

std::error_code writeAll(int fd, std::string_view content, const SystemCalls& calls)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (written == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return {};
}

// Reads until the buffer is full or the file ends; the bytes read, or -1.
ssize_t readFull(int fd, char* buffer, std::size_t size, const SystemCalls& calls)
{
    return static_cast<ssize_t>(
        platform::readUntilFull(buffer, size, [fd, &calls](char* into, std::size_t count, std::size_t) {
            return calls.read(fd, into, count);
        }));
}

void syncFolder(const fs::path& folder, const SystemCalls& calls)
{
    // The rename itself is only durable once the folder is; a folder that
    // cannot be synced still holds the new name.
    const Descriptor dir(calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), calls);
    if (dir.valid())
        calls.fsync(dir.get());
}

fs::path folderOf(const fs::path& path)
{
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

bool isFolder(const fs::path& path, const SystemCalls& calls)
{
    struct stat info {};
    return calls.stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isLink(const fs::path& path, const SystemCalls& calls)
{
    struct stat info {};
    return calls.lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

constexpr const char* kLinkIntoNowhere = "a symbolic link into a folder that does not exist";

// As many links as the system itself follows before it calls it a loop.
constexpr int kMostLinks = 40;

// The temporaries of NAME are this and six letters or digits.
std::string temporaryPrefix(const std::string& name) { return "." + name + ".tmp-"; }

bool isTemporaryName(const std::string& file, const std::string& name)
{
    const std::string prefix = temporaryPrefix(name);
    if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Moves the kept copies of `target` one place down, the oldest dropping
// out, so that NAME.bak is free for the newest.
std::error_code makeRoomForACopy(const fs::path& target, const SystemCalls& calls)
{
    for (int n = kKeptCopies - 1; n >= 1; --n) {
        const fs::path from = keptCopyName(target, n);
        if (nameTaken(from, calls))
            calls.rename(from.c_str(), keptCopyName(target, n + 1).c_str());
    }
    const fs::path first = keptCopyName(target, 1);
    struct stat info {};
    if (calls.lstat(first.c_str(), &info) != 0)
        return {};
    // It could not move down (a folder in its place below): the newer copy
    // takes its place, unless it is a folder itself.
    if (S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::file_exists);
    if (calls.unlink(first.c_str()) != 0)
        return lastError();
    return {};
}

// Whether the copy at `kept` holds the bytes of the file at `path`. The
// copy must be a file of its own: a link to the file would show the new
// bytes once the file is replaced.
bool holdsTheSameBytes(const fs::path& kept, const fs::path& path, const SystemCalls& calls)
{
    const Descriptor copy(calls.open(kept.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), calls);
    const Descriptor file(calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), calls);
    struct stat copyInfo {};
    struct stat fileInfo {};
    if (!copy.valid() || !file.valid() || calls.fstat(copy.get(), &copyInfo) != 0
        || calls.fstat(file.get(), &fileInfo) != 0)
        return false;
    if (!S_ISREG(copyInfo.st_mode) || !S_ISREG(fileInfo.st_mode) || copyInfo.st_size != fileInfo.st_size)
        return false;
    if (copyInfo.st_dev == fileInfo.st_dev && copyInfo.st_ino == fileInfo.st_ino)
        return true;
    char a[8192];
    char b[8192];
    for (;;) {
        const ssize_t got = readFull(copy.get(), a, sizeof a, calls);
        if (got < 0 || readFull(file.get(), b, sizeof b, calls) != got)
            return false;
        if (got == 0)
            return true;
        if (std::memcmp(a, b, static_cast<std::size_t>(got)) != 0)
            return false;
    }
}

}  // namespace

SystemCalls::SystemCalls()
    : stat([](const char* path, struct stat* info) { return ::stat(path, info); }),
      lstat([](const char* path, struct stat* info) { return ::lstat(path, info); }),
      fstat([](int fd, struct stat* info) { return ::fstat(fd, info); }),
      readlink([](const char* path, char* buffer, std::size_t size) { return ::readlink(path, buffer, size); }),
      open([](const char* path, int flags) { return ::open(path, flags); }),
      read([](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }),
      createTemporary([](char* pattern) { return ::mkostemp(pattern, O_CLOEXEC); }),
      fchmod([](int fd, mode_t mode) { return ::fchmod(fd, mode); }),
      flock([](int fd, int operation) { return ::flock(fd, operation); }), dup([](int fd) { return ::dup(fd); }),
      write([](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }),
      fsync([](int fd) { return ::fsync(fd); }), close([](int fd) { return ::close(fd); }),
      rename([](const char* from, const char* to) { return ::rename(from, to); }),
      link([](const char* from, const char* to) { return ::link(from, to); }),
      unlink([](const char* path) { return ::unlink(path); })
{
}

bool nameTaken(const fs::path& path, const SystemCalls& calls)
{
    struct stat info {};
    return calls.lstat(path.c_str(), &info) == 0;
}

WholeFile readWholeFile(const fs::path& path, std::size_t maxBytes, const SystemCalls& calls)
{
    WholeFile result;
    struct stat info {};
    if (calls.stat(path.c_str(), &info) != 0) {
        const int number = errno;
        result.error = errorOf(number);
        if (number == ELOOP) {
            result.state = FileState::NotAFile;
            result.instead = platform::kLinkLoop;
        } else if ((number == ENOENT || number == ENOTDIR) && isLink(path, calls) && writeTarget(path, calls) == path) {
            // Nothing can be saved where the link leads: the link is what
            // stands in the file's place.
            result.state = FileState::NotAFile;
            result.instead = kLinkIntoNowhere;
        } else if (number == ENOENT || number == ENOTDIR) {
            result.state = FileState::Missing;
        } else {
            result.state = FileState::Unreadable;
        }
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.state = FileState::NotAFile;
        result.instead = platform::whatStandsThere(info.st_mode);
        result.error =
            std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
        return result;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.error = std::make_error_code(std::errc::file_too_large);
        result.state = FileState::Unreadable;
        return result;
    }
    // Not waiting on a named pipe put there since the look above.
    const Descriptor file(calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), calls);
    if (!file.valid()) {
        result.error = lastError();
        result.state = FileState::Unreadable;
        return result;
    }
    result.opened = true;
    if (calls.fstat(file.get(), &info) != 0) {
        result.error = lastError();
        result.state = FileState::Unreadable;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.state = FileState::NotAFile;
        result.instead = platform::whatStandsThere(info.st_mode);
        result.error = std::make_error_code(std::errc::invalid_argument);
        return result;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = readFull(file.get(), buffer, sizeof buffer, calls);
        if (got < 0) {
            result.error = lastError();
            result.state = FileState::Unreadable;
            return result;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The file may have grown since fstat.
        if (text.size() > maxBytes) {
            result.error = std::make_error_code(std::errc::file_too_large);
            result.state = FileState::Unreadable;
            return result;
        }
    }
    result.state = FileState::Read;
    result.text = std::move(text);
    return result;
}

fs::path writeTarget(const fs::path& path, const SystemCalls& calls)
{
    fs::path target = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        if (!isLink(target, calls)) {
            // The end of the chain. A write there needs its folder, and the
            // writer never makes one.
            return target == path || isFolder(folderOf(target), calls) ? target : path;
        }
        char buffer[PATH_MAX];
        const ssize_t length = calls.readlink(target.c_str(), buffer, sizeof buffer);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
            return path;
        const fs::path next(std::string(buffer, static_cast<std::size_t>(length)));
        target = next.is_absolute() ? next : folderOf(target) / next;
    }
    return path;
}

std::error_code writeFileAtomically(const fs::path& path, std::string_view content, const SystemCalls& calls,
                                    Replacing replacing)
{
    const fs::path target = writeTarget(path, calls);
    const fs::path folder = folderOf(target);

    mode_t mode = 0644;
    struct stat old {};
    if (calls.stat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return std::make_error_code(std::errc::is_a_directory);
        if (S_ISREG(old.st_mode))
            // Keep the old permissions, but never lock the program out of its own file.
            mode = (old.st_mode & 07777) | 0600;
        else if (replacing == Replacing::FilesOnly)
            return std::make_error_code(std::errc::invalid_argument);
    } else if (errno != ENOENT && !(errno == ELOOP && replacing == Replacing::AnythingFound)) {
        return lastError();
    }

    std::string temporary = (folder / (temporaryPrefix(target.filename().string()) + "XXXXXX")).string();
    Descriptor file(calls.createTemporary(temporary.data()), calls);
    if (!file.valid())
        return lastError();
    // The lock tells a living writer's temporary from a dead one's. It
    // belongs to the open file, so the second descriptor holds it until the
    // end of this call, past the close that reports a failed write.
    calls.flock(file.get(), LOCK_EX | LOCK_NB);
    const Descriptor lockHolder(calls.dup(file.get()), calls);

    std::error_code error;
    if (calls.fchmod(file.get(), mode) != 0)
        error = lastError();
    if (!error)
        error = writeAll(file.get(), content, calls);
    if (!error && calls.fsync(file.get()) != 0)
        error = lastError();
    if (file.close() != 0 && !error)
        error = lastError();
    if (!error && calls.rename(temporary.c_str(), target.c_str()) != 0)
        error = lastError();
    if (error) {
        calls.unlink(temporary.c_str());
        return error;
    }
    syncFolder(folder, calls);
    return {};
}

fs::path keptCopyName(const fs::path& path, int n)
{
    return folderOf(path) / (path.filename().string() + ".bak" + (n == 1 ? std::string() : std::to_string(n)));
}

std::error_code keepBackupCopy(const fs::path& path, KeptCopy& kept, const SystemCalls& calls)
{
    const fs::path target = writeTarget(path, calls);
    const fs::path first = keptCopyName(target, 1);
    if (holdsTheSameBytes(first, target, calls)) {
        kept = {first, false};
        return {};
    }
    if (std::error_code error = makeRoomForACopy(target, calls))
        return error;

    if (calls.link(target.c_str(), first.c_str()) == 0) {
        syncFolder(folderOf(target), calls);
        kept = {first, false};
        return {};
    }
    // No second link on this file system: copy the bytes instead.
    const WholeFile old = readWholeFile(target, static_cast<std::size_t>(-1), calls);
    if (old.state == FileState::Read) {
        if (std::error_code error = writeFileAtomically(first, old.text, calls))
            return error;
        kept = {first, false};
        return {};
    }
    if (old.state != FileState::Unreadable)
        return old.error ? old.error : std::make_error_code(std::errc::io_error);
    // Neither linked nor readable: the file itself moves aside, whole.
    if (calls.rename(target.c_str(), first.c_str()) != 0)
        return lastError();
    syncFolder(folderOf(target), calls);
    kept = {first, true};
    return {};
}

int removeStaleTemporaries(const fs::path& folder, const std::vector<std::string>& names, const SystemCalls& calls)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (std::any_of(names.begin(), names.end(),
                        [&file](const std::string& name) { return isTemporaryName(file, name); }))
            found.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& path : found) {
        // Only a regular file, never through a link; and only one that no
        // writer holds.
        const Descriptor file(calls.open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), calls);
        struct stat info {};
        if (!file.valid() || calls.fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (calls.flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (calls.unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace storage
