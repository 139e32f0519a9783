/*
 * Resets the module values the storage code reads and writes, sets each file test up with the
 * fixture's ProgramFiles installed as play's files port, and builds the exact messages the tests
 * expect for damaged files. runDamagedFiles drives every damaged-file case through a folder of its
 * own. It places the file, reads it with one ProgramFiles, checks the messages and state, and
 * writes. Then it reads and writes again with a second ProgramFiles, standing for the next start.
 * cannotOpen swaps the store's open call so that one file fails with EACCES even for root.
 * resetStoredState runs on construction, on destruction and before each read, so no test sees
 * another's values.
 */
#include "support/storage_fixture.h"

#include "engine/hand_analysis.h"
#include "play/animation_options.h"
#include "play/double/double_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "storage/data_lines.h"
#include "storage/default_rho.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace storage_test {

namespace fs = std::filesystem;

void resetStoredState()
{
    // The settings are value-initialised first, and then only the fields a fresh start sets
    // differently are put back; the font list has six entries, empty at positions 0, 4 and 5.
    Module1::Settings& settings = Module1::settings();
    settings = {};
    settings.DrawTextFont = {"", "Gill Sans", "Verdana", "Palatino", "", ""};
    settings.F_DrawTextItalic = true;
    settings.SoundPlay = false;
    settings.F_Pause_beforeDraw = false;
    Module1::table() = {};
    Module_Animation::options() = {false, false, false};
    Module_StatStrategy::modes() = {false, false, false, false, false};
    Module_DoubleDown::doubleDown() = {};
    Module1::defaultPays() = {};
    Module_Records::records() = {};
    // Only gamekind is set on the rules. Set_Games runs last, after the table and the pays are
    // cleared, so nothing cleared above undoes what it installs for game 1.
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
}

StorageTest::StorageTest()
{
    // The static lambda runs COUNT_INITIALIZE once per test program, in the first fixture
    // constructed; every later fixture skips it.
    static const bool engineReady = [] {
        Module_Count::COUNT_INITIALIZE(play::tableEngine());
        return true;
    }();
    (void)engineReady;
    // Play's files port points at this fixture's ProgramFiles, so play code run by a test reaches
    // the same files the test inspects.
    play::ports::ports().files = &files;
    resetStoredState();
    // Messages and log lines are cleared after the reset, so a test starts with none, whatever
    // came before.
    platform.messages.messages.clear();
    ports.log.clear();
}

// Resetting again on the way out leaves fresh values for whatever test runs next.
StorageTest::~StorageTest() { resetStoredState(); }

// Every helper below resolves NAME through this, in the writable data folder.
fs::path StorageTest::file(const std::string& name) const { return platform.dataFolder.writableFile(name); }

void StorageTest::writeFile(const std::string& name, const std::string& bytes) const
{
    // Binary mode and truncation make the file hold exactly these bytes, NULs and carriage returns
    // included.
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string StorageTest::readFile(const std::string& name) const
{
    std::ifstream in(file(name), std::ios::binary);
    // A missing file gives an empty string, since the stream fails and the iterators meet at once.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StorageTest::exists(const std::string& name) const { return fs::exists(file(name)); }

std::string reported(const std::string& name, const std::vector<std::string>& found)
{
    std::string text;
    for (const std::string& line : found)
        text += line + "\n";
    // Each found line ends with a newline, and one more newline separates them from the closing
    // sentence. Example: name "a" with {"x"} gives "x\n\n\"a\" is kept as \"a.bak\", ..."; with no
    // lines found the text starts with "\n".
    return text + "\n\"" + name + "\" is kept as \"" + name
           + ".bak\", and the values now in use are saved in its place.";
}

std::string notOpened(const std::string& name)
{
    return "The file \"" + name + "\" could not be opened (Permission denied). It is kept as \"" + name
           + ".bak\", and the values now in use are saved in its place.";
}

std::string tooLarge(const std::string& name)
{
    return "The file \"" + name
           + "\" is too large to be one of the program's files, so it was not read. It is kept as \"" + name
           + ".bak\", and the values now in use are saved in its place.";
}

std::string aFolder(const std::string& name)
{
    return "\"" + name
           + "\" is not a file but a folder, so it was not read. It is left as it is, and nothing can be saved as \""
           + name + "\" until it is moved away.";
}

std::string replaced(const std::string& name, const std::string& what)
{
    return "\"" + name + "\" is not a file but " + what
           + ", so it was not read. It is replaced by a file that holds the values now in use.";
}

void cannotOpen(storage::ProgramFiles& files, const fs::path& path)
{
    ::chmod(path.c_str(), 0200);
    // Root reads whatever the permissions say: this file is refused to
    // everyone, the way a file the program may not read is.
    struct stat file {};
    ::stat(path.c_str(), &file);
    // Mode 0200 alone does not stop root, so open is wrapped as well. The file is matched by the
    // device and inode taken just above, so any spelling of its path is refused, while every other
    // file opens through ::open as usual.
    storage::SystemCalls calls;
    calls.open = [device = file.st_dev, inode = file.st_ino](const char* name, int flags) {
        struct stat info {};
        if (::stat(name, &info) == 0 && info.st_dev == device && info.st_ino == inode) {
            errno = EACCES;
            return -1;
        }
        return ::open(name, flags);
    };
    files.store().setSystemCalls(calls);
}

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The copies kept of NAME in the folder.
int keptCopies(const fs::path& folder, const std::string& name)
{
    int n = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().rfind(name + ".bak", 0) == 0;
    return n;
}

}  // namespace

int runDamagedFiles(StorageTest& test, const std::string& name, const std::vector<DamagedFile>& cases,
                    const std::function<void(storage::ProgramFiles&)>& read,
                    const std::function<void(storage::ProgramFiles&)>& write)
{
    int run = 0;
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(name + ": " + c.what);
        // A new folder per case keeps copies and files from earlier cases out of the counts.
        const fs::path folder = test.platform.useNewFolder();
        const fs::path path = folder / name;
        storage::ProgramFiles files;
        switch (c.shape) {
        // The folder gets a child, so it is not empty; a write that removed or replaced it would
        // fail the check that "inside" is still there.
        case Shape::Folder: fs::create_directories(path / "inside"); break;
        case Shape::Pipe: ::mkfifo(path.c_str(), 0600); break;
        // The relative target is the link's own name, so it resolves to itself: a loop.
        case Shape::LinkLoop: fs::create_symlink(name, path); break;
        case Shape::LinkNowhere: fs::create_symlink("gone/" + name, path); break;
        case Shape::Bytes:
        case Shape::NotReadable: std::ofstream(path, std::ios::binary) << c.bytes; break;
        }
        // cannotOpen must follow the file's creation, because it stats the file for its device and
        // inode.
        if (c.shape == Shape::NotReadable)
            cannotOpen(files, path);

        // The state is reset just before the read, so the case's check sees only what the read
        // left.
        resetStoredState();
        test.ports.window.checks.clear();
        test.platform.messages.messages.clear();
        read(files);
        EXPECT_EQ(test.platform.messages.messages, c.messages);
        if (c.check)
            c.check();

        test.platform.messages.messages.clear();
        write(files);
        if (c.shape == Shape::Folder) {
            EXPECT_TRUE(fs::is_directory(path / "inside"));
            EXPECT_EQ(test.platform.messages.messages, std::vector<std::string>{storage::kWriteFailedMessage});
        } else if (c.shape == Shape::Pipe || c.shape == Shape::LinkLoop || c.shape == Shape::LinkNowhere) {
            EXPECT_TRUE(test.platform.messages.messages.empty());
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_EQ(keptCopies(folder, name), 0) << "nothing to keep, no link to make";
            EXPECT_FALSE(fs::exists(folder / "gone")) << "no folder made where the link led";
        } else {
            EXPECT_TRUE(test.platform.messages.messages.empty());
            // The limit of 1000000 is large enough that no test file is cut short, so all data
            // lines are compared.
            const storage::FileLines before = storage::splitDataLines(c.bytes, 1000000);
            const storage::FileLines after = storage::splitDataLines(contents(path), 1000000);
            std::string kept;
            if (fs::exists(folder / (name + ".bak"))) {
                ::chmod((folder / (name + ".bak")).c_str(), 0600);
                kept = contents(folder / (name + ".bak"));
            }
            // Either form of keeping passes: the old bytes whole in NAME.bak, or the same data
            // lines in the new file.
            EXPECT_TRUE(kept == c.bytes || before.data == after.data) << "neither kept nor written back whole";
        }

        // The next start says nothing more, and keeps no further copy.
        const int copies = keptCopies(folder, name);
        resetStoredState();
        test.platform.messages.messages.clear();
        // The second ProgramFiles has no replaced system calls, as at a real next start.
        storage::ProgramFiles next;
        read(next);
        // A folder is still in the way, so it is reported exactly as before.
        if (c.shape == Shape::Folder)
            EXPECT_EQ(test.platform.messages.messages, c.messages);
        else
            EXPECT_TRUE(test.platform.messages.messages.empty()) << "the next start";
        write(next);
        EXPECT_EQ(keptCopies(folder, name), copies);
        ++run;
    }
    return run;
}

}  // namespace storage_test
