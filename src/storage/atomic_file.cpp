#include "storage/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// Closes a descriptor at the end of a scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int close()
    {
        int result = 0;
        if (fd_ >= 0)
            result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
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

void syncFolder(const fs::path& folder)
{
    // The rename itself is only durable once the folder is; a folder that
    // cannot be synced still holds the new name.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
}

fs::path folderOf(const fs::path& path)
{
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

SystemCalls::SystemCalls()
    : write([](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }),
      fsync([](int fd) { return ::fsync(fd); }),
      rename([](const char* from, const char* to) { return ::rename(from, to); }),
      link([](const char* from, const char* to) { return ::link(from, to); })
{
}

WholeFile readWholeFile(const fs::path& path, std::size_t maxBytes)
{
    WholeFile result;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) {
        result.error = lastError();
        result.state = (errno == ENOENT || errno == ENOTDIR) ? FileState::Missing : FileState::Unreadable;
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        result.error = lastError();
        result.state = FileState::Unreadable;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = std::make_error_code(std::errc::is_a_directory);
        if (!S_ISDIR(info.st_mode))
            result.error = std::make_error_code(std::errc::invalid_argument);
        result.state = FileState::Unreadable;
        return result;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.error = std::make_error_code(std::errc::file_too_large);
        result.state = FileState::Unreadable;
        return result;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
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

fs::path writeTarget(const fs::path& path)
{
    fs::path target = path;
    std::error_code error;
    for (int hop = 0; hop < 16 && fs::is_symlink(target, error); ++hop) {
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : folderOf(target) / next;
    }
    return target;
}

std::error_code writeFileAtomically(const fs::path& path, std::string_view content, const SystemCalls& calls)
{
    const fs::path target = writeTarget(path);
    const fs::path folder = folderOf(target);

    mode_t mode = 0644;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return std::make_error_code(S_ISDIR(old.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
        // Keep the old permissions, but never lock the program out of its own file.
        mode = (old.st_mode & 07777) | 0600;
    }

    // Built piece by piece: GCC 12 sees a false overlap in "." + string&&.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-XXXXXX";
    std::string temporary = (folder / name).string();
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid())
        return lastError();

    std::error_code error;
    if (::fchmod(file.get(), mode) != 0)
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
        ::unlink(temporary.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

std::error_code keepBackupCopy(const fs::path& path, fs::path& kept, const SystemCalls& calls)
{
    const fs::path target = writeTarget(path);
    const fs::path folder = folderOf(target);
    const std::string name = target.filename().string();

    for (int n = 1; n <= 99; ++n) {
        const fs::path candidate = folder / (name + ".bak" + (n == 1 ? std::string() : std::to_string(n)));
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) == 0)
            continue;
        if (calls.link(target.c_str(), candidate.c_str()) == 0) {
            syncFolder(folder);
            kept = candidate;
            return {};
        }
        if (errno == EEXIST)
            continue;
        // No second link on this file system: copy the bytes instead.
        const WholeFile old = readWholeFile(target, static_cast<std::size_t>(-1));
        if (old.state != FileState::Read)
            return old.error ? old.error : std::make_error_code(std::errc::io_error);
        if (std::error_code error = writeFileAtomically(candidate, old.text, calls))
            return error;
        kept = candidate;
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

}  // namespace storage
