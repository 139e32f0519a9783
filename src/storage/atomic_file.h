#pragma once

// Whole files in and out without ever leaving half of one behind. A write
// goes to a temporary file in the same folder, is flushed to the disk and
// then renamed over the old file, so that at any moment, a crash or a kill
// included, the name holds either the old content or the new one. A failed
// write leaves the old file as it was.
//
// The temporary file of NAME is ".NAME.tmp-XXXXXX" (six letters or
// digits). The writer holds a lock on it while it lives, so that a
// temporary left by a writer that was killed can be told from one that is
// being written and removed at the next start.

#include "storage/data_lines.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#include <vector>

namespace storage {

// Every system call the reader and the writer make, so that tests can make
// each one fail as it does on a sound system (a file the program may not
// read, a full disk, a folder that refuses new files, a rename or a link,
// a close that reports a lost write). The defaults are the real calls.
struct SystemCalls {
    // What stands at a name: through its links (stat(2)), the name itself
    // (lstat(2)), and an open file (fstat(2)).
    std::function<int(const char* path, struct stat* info)> stat;
    std::function<int(const char* path, struct stat* info)> lstat;
    std::function<int(int fd, struct stat* info)> fstat;
    // Where a symbolic link points (readlink(2)).
    std::function<ssize_t(const char* path, char* buffer, std::size_t size)> readlink;
    std::function<int(const char* path, int flags)> open;
    std::function<ssize_t(int fd, void* buffer, std::size_t size)> read;
    // Creates and opens the temporary file named by the pattern, whose
    // last six characters are "XXXXXX" (mkostemp(3)).
    std::function<int(char* pattern)> createTemporary;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd, int operation)> flock;
    std::function<int(int fd)> dup;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(const char* path)> unlink;

    SystemCalls();
};

// Whether anything at all stands at `path`: a file, a folder, a link,
// one that leads nowhere included.
bool nameTaken(const std::filesystem::path& path, const SystemCalls& calls = SystemCalls());

struct WholeFile {
    FileState state = FileState::Missing;
    std::string text;
    std::error_code error;  // why it is unreadable
    bool opened = false;    // it was opened, and then could not be read
    // For NotAFile: what stands there instead ("a folder", "a named pipe",
    // "a loop of symbolic links", ...).
    std::string instead;
};

// Reads a regular file whole. A name that leads nowhere is Missing, but a
// link whose end no write can reach (see writeTarget) is NotAFile, as is
// anything else that is not a regular file; a file that cannot be opened
// or read, or is larger than maxBytes, is Unreadable.
WholeFile readWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                        const SystemCalls& calls = SystemCalls());

// The file a write to `path` replaces: where its chain of symbolic links
// ends, so that a link kept elsewhere stays a link. `path` itself when the
// chain never ends (a loop), or ends where nothing can be written (in a
// folder that does not exist): a write then replaces the link, and never
// makes a folder at the link's end.
std::filesystem::path writeTarget(const std::filesystem::path& path, const SystemCalls& calls = SystemCalls());

// What a write may replace. A folder is never replaced.
enum class Replacing {
    FilesOnly,      // a regular file, or nothing
    AnythingFound,  // also a named pipe, a socket, a device, a loop of links
};

// Replaces the file at `path` with `content` as described above. The new
// file keeps the old one's permissions. Returns the failure, or an empty
// error on success.
std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                    const SystemCalls& calls = SystemCalls(),
                                    Replacing replacing = Replacing::FilesOnly);

// How many copies of a file are kept: NAME.bak, the newest, then NAME.bak2
// up to NAME.bak5, the oldest. A sixth copy drops the oldest.
inline constexpr int kKeptCopies = 5;

struct KeptCopy {
    std::filesystem::path path;  // always NAME.bak
    // The file itself was moved there: it could be neither linked nor read,
    // so nothing is left under its name.
    bool moved = false;
};

// Keeps the file at `path` as NAME.bak beside it, byte for byte, after
// moving the copies kept before one place down (NAME.bak to NAME.bak2, ...).
// A second link to the file where the file system allows, else a copy of
// its bytes; a file that can be neither linked nor read is moved. When
// NAME.bak holds these very bytes already (a start kept the file and then
// could not replace it), that copy serves and nothing moves down, so the
// older, different copies stay. An error when no copy could be kept.
std::error_code keepBackupCopy(const std::filesystem::path& path, KeptCopy& kept,
                               const SystemCalls& calls = SystemCalls());

// The name of the n-th kept copy of `path` (1 = NAME.bak).
std::filesystem::path keptCopyName(const std::filesystem::path& path, int n);

// Removes the temporary files of the named files in `folder` that no
// living writer holds: those a killed writer left behind. Touches no other
// name. Returns how many it removed.
int removeStaleTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names,
                           const SystemCalls& calls = SystemCalls());

}  // namespace storage
