/*
 * Keeps each program file's state on disk, and the messages about it, consistent through a
 * session, with one Memo per file name in memo_. read fills a Memo with what it found: the state,
 * the problem text and whether a copy must be kept. settle then uses that Memo to decide whether
 * to speak and to mend. Both mend and write go through keepAndWrite, which first keeps a backup
 * when the Memo asks for one and then writes the file atomically. beginSession must run first.
 * Throughout, a true result from keepBackupCopy or writeFileAtomically is treated as failure.
 */
#include "storage/program_file_store.h"

#include "platform/regular_file.h"
#include "platform/services.h"

#include <sys/stat.h>

namespace storage {

namespace {

namespace fs = std::filesystem;

// A file beside the program larger than this is not brought over (the
// background picture is read from there instead).
constexpr std::size_t kMaxBroughtBytes = 64 * 1024 * 1024;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Where NAME is read from: the data folder, or, while the data folder does
// not have it, beside the program when the program writes elsewhere.
fs::path sourceOf(const std::string& name, const SystemCalls& calls)
{
    const platform::DataFolder& folder = platform::dataFolder();
    const fs::path own = folder.writableFile(name);
    // Once the data folder has its own copy, that copy wins. The program's folder is looked at
    // only to start a data folder that lacks the file. If neither place has it, the data-folder
    // path is returned, so the read reports the file missing there.
    if (!folder.writesElsewhere() || nameTaken(own, calls))
        return own;
    const fs::path beside = folder.readOnlyFile(name);
    return nameTaken(beside, calls) ? beside : own;
}

}  // namespace

std::string ProgramFileStore::beginSession()
{
    const platform::DataFolder& folder = platform::dataFolder();
    // Only temporaries of the names in kProgramFileNames are considered, since that list is what
    // is passed in.
    removeStaleTemporaries(folder.writableDir(),
                           std::vector<std::string>(kProgramFileNames.begin(), kProgramFileNames.end()), calls_);
    if (!folder.writesElsewhere())
        return {};

    std::string brought;
    for (const char* name : kProgramFileNames) {
        const fs::path own = folder.writableFile(name);
        // A file the data folder already has is never overwritten from beside the program, so each
        // file is brought over at most once.
        if (nameTaken(own, calls_))
            continue;
        const WholeFile beside = readWholeFile(folder.readOnlyFile(name), kMaxBroughtBytes, calls_);
        // A file that is missing beside the program, unreadable or larger than kMaxBroughtBytes is
        // skipped, as is one whose copy failed; only names actually copied are listed.
        if (beside.state != FileState::Read || writeFileAtomically(own, beside.text, calls_))
            continue;
        // Builds a comma list; for example, "Pref1, Records" when those two were copied.
        brought += brought.empty() ? name : std::string(", ") + name;
    }
    if (brought.empty())
        return {};
    return "The program's folder " + quoted(folder.readOnlyDir().string())
           + " cannot be written, so the settings, records and game are saved in "
           + quoted(folder.writableDir().string())
           + " from now on. They start from the files found beside the program (" + brought + ").";
}

FileLines ProgramFileStore::read(const std::string& name, std::size_t room)
{
    const WholeFile file = readWholeFile(sourceOf(name, calls_), kMaxFileBytes, calls_);
    // The findings are reset at each read, but keepCopy, kept and the shown-once flags carry over
    // from earlier reads and writes in the session.
    Memo& memo = memo_[name];
    memo.state = file.state;
    memo.problem.clear();
    memo.folder = false;
    if (file.state == FileState::Read) {
        FileLines lines = splitDataLines(file.text, room);
        // Lines past room would be dropped by the next write, so the file is marked to be kept
        // first.
        if (lines.beyondRoom > 0)
            memo.keepCopy = true;
        return lines;
    }
    FileLines lines;
    lines.state = file.state;
    // An unreadable file is kept before it is replaced. The message tells a size refusal apart
    // from an open or read error.
    if (file.state == FileState::Unreadable) {
        memo.keepCopy = true;
        if (file.error == std::errc::file_too_large)
            memo.problem =
                "The file " + quoted(name) + " is too large to be one of the program's files, so it was not read.";
        else
            memo.problem = "The file " + quoted(name) + " could not be " + (file.opened ? "read" : "opened") + " ("
                           + file.error.message() + ").";
    } else if (file.state == FileState::NotAFile) {
        // Nothing to keep: no settings can be in it.
        memo.folder = file.error == std::errc::is_a_directory;
        memo.problem = platform::notAFileMessage(name, file.instead);
    }
    return lines;
}

void ProgramFileStore::settle(const std::string& name, const FileLines& lines, const std::vector<std::string>& found,
                              const std::vector<std::string>& now)
{
    Memo& memo = memo_[name];
    const bool unread = lines.state == FileState::Unreadable || lines.state == FileState::NotAFile;
    // Nothing is said when the reader found nothing and the file either read well or its failure
    // was already told this session, so a failing file is reported and mended only at its first
    // read.
    if (found.empty() && (!unread || memo.readFailureShown))
        return;
    if (unread)
        memo.readFailureShown = true;

    // What the reader found, a line each; then what was wrong with the file
    // and what became of it.
    std::string text;
    for (const std::string& message : found)
        text += message + "\n";
    if (!found.empty())
        text += "\n";
    if (!memo.problem.empty())
        text += memo.problem + " ";
    text += mend(name, memo, lines.state, now);
    // Trims what the parts above leave at the end, such as the space after the problem sentence
    // when mend returns nothing.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    platform::messageBox().show(text);
}

std::string ProgramFileStore::mend(const std::string& name, Memo& memo, FileState state,
                                   const std::vector<std::string>& now)
{
    // A missing file is not mended here; the values in use reach disk at the next write.
    if (state == FileState::Missing)
        return {};
    // A folder under the name is left alone, since keepAndWrite uses AnythingFound only when
    // memo.folder is false.
    if (memo.folder)
        return "It is left as it is, and nothing can be saved as " + quoted(name) + " until it is moved away.";
    // Something that is not a file holds no settings, so mend does not ask for a copy before
    // replacing it.
    if (state == FileState::NotAFile)
        return keepAndWrite(name, memo, now) == Outcome::Written
                   ? "It is replaced by a file that holds the values now in use."
                   : "It could not be replaced, so the values now in use are not saved.";

    // A damaged or unreadable file is copied before it is overwritten, and any kept path from
    // earlier in the session is forgotten so that the message names only this copy.
    memo.keepCopy = true;
    memo.kept.clear();
    const Outcome outcome = keepAndWrite(name, memo, now);
    // When the problem sentence already named the file, the message goes on with "It"; otherwise
    // the file is named here.
    const std::string it = memo.problem.empty() ? quoted(name) : std::string("It");
    const std::string keptAs = it + " is kept as " + quoted(memo.kept.filename().string());
    switch (outcome) {
    case Outcome::KeepFailed:
        return "No copy of " + (memo.problem.empty() ? quoted(name) : std::string("it"))
               + " could be kept, so it is left as it was.";
    case Outcome::WriteFailed:
        // This message says it; the write at quit need not say it again.
        memo.writeFailureShown = true;
        return memo.kept.empty() ? "The values now in use could not be saved in its place, so it is left as it was."
                                 : keptAs + ", but the values now in use could not be saved in its place.";
    case Outcome::Written: break;
    }
    return memo.kept.empty() ? "The values now in use are saved in its place."
                             : keptAs + ", and the values now in use are saved in its place.";
}

void ProgramFileStore::keepBeforeRewrite(const std::string& name) { memo_[name].keepCopy = true; }

ProgramFileStore::Outcome ProgramFileStore::keepAndWrite(const std::string& name, Memo& memo,
                                                         const std::vector<std::string>& lines)
{
    const fs::path path = platform::dataFolder().writableFile(name);
    KeptCopy kept;
    if (memo.keepCopy) {
        struct stat info {};
        // A copy is taken only of a file that exists at writeTarget's path, so a missing file
        // costs neither a backup nor a KeepFailed.
        if (calls_.stat(writeTarget(path, calls_).c_str(), &info) == 0) {
            if (keepBackupCopy(path, kept, calls_))
                return Outcome::KeepFailed;
            memo.kept = kept.path;
        }
        // Cleared once the copy is made or found unneeded, so later writes in the session do not
        // copy again.
        memo.keepCopy = false;
    }
    const Replacing replacing =
        memo.state == FileState::NotAFile && !memo.folder ? Replacing::AnythingFound : Replacing::FilesOnly;
    if (writeFileAtomically(path, fileText(lines), calls_, replacing)) {
        if (kept.moved) {
            // The file was moved aside to be kept: it goes back under its
            // name, whole, and is kept again before the next write.
            calls_.rename(kept.path.c_str(), writeTarget(path, calls_).c_str());
            memo.kept.clear();
            memo.keepCopy = true;
        }
        return Outcome::WriteFailed;
    }
    // After a successful write the name holds a readable file, so a later call no longer treats it
    // as a non-file.
    memo.state = FileState::Read;
    return Outcome::Written;
}

bool ProgramFileStore::write(const std::string& name, const std::vector<std::string>& lines)
{
    Memo& memo = memo_[name];
    if (keepAndWrite(name, memo, lines) == Outcome::Written)
        return true;
    writeFailed(memo);
    return false;
}

std::filesystem::path ProgramFileStore::keptCopy(const std::string& name) const
{
    const auto it = memo_.find(name);
    // A name that was never read or written has no Memo and yields an empty path.
    return it == memo_.end() ? std::filesystem::path() : it->second.kept;
}

void ProgramFileStore::writeFailed(Memo& memo)
{
    // writeFailureShown is shared with mend, so a write failure already told there is not told
    // again.
    if (memo.writeFailureShown)
        return;
    memo.writeFailureShown = true;
    platform::messageBox().show(kWriteFailedMessage);
}

}  // namespace storage
