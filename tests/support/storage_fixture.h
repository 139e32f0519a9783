#pragma once

// The fixture of the files' tests: a fake platform whose data folder is a
// fresh temporary folder, recording play ports, the program's files
// installed as play's files port, and the module values the files touch
// back to a fresh start.

#include "storage/program_files.h"
#include "support/fake_platform.h"
#include "support/fake_play_ports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace storage_test {

// The module values the files read and write, as a fresh start leaves them
// before the files are read (limits 50 / 500 / 5000, the dark table, fonts
// "Gill Sans" and "Verdana", every option off), game 1 installed.
void resetStoredState();

// Bytes of a picture file's head, with NULs, control bytes and bytes that
// are no UTF-8.
inline const std::string kBinaryGarbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x01\x02\n\x7f\x80\x81\n\0\n", 27);

class StorageTest : public ::testing::Test {
public:
    StorageTest();
    ~StorageTest() override;

    std::filesystem::path file(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;
    std::string readFile(const std::string& name) const;
    bool exists(const std::string& name) const;
    const std::vector<std::string>& messages() const { return platform.messages.messages; }

    testing_support::FakePlatform platform;
    testing_support::FakePlayPorts ports;
    storage::ProgramFiles files;
};

// How a damaged file stands in the data folder.
enum class Shape {
    Bytes,        // a file holding `bytes`
    Folder,       // a folder where the file should be
    NotReadable,  // a file holding `bytes` that the program may not read (root included)
    Pipe,         // a named pipe where the file should be
    LinkLoop,     // a symbolic link that leads back to itself
    LinkNowhere,  // a symbolic link into a folder that does not exist
};

struct DamagedFile {
    const char* what;
    std::string bytes;
    std::vector<std::string> messages;  // what the program says, in order
    std::function<void()> check;        // the state the reader leaves
    Shape shape = Shape::Bytes;
};

// The one message a damaged file gets: what its reader found, a line each,
// and then that the file is kept as NAME.bak and replaced.
std::string reported(const std::string& name, const std::vector<std::string>& found);
// The message of a file that could not be opened, too large to be read, or
// a folder in its place; and of a named pipe or a loop of links, which are
// replaced without a copy.
std::string notOpened(const std::string& name);
std::string tooLarge(const std::string& name);
std::string aFolder(const std::string& name);
std::string replaced(const std::string& name, const std::string& what);

// Makes `files` unable to open the file now at `path` (its permissions
// forbid reading; root is refused too), as a file that may not be read.
void cannotOpen(storage::ProgramFiles& files, const std::filesystem::path& path);

// Runs each case in a folder of its own with fresh files and state: puts
// the file in place, reads it, checks the messages and the state, then
// writes the file and checks that nothing the file held is lost: its data
// lines are all in the new file, or its bytes are kept whole in NAME.bak
// (a folder is left alone and the write is refused with the one
// write-failure message; a pipe or a link that leads nowhere is replaced,
// and no copy is made of it, nor the folder the link names). Last, a second start reads the file again: it is quiet (a
// folder is reported again) and keeps no further copy. Returns the number
// of cases run.
int runDamagedFiles(StorageTest& test, const std::string& name, const std::vector<DamagedFile>& cases,
                    const std::function<void(storage::ProgramFiles&)>& read,
                    const std::function<void(storage::ProgramFiles&)>& write);

}  // namespace storage_test
