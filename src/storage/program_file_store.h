#pragma once

// The one reader and the one writer of the program's text files. Files go
// by bare name ("Pref1", "Records", "Resume", "DefaultPay") in the
// program's writable data folder. The store remembers, per file and for
// the whole session, what must not be repeated or lost:
//   - a failed write is reported once ("Don't write Record File."), and the
//     old file stays whole;
//   - a file that exists but could not be read, or whose reader had to
//     drop or repair some of it, is kept as NAME.bak before it is first
//     rewritten, so nothing a person saved is ever lost.

#include "storage/atomic_file.h"
#include "storage/data_lines.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace storage {

inline constexpr const char* kWriteFailedMessage = "Don't write Record File.";

class ProgramFileStore {
public:
    // No real program file comes near this; anything larger is not one.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    explicit ProgramFileStore(SystemCalls calls = SystemCalls()) : calls_(std::move(calls)) {}

    // Reads NAME's data lines, keeping at most `room`. A file that exists
    // but cannot be read gets one message per session and reads as no
    // lines; a missing one reads as no lines without a message.
    FileLines read(const std::string& name, std::size_t room);

    // The reader could not use all of NAME: keep it before the next write.
    void keepBeforeRewrite(const std::string& name);

    // Replaces NAME with the lines and "//end". On failure shows
    // "Don't write Record File." (once per file and session), leaves the
    // old file as it was and returns false.
    bool write(const std::string& name, const std::vector<std::string>& lines);

    // Where NAME's copy went when one was kept this session; empty if none.
    std::filesystem::path keptCopy(const std::string& name) const;

    void setSystemCalls(SystemCalls calls) { calls_ = std::move(calls); }

private:
    struct Memo {
        bool keepCopy = false;
        bool readFailureShown = false;
        bool writeFailureShown = false;
        std::filesystem::path kept;
    };

    void writeFailed(Memo& memo);

    std::map<std::string, Memo> memo_;
    SystemCalls calls_;
};

}  // namespace storage
