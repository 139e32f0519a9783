#pragma once

// The one reader and the one writer of the program's text files. Files go
// by bare name ("Pref1", "Records", "Resume", "DefaultPay") in the
// program's writable data folder. The store remembers, per file and for
// the whole session, what must not be repeated or lost:
//   - a failed write is reported once ("Don't write Record File."), and the
//     old file stays whole;
//   - a file that could not be read, or whose reader had to replace some of
//     it, is reported in one message, kept as NAME.bak and at once replaced
//     by the values in use, so that the next start is quiet;
//   - a file that reads well but holds more than its writer writes (comment
//     lines, lines past the reader's room) is kept as NAME.bak before it is
//     first rewritten, so nothing a person saved is ever lost.

#include "storage/atomic_file.h"
#include "storage/data_lines.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace storage {

inline constexpr const char* kWriteFailedMessage = "Don't write Record File.";

// The background picture the player applied, kept beside the text files.
inline constexpr const char* kCurrentBackFile = "CurrentBack";

// Every file the program writes in its data folder.
inline constexpr std::array<const char*, 5> kProgramFileNames{"Pref1", "Records", "Resume", "DefaultPay",
                                                              kCurrentBackFile};

class ProgramFileStore {
public:
    // No real program file comes near this; anything larger is not one.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    explicit ProgramFileStore(SystemCalls calls = SystemCalls()) : calls_(std::move(calls)) {}

    // Once at start, before any file is read. Removes what writers that
    // were killed left behind. When the program's own folder cannot be
    // written, the program's files that lie beside it and that the data
    // folder does not have yet are brought over, so that the player's
    // settings and game go on. Returns what to tell the player about that
    // (where the files are saved from now on), or nothing.
    std::string beginSession();

    // Reads NAME's data lines, keeping at most `room`. Says nothing: what
    // could not be read is reported by `settle`.
    FileLines read(const std::string& name, std::size_t room);

    // After NAME has been read (`lines`) and its values put in use: when
    // the file could not be read, or its reader had to replace values
    // (`found`, the reader's own messages), keeps the file as NAME.bak,
    // writes `now` in its place and says all of it in one message. A file
    // that could not be read is reported once per session.
    void settle(const std::string& name, const FileLines& lines, const std::vector<std::string>& found,
                const std::vector<std::string>& now);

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
        // What the last read found in place of a readable file, and why.
        FileState state = FileState::Missing;
        std::string problem;
        bool folder = false;
        std::filesystem::path kept;
    };

    enum class Outcome {
        Written,      // kept first where needed, then written
        KeepFailed,   // no copy could be kept: nothing written
        WriteFailed,  // kept (if needed), but the new file could not be written
    };
    Outcome keepAndWrite(const std::string& name, Memo& memo, const std::vector<std::string>& lines);
    // Keeps and replaces a file that was found damaged; says what became of it.
    std::string mend(const std::string& name, Memo& memo, FileState state, const std::vector<std::string>& now);
    void writeFailed(Memo& memo);

    std::map<std::string, Memo> memo_;
    SystemCalls calls_;
};

}  // namespace storage
