#pragma once

// Whole files in and out without ever leaving half of one behind. A write
// goes to a temporary file in the same folder, is flushed to the disk and
// then renamed over the old file, so that at any moment, a crash or a kill
// included, the name holds either the old content or the new one. A failed
// write leaves the old file as it was.

#include "storage/data_lines.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace storage {

// The system calls a write makes that can fail on a sound system (a full
// disk, a folder that refuses a rename or a link). Tests replace them to
// make each one fail; the defaults are the real calls.
struct SystemCalls {
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* from, const char* to)> link;

    SystemCalls();
};

struct WholeFile {
    FileState state = FileState::Missing;
    std::string text;
    std::error_code error;  // why it is unreadable
};

// Reads a regular file whole. Something that is not a regular file (a
// folder), cannot be opened or read, or is larger than maxBytes is
// Unreadable; a name that leads nowhere is Missing.
WholeFile readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// The file a write to `path` replaces: `path` itself, or where its chain of
// symbolic links ends, so that a link kept elsewhere stays a link.
std::filesystem::path writeTarget(const std::filesystem::path& path);

// Replaces the file at `path` with `content` as described above. The new
// file keeps the old one's permissions. Refuses to replace anything that is
// not a regular file. Returns the failure, or an empty error on success.
std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                    const SystemCalls& calls = SystemCalls());

// Keeps the file at `path` under the first free name of NAME.bak,
// NAME.bak2, NAME.bak3, ... beside it, byte for byte, without reading it
// when the file system allows (a second link to it). `kept` receives the
// name used. An error when no copy could be made.
std::error_code keepBackupCopy(const std::filesystem::path& path, std::filesystem::path& kept,
                               const SystemCalls& calls = SystemCalls());

}  // namespace storage
