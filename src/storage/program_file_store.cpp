#include "storage/program_file_store.h"

#include "platform/services.h"

#include <sys/stat.h>

namespace storage {

FileLines ProgramFileStore::read(const std::string& name, std::size_t room)
{
    const std::filesystem::path path = platform::dataFolder().writableFile(name);
    const WholeFile file = readWholeFile(path, kMaxFileBytes);
    Memo& memo = memo_[name];
    if (file.state == FileState::Read) {
        FileLines lines = splitDataLines(file.text, room);
        if (lines.beyondRoom > 0)
            memo.keepCopy = true;
        return lines;
    }
    FileLines lines;
    lines.state = file.state;
    if (file.state == FileState::Unreadable) {
        memo.keepCopy = true;
        if (!memo.readFailureShown) {
            memo.readFailureShown = true;
            if (file.error == std::errc::is_a_directory || file.error == std::errc::invalid_argument)
                platform::messageBox().show("\"" + name
                                            + "\" is not a file. Its settings are not read, and it is not replaced.");
            else
                platform::messageBox().show("Cannot read the file \"" + name + "\". It is kept as \"" + name
                                            + ".bak\" before it is written again.");
        }
    }
    return lines;
}

void ProgramFileStore::keepBeforeRewrite(const std::string& name) { memo_[name].keepCopy = true; }

bool ProgramFileStore::write(const std::string& name, const std::vector<std::string>& lines)
{
    const std::filesystem::path path = platform::dataFolder().writableFile(name);
    Memo& memo = memo_[name];
    if (memo.keepCopy) {
        struct stat info {};
        if (::stat(writeTarget(path).c_str(), &info) == 0) {
            std::filesystem::path kept;
            if (keepBackupCopy(path, kept, calls_)) {
                writeFailed(memo);
                return false;
            }
            memo.kept = kept;
        }
        memo.keepCopy = false;
    }
    if (writeFileAtomically(path, fileText(lines), calls_)) {
        writeFailed(memo);
        return false;
    }
    return true;
}

std::filesystem::path ProgramFileStore::keptCopy(const std::string& name) const
{
    const auto it = memo_.find(name);
    return it == memo_.end() ? std::filesystem::path() : it->second.kept;
}

void ProgramFileStore::writeFailed(Memo& memo)
{
    if (memo.writeFailureShown)
        return;
    memo.writeFailureShown = true;
    platform::messageBox().show(kWriteFailedMessage);
}

}  // namespace storage
