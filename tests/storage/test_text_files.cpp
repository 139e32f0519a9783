/*
 * Tests the storage layer's text handling: splitting file text into data lines, reading and
 * writing numbers, and writing the program's files through ProgramFileStore and
 * writeFileAtomically. Failures are made by filling a storage::SystemCalls with lambdas that set
 * errno and return -1, and handing it to a store. Crashes are made by forking a child that is
 * killed with SIGKILL or exits in the middle of a rename. Most tests use the StorageTest fixture's
 * folder, its `files` ProgramFiles and `messages()` to check what was written, what was kept as
 * .bak copies and what was reported.
 */
#include "support/storage_fixture.h"

#include "play/records.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "storage/atomic_file.h"
#include "storage/data_lines.h"
#include "storage/default_pay_file.h"
#include "storage/default_rho.h"
#include "storage/numbers.h"
#include "storage/program_file_store.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_test {
namespace {

namespace fs = std::filesystem;
using storage::FileLines;

// Returns only the data lines of splitDataLines. Room defaults to 100, so the short texts below
// never reach the limit.
std::vector<std::string> dataLines(const std::string& text, std::size_t room = 100)
{
    return storage::splitDataLines(text, room).data;
}

TEST(DataLines, CommentsEmptyLinesAndTheEndLine)
{
    using Lines = std::vector<std::string>;
    // A line is a comment only when "//" starts it at the first column. A bare "//" counts too,
    // but a single slash or a leading space keeps the line, as the next case shows.
    EXPECT_EQ(dataLines("// head\na\n//\nb\n//end\n"), (Lines{"a", "b"}));
    EXPECT_EQ(dataLines("/a\n //b\n/\n"), (Lines{"/a", " //b", "/"}));
    // "//end" is dropped like any comment, and reading goes on past it.
    EXPECT_EQ(dataLines("a\n//end\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(dataLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(dataLines("a\n//end\n"), (Lines{"a"}));
    // "\r\n" ends a line like "\n". A lone "\r" stays inside the line, as the next case shows.
    EXPECT_EQ(dataLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(dataLines("a\rb\n"), (Lines{"a\rb"}));
    EXPECT_EQ(dataLines(""), (Lines{}));
    // A byte-order mark, as some editors put before a file, is no text;
    // anywhere else the bytes stay.
    EXPECT_EQ(dataLines("\xEF\xBB\xBF"
                        "250\n//c\n"),
              (Lines{"250"}));
    // The mark is skipped even when a comment line follows it directly.
    EXPECT_EQ(dataLines("\xEF\xBB\xBF//c\n1\n"), (Lines{"1"}));
    // Only a mark at the very start of the text is skipped. One on a later line, or only the first
    // two of its three bytes at the start, stays as text.
    EXPECT_EQ(dataLines("a\n\xEF\xBB\xBF"
                        "b\n"),
              (Lines{"a", "\xEF\xBB\xBF"
                          "b"}));
    EXPECT_EQ(dataLines("\xEF\xBB"
                        "1\n"),
              (Lines{"\xEF\xBB"
                     "1"}));
    // A single newline is one empty line, while empty text has no lines at all.
    EXPECT_EQ(dataLines("\n"), (Lines{""}));

    // With room 2, only the first two data lines are kept. beyondRoom counts the two data lines
    // past the room and not the comment line between them.
    const FileLines limited = storage::splitDataLines("1\n2\n//c\n3\n4\n", 2);
    EXPECT_EQ(limited.data, (Lines{"1", "2"}));
    EXPECT_EQ(limited.beyondRoom, 2u);
    // line() counts from 1. Index 0 and any index past the kept lines give an empty string.
    EXPECT_EQ(limited.line(2), "2");
    EXPECT_EQ(limited.line(3), "");
    EXPECT_EQ(limited.line(0), "");

    // fileText ends every line with "\n" and adds a closing "//end" line.
    EXPECT_EQ(storage::fileText({"a", "", "b"}), "a\n\nb\n//end\n");
    // Empty fields are kept, so empty input is one empty field.
    EXPECT_EQ(storage::splitFields("5,,3"), (Lines{"5", "", "3"}));
    EXPECT_EQ(storage::splitFields(""), (Lines{""}));
}

TEST(Numbers, ReadingAndWriting)
{
    // numericValue reads the longest leading number and ignores what follows, so "12abc" gives 12
    // and text with no number gives 0.
    EXPECT_EQ(storage::numericValue("12abc"), 12.0);
    EXPECT_EQ(storage::numericValue("  -2.5x"), -2.5);
    EXPECT_EQ(storage::numericValue("1e3"), 1000.0);
    // An "e" without exponent digits is not part of the number: "3e" reads as 3.
    EXPECT_EQ(storage::numericValue("3e"), 3.0);
    EXPECT_EQ(storage::numericValue("abc"), 0.0);
    // The words "nan" and "inf" are not taken as numbers and give 0. Overflow gives ±HUGE_VAL and
    // underflow gives 0, even for 400-digit inputs.
    EXPECT_EQ(storage::numericValue("nan"), 0.0);
    EXPECT_EQ(storage::numericValue("inf"), 0.0);
    EXPECT_EQ(storage::numericValue("1e999"), HUGE_VAL);
    EXPECT_EQ(storage::numericValue("-1e999"), -HUGE_VAL);
    EXPECT_EQ(storage::numericValue("1e-999"), 0.0);
    EXPECT_EQ(storage::numericValue(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(storage::numericValue("0." + std::string(400, '0') + "1"), 0.0);

    // parseNumber needs the whole text, apart from surrounding spaces, to be one finite decimal
    // number. Otherwise it gives an empty result, as the list below shows for a comma, hex,
    // overflow and trailing text.
    EXPECT_EQ(storage::parseNumber(" 2.5 "), 2.5);
    EXPECT_EQ(storage::parseNumber("+4"), 4.0);
    EXPECT_EQ(storage::parseNumber(".5"), 0.5);
    EXPECT_EQ(storage::parseNumber("5."), 5.0);
    for (const char* bad : {"", " ", "2,5", "1e999", "nan", "inf", "-inf", "12abc", "1 2", "--1", "0x10", "."})
        EXPECT_FALSE(storage::parseNumber(bad)) << bad;

    EXPECT_EQ(storage::parseWholeNumber(" -30 "), -30);
    // The largest 64-bit value is accepted. One more, 9223372036854775808, is rejected below
    // rather than wrapped.
    EXPECT_EQ(storage::parseWholeNumber("9223372036854775807"), 9223372036854775807LL);
    for (const char* bad : {"", "1.0", "1e3", "9223372036854775808", "99999999999999999999", "x1", "-"})
        EXPECT_FALSE(storage::parseWholeNumber(bad)) << bad;

    // formatNumber never uses an exponent (1e20 is written in full), and writes both -0 and NaN as
    // "0".
    EXPECT_EQ(storage::formatNumber(1000000.0), "1000000");
    EXPECT_EQ(storage::formatNumber(2.5), "2.5");
    EXPECT_EQ(storage::formatNumber(0.1), "0.1");
    EXPECT_EQ(storage::formatNumber(-0.0), "0");
    EXPECT_EQ(storage::formatNumber(NAN), "0");
    EXPECT_EQ(storage::formatNumber(1e20), "100000000000000000000");
    // Exact equality after the round trip means formatNumber writes enough digits to give back the
    // same double.
    for (double value : {1.0 / 3.0, 2.0 / 3.0, 1234.5678, 1e-7, 999999.999999})
        EXPECT_EQ(storage::parseNumber(storage::formatNumber(value)), value) << value;
}

// Only the named file, and no temporary file left over.
std::vector<std::string> folderNames(const fs::path& folder)
{
    // Lists every entry in the folder, sorted, so comparing with a sorted list exposes any
    // leftover temporary.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using TextFileTest = StorageTest;

// Each of the program's text files, saved again by an editor that puts a
// byte-order mark before it, reads as it was written.
TEST_F(TextFileTest, AByteOrderMarkBeforeAProgramFileIsSkipped)
{
    // One entry per program file: how to write it, how to read it, and a check of one value set
    // before the write.
    struct File {
        const char* name;
        std::function<void(storage::ProgramFiles&)> write;
        std::function<void(storage::ProgramFiles&)> read;
        std::function<bool()> firstLineRead;
    };
    const File programFiles[] = {
        {"Pref1", [](storage::ProgramFiles& f) { f.Write_Preferences(); },
         [](storage::ProgramFiles& f) { f.Read_Preferences(); }, [] { return Module1::settings().P_DealSpeed == 3; }},
        {"Records", [](storage::ProgramFiles& f) { f.Write_Records(); },
         [](storage::ProgramFiles& f) { f.Read_Records(); },
         [] { return Module_Records::records().MaxWins_MainorFG[0] == "4000"; }},
        {"Resume", [](storage::ProgramFiles& f) { f.Write_Resume(); },
         [](storage::ProgramFiles& f) { f.Read_Resume(); }, [] { return Module1::table().N_Credits == 250; }},
        {"DefaultPay", [](storage::ProgramFiles& f) { f.Write_DefaultPay(); },
         [](storage::ProgramFiles& f) { f.Read_DefaultPay(); },
         [] { return Module1::defaultPays().Default_RHO[1][1] == 4000.0; }},
    };
    for (const File& f : programFiles) {
        SCOPED_TRACE(f.name);
        // All four files' values are set on each round, because the stored state is reset before
        // each read.
        Module1::settings().P_DealSpeed = 3;
        Module_Records::records().MaxWins_MainorFG = {"4000", "2024/3/5  9:7:3"};
        Module1::table().N_Credits = 250;
        Module1::defaultPays().Default_RHO = storage::factoryDefaultPays();
        Module1::defaultPays().Default_RHO[1][1] = 4000;
        f.write(files);
        // Puts the three-byte mark in front of exactly what the writer produced.
        writeFile(f.name, "\xEF\xBB\xBF" + readFile(f.name));

        // A fresh ProgramFiles reads after the reset, so the check can pass only through what was
        // read from the file.
        resetStoredState();
        storage::ProgramFiles next;
        f.read(next);
        EXPECT_TRUE(f.firstLineRead());
        // No message means the mark was not taken as damage.
        EXPECT_TRUE(messages().empty());
    }
}

// System calls failing as they do on a full disk, in a folder that takes no
// hard links, and on a file that may not be read.
ssize_t diskFull(int, const void*, std::size_t)
{
    errno = ENOSPC;
    return -1;
}

int noHardLinks(const char*, const char*)
{
    errno = EPERM;
    return -1;
}

int notReadable(const char*, int)
{
    errno = EACCES;
    return -1;
}

TEST_F(TextFileTest, AFailedWriteKeepsTheOldFileAndSaysSoOncePerFile)
{
    // Each case swaps one member of SystemCalls for a failing version. The rest stay the real
    // calls.
    struct Failure {
        const char* what;
        std::function<void(storage::SystemCalls&)> inject;
    };
    const Failure failures[] = {
        {"disk full after a few bytes",
         [](storage::SystemCalls& c) {
             // Writes at most 4 bytes of a larger request and fails any request of 4 bytes or
             // fewer. "new,2\nx\n//end\n" is 14 bytes, so three writes of 4 succeed and the last 2
             // bytes fail with ENOSPC.
             c.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
                 if (size > 4)
                     return ::write(fd, data, 4);
                 errno = ENOSPC;
                 return -1;
             };
         }},
        {"disk full at once",
         [](storage::SystemCalls& c) { c.write = [](int, const void*, std::size_t) -> ssize_t { return 0; }; }},
        {"flush fails",
         [](storage::SystemCalls& c) {
             c.fsync = [](int) {
                 errno = EIO;
                 return -1;
             };
         }},
        {"the close reports a lost write",
         [](storage::SystemCalls& c) {
             // The descriptor is closed for real, so nothing leaks, but the close still reports
             // EIO.
             c.close = [](int fd) {
                 ::close(fd);
                 errno = EIO;
                 return -1;
             };
         }},
        {"rename refused",
         [](storage::SystemCalls& c) {
             // Everything is written and flushed, and only the final rename over the name is
             // refused.
             c.rename = [](const char*, const char*) {
                 errno = EACCES;
                 return -1;
             };
         }},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        // Fresh old contents each round, so every case starts from the same files.
        writeFile("Records", "old,1\n//end\n");
        writeFile("Pref1", "old\n");
        platform.messages.messages.clear();
        storage::SystemCalls calls;
        f.inject(calls);
        // The store uses the failing calls from its construction on.
        storage::ProgramFileStore store(calls);

        EXPECT_FALSE(store.write("Records", {"new,2", "x"}));
        EXPECT_FALSE(store.write("Records", {"new,3"}));
        EXPECT_FALSE(store.write("Pref1", {"1"}));
        // Three failed writes give two messages, one for Records and one for Pref1. The second
        // Records failure adds none, and both files share the same text.
        EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File.", "Don't write Record File."}));
        EXPECT_EQ(readFile("Records"), "old,1\n//end\n");
        EXPECT_EQ(readFile("Pref1"), "old\n");
        // No temporary is left behind by any failure mode.
        EXPECT_EQ(folderNames(platform.dir.path()), (std::vector<std::string>{"Pref1", "Records"}));

        // Once the disk has room again, writing works, without a message.
        store.setSystemCalls(storage::SystemCalls());
        // After the real calls are restored the write succeeds, and the message count stays at 2,
        // because success reports nothing.
        EXPECT_TRUE(store.write("Records", {"new,4"}));
        EXPECT_EQ(readFile("Records"), "new,4\n//end\n");
        EXPECT_EQ(messages().size(), 2u);
    }
}

// A failed write through ProgramFiles changes neither the setting in memory nor the file. Two
// failures of the same file give one message.
TEST_F(TextFileTest, AFailedWriteThroughTheProgramLeavesMemoryAsItIs)
{
    writeFile("Pref1", "old\n");
    storage::SystemCalls calls;
    calls.write = diskFull;
    // files.store() is the store behind the fixture's ProgramFiles, so its writes use the failing
    // calls.
    files.store().setSystemCalls(calls);
    Module1::settings().N_MaxBet = 77;
    files.Write_Preferences();
    files.Write_Preferences();
    EXPECT_EQ(Module1::settings().N_MaxBet, 77);
    EXPECT_EQ(readFile("Pref1"), "old\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
}

// New names in a folder whose permissions forbid writing are refused, to
// root as well.
storage::SystemCalls folderPermissionsHold()
{
    // The mode bits of the pattern's parent folder are checked directly, whoever the caller is. A
    // folder with no write bit for anyone refuses the temporary with EACCES, even when the tests
    // run as root, whom the kernel's own checks would let through. Otherwise it creates the
    // temporary as usual with mkostemp and O_CLOEXEC.
    storage::SystemCalls calls;
    calls.createTemporary = [](char* pattern) {
        struct stat folder {};
        if (::stat(fs::path(pattern).parent_path().c_str(), &folder) == 0 && (folder.st_mode & 0222) == 0) {
            errno = EACCES;
            return -1;
        }
        return ::mkostemp(pattern, O_CLOEXEC);
    };
    return calls;
}

TEST_F(TextFileTest, AReadOnlyFolder)
{
    writeFile("Resume", "old\n");
    files.store().setSystemCalls(folderPermissionsHold());
    ::chmod(platform.dir.path().c_str(), 0555);
    // Two writes to the read-only folder give one message. The folder's mode is restored before
    // the checks, so readFile and the listing work.
    files.Write_Resume();
    files.Write_Resume();
    ::chmod(platform.dir.path().c_str(), 0755);
    EXPECT_EQ(readFile("Resume"), "old\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
    EXPECT_EQ(folderNames(platform.dir.path()), (std::vector<std::string>{"Resume"}));
}

TEST_F(TextFileTest, AMissingFolderIsAFailedWrite)
{
    // The data folder points at a subfolder that does not exist, so writing Records fails and
    // reports the usual message.
    platform.dataFolder = platform::DataFolder(platform.dir.path() / "gone", platform.dir.path());
    files.Write_Records();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
}

TEST_F(TextFileTest, ALinkedFileStaysALink)
{
    fs::create_directories(platform.dir.path() / "kept");
    writeFile("kept/records.txt", "old,1\n");
    // Records is a relative symbolic link into "kept".
    fs::create_symlink("kept/records.txt", file("Records"));
    storage::ProgramFileStore store;
    // The write replaces the link's target, not the link itself.
    ASSERT_TRUE(store.write("Records", {"new,2"}));
    EXPECT_TRUE(fs::is_symlink(file("Records")));
    EXPECT_EQ(readFile("kept/records.txt"), "new,2\n//end\n");
}

TEST_F(TextFileTest, PermissionsOfTheOldFileAreKept)
{
    writeFile("Pref1", "old\n");
    ::chmod(file("Pref1").c_str(), 0640);
    storage::ProgramFileStore store;
    ASSERT_TRUE(store.write("Pref1", {"1"}));
    struct stat info {};
    ::stat(file("Pref1").c_str(), &info);
    // The replacement gets the old file's 0640 mode, not the mode a new file would get.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// keepBeforeRewrite makes the store's next write first keep the current file as NAME.bak. The
// older copies move down one place, and only the first kKeptCopies names are touched.
TEST_F(TextFileTest, KeptCopiesAreBoundedTheNewestFirst)
{
    // A folder full of copies from earlier runs, up to NAME.bak99.
    writeFile("DefaultPay.bak", "copy 1\n");
    for (int n = 2; n <= 99; ++n)
        writeFile("DefaultPay.bak" + std::to_string(n), "copy " + std::to_string(n) + "\n");
    writeFile("DefaultPay", "first damaged\n");
    storage::ProgramFileStore store;
    store.keepBeforeRewrite("DefaultPay");
    ASSERT_TRUE(store.write("DefaultPay", {"1,20"}));
    EXPECT_EQ(readFile("DefaultPay"), "1,20\n//end\n");
    EXPECT_EQ(store.keptCopy("DefaultPay"), file("DefaultPay.bak"));
    EXPECT_EQ(readFile("DefaultPay.bak"), "first damaged\n");
    EXPECT_EQ(readFile("DefaultPay.bak2"), "copy 1\n");
    // Before the write, .bak held copy 1 and .bakN held copy N. Each moved down one place, so
    // .bak5 now holds copy 4 and copy 5 fell off the end.
    EXPECT_EQ(readFile("DefaultPay.bak5"), "copy 4\n");  // "copy 5", the oldest kept, has gone
    EXPECT_EQ(readFile("DefaultPay.bak6"), "copy 6\n");  // beyond the kept ones: not ours to move

    // Only the first rewrite of a session keeps a copy.
    ASSERT_TRUE(store.write("DefaultPay", {"2,20"}));
    EXPECT_EQ(readFile("DefaultPay.bak"), "first damaged\n");

    // Damaged again and again, session after session: the live file is
    // written every time, and the five newest copies stay.
    for (int run = 1; run <= 7; ++run) {
        writeFile("DefaultPay", "damaged " + std::to_string(run) + "\n");
        storage::ProgramFileStore next;
        next.keepBeforeRewrite("DefaultPay");
        ASSERT_TRUE(next.write("DefaultPay", {"3,20"}));
        EXPECT_EQ(readFile("DefaultPay"), "3,20\n//end\n");
    }
    // After seven runs, .bakN holds "damaged 8-N": .bak has damaged 7 and .bak5 has damaged 3.
    // Damaged 1 and 2 and "first damaged" were pushed out.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(readFile(n == 1 ? "DefaultPay.bak" : "DefaultPay.bak" + std::to_string(n)),
                  "damaged " + std::to_string(8 - n) + "\n");
    EXPECT_TRUE(messages().empty());
}

// A start that keeps a damaged file and then cannot replace it (a full
// disk, a kill in the middle) leaves the file as it was; the next start
// finds it damaged again. Its bytes are kept already: no second copy of
// them pushes an older, different copy out.
TEST_F(TextFileTest, AStartThatCouldNotRepairAFileKeepsNoSecondCopyOfTheSameBytes)
{
    // Each case is a start that finds Resume damaged and keeps it, but fails to write the repaired
    // file.
    struct Interruption {
        const char* what;
        std::function<void(storage::ProgramFiles&)> start;  // a start that keeps the file but cannot replace it
    };
    const Interruption interruptions[] = {
        {"a full disk",
         [](storage::ProgramFiles& f) {
             // Read_Resume on the damaged file keeps a copy and then tries to rewrite it, and
             // every write fails with ENOSPC.
             storage::SystemCalls calls;
             calls.write = diskFull;
             f.store().setSystemCalls(calls);
             f.Read_Resume();
         }},
        {"a kill in the middle, on a file system that takes no links",
         [](storage::ProgramFiles& f) {
             // Links are refused, so the copy is made by reading. The child exits with 9 just as
             // the repaired file would take the name Resume.
             const pid_t child = ::fork();
             ASSERT_GE(child, 0);
             if (child == 0) {
                 storage::SystemCalls calls;
                 calls.link = noHardLinks;
                 calls.rename = [](const char* from, const char* to) {
                     if (fs::path(to).filename() == "Resume")
                         ::_exit(9);  // killed as the repaired file takes the name
                     return ::rename(from, to);
                 };
                 f.store().setSystemCalls(calls);
                 f.Read_Resume();
                 ::_exit(0);
             }
             int status = 0;
             ::waitpid(child, &status, 0);
             // Exit status 9, not 0, shows the child stopped at that rename rather than finishing.
             ASSERT_TRUE(WIFEXITED(status));
             ASSERT_EQ(WEXITSTATUS(status), 9);
         }},
    };
    // Contents that Read_Resume reports as possibly wrong, as the expected message below shows.
    const std::string damaged = "lots\n1\n201\n201\n";
    for (const Interruption& i : interruptions) {
        SCOPED_TRACE(i.what);
        // A new folder for each case, so copies from the previous case do not count.
        platform.useNewFolder();
        // Four copies of earlier damage, each different.
        writeFile("Resume.bak", "older 1\n");
        // With .bak this makes kKeptCopies - 1 different older copies, so one more copy of each
        // start would soon push them out.
        for (int copy = 2; copy < storage::kKeptCopies; ++copy)
            writeFile("Resume.bak" + std::to_string(copy), "older " + std::to_string(copy) + "\n");
        writeFile("Resume", damaged);

        // Three interrupted starts in a row. The file must still hold the damaged bytes after each
        // one.
        for (int start = 0; start < 3; ++start) {
            storage::ProgramFiles interrupted;
            i.start(interrupted);
            EXPECT_EQ(readFile("Resume"), damaged);
        }
        platform.messages.messages.clear();
        storage::ProgramFiles repaired;
        repaired.Read_Resume();
        // The successful start reports the damage once, through the fixture's reported() wording.
        EXPECT_EQ(messages(), (std::vector<std::string>{reported("Resume", {"Resume file maybe wrong."})}));
        EXPECT_NE(readFile("Resume"), damaged);

        // The damaged bytes are kept once. Every older copy sits just one place lower, so none was
        // pushed out by the three earlier starts.
        EXPECT_EQ(readFile("Resume.bak"), damaged);
        EXPECT_EQ(readFile("Resume.bak2"), "older 1\n") << "pushed down by a copy of the same bytes";
        EXPECT_EQ(readFile("Resume.bak5"), "older 4\n");
    }
}

// A kept copy that is only a symbolic link to the file holds none of its
// bytes: once the file is replaced the link shows the new ones. So it does
// not count as a copy already kept; the damaged bytes are kept in a file of
// their own, and the link moves down with the older copies.
TEST_F(TextFileTest, AKeptCopyThatLinksToTheFileIsNoCopyOfItsBytes)
{
    // Keeping a copy by a second hard link uses the real calls. Keeping it by reading the bytes
    // needs link refused.
    struct Copying {
        const char* how;
        storage::SystemCalls calls;
    };
    storage::SystemCalls withoutLinks;
    withoutLinks.link = noHardLinks;
    const Copying copyings[] = {{"by a second link", storage::SystemCalls()}, {"by reading", withoutLinks}};
    const std::string damaged = "lots\n1\n201\n201\n";
    for (const Copying& c : copyings) {
        SCOPED_TRACE(c.how);
        platform.useNewFolder();
        writeFile("Resume", damaged);
        // Resume.bak is a relative symbolic link to Resume itself.
        fs::create_symlink("Resume", file("Resume.bak"));
        platform.messages.messages.clear();

        storage::ProgramFiles files;
        files.store().setSystemCalls(c.calls);
        files.Read_Resume();
        EXPECT_EQ(messages(), (std::vector<std::string>{reported("Resume", {"Resume file maybe wrong."})}));
        EXPECT_NE(readFile("Resume"), damaged);
        // .bak is now a regular file holding the damaged bytes.
        EXPECT_FALSE(fs::is_symlink(file("Resume.bak")));
        EXPECT_EQ(readFile("Resume.bak"), damaged);
        std::error_code noLink;
        // read_symlink with an error code gives an empty path on failure. So the check passes only
        // if .bak2 is still the link to Resume.
        EXPECT_EQ(fs::read_symlink(file("Resume.bak2"), noLink), "Resume");
    }
}

TEST_F(TextFileTest, WithoutLinksTheCopyIsMadeByReading)
{
    writeFile("Records", "hand,edited\n");
    storage::SystemCalls calls;
    calls.link = noHardLinks;
    // Link is refused, so the copy has to be made by reading the file and writing its bytes out.
    storage::ProgramFileStore store(calls);
    store.keepBeforeRewrite("Records");
    ASSERT_TRUE(store.write("Records", {"1,x"}));
    EXPECT_EQ(readFile("Records.bak"), "hand,edited\n");
    EXPECT_EQ(readFile("Records"), "1,x\n//end\n");
}

// The copy cannot be made by link or by writing, so the write fails before touching the file, with
// one message.
TEST_F(TextFileTest, NoCopyNoWrite)
{
    // When the copy cannot be made, the damaged file is not replaced.
    writeFile("Records", "hand,edited\n");
    storage::SystemCalls calls;
    calls.link = noHardLinks;
    calls.write = diskFull;
    storage::ProgramFileStore store(calls);
    store.keepBeforeRewrite("Records");
    EXPECT_FALSE(store.write("Records", {"1,x"}));
    EXPECT_EQ(readFile("Records"), "hand,edited\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
}

TEST_F(TextFileTest, AFileThatCanBeNeitherLinkedNorReadIsMovedAsideWhole)
{
    // Neither link nor open works, so the whole file is moved to .bak and the new one takes its
    // name.
    writeFile("Records", "hand,edited\n");
    storage::SystemCalls calls;
    calls.link = noHardLinks;
    calls.open = notReadable;
    storage::ProgramFileStore store(calls);
    store.keepBeforeRewrite("Records");
    ASSERT_TRUE(store.write("Records", {"1,x"}));
    EXPECT_EQ(readFile("Records.bak"), "hand,edited\n");
    EXPECT_EQ(readFile("Records"), "1,x\n//end\n");

    // When the new file cannot be written after all, the old one goes back
    // under its name, and is kept again before the next write.
    writeFile("Records", "edited again\n");
    // The same refusals plus a full disk.
    calls.write = diskFull;
    storage::ProgramFileStore full(calls);
    full.keepBeforeRewrite("Records");
    EXPECT_FALSE(full.write("Records", {"2,y"}));
    // After the failed write, the moved-aside file is back under its own name, unchanged.
    EXPECT_EQ(readFile("Records"), "edited again\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
    full.setSystemCalls(storage::SystemCalls());
    // The same store keeps a copy again before its next successful write, because the earlier keep
    // was undone.
    ASSERT_TRUE(full.write("Records", {"3,z"}));
    EXPECT_EQ(readFile("Records.bak"), "edited again\n");
}

TEST_F(TextFileTest, OnlyAFolderIsNeverReplaced)
{
    using storage::Replacing;
    ::mkfifo(file("Resume").c_str(), 0600);
    const storage::WholeFile pipe = storage::readWholeFile(file("Resume"), 100);  // does not wait for a writer
    EXPECT_EQ(pipe.state, storage::FileState::NotAFile);
    EXPECT_EQ(pipe.instead, "a named pipe");
    // The result is true where what was found stays in place, and false where the path now holds
    // the new file (as for the fresh path in AtomicWrite). FilesOnly leaves the pipe;
    // AnythingFound replaces it.
    EXPECT_TRUE(storage::writeFileAtomically(file("Resume"), "1\n", {}, Replacing::FilesOnly));
    EXPECT_TRUE(fs::is_fifo(file("Resume")));
    EXPECT_FALSE(storage::writeFileAtomically(file("Resume"), "1\n", {}, Replacing::AnythingFound));
    EXPECT_EQ(readFile("Resume"), "1\n");

    // A link named Records pointing at itself, so resolving it loops.
    fs::create_symlink("Records", file("Records"));
    EXPECT_EQ(storage::readWholeFile(file("Records"), 100).instead, "a loop of symbolic links");
    // Under AnythingFound the looping link is replaced by a regular file.
    EXPECT_FALSE(storage::writeFileAtomically(file("Records"), "2\n", {}, Replacing::AnythingFound));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file("Records"))));

    fs::create_directories(file("Pref1") / "inside");
    EXPECT_EQ(storage::readWholeFile(file("Pref1"), 100).instead, "a folder");
    // A folder stays even under AnythingFound, and its contents are untouched.
    EXPECT_TRUE(storage::writeFileAtomically(file("Pref1"), "3\n", {}, Replacing::AnythingFound));
    EXPECT_TRUE(fs::is_directory(file("Pref1") / "inside"));
    // None of these cases leaves a temporary.
    EXPECT_EQ(folderNames(platform.dir.path()), (std::vector<std::string>{"Pref1", "Records", "Resume"}));
}

TEST_F(TextFileTest, TheStartClearsAwayTheTemporariesOfKilledWritersOnly)
{
    // The writer's temporaries are named "." + a program file's name + ".tmp-" + six letters or
    // digits. CurrentBack counts as one of the program's files.
    const std::vector<std::string> stale = {".Resume.tmp-abc123", ".Pref1.tmp-XyZ789", ".Records.tmp-000000",
                                            ".DefaultPay.tmp-Qq1Ww2", ".CurrentBack.tmp-zzzzzz"};
    // Five or seven characters, an underscore, a missing leading dot or an unknown file name all
    // fail the pattern. A locked file matches it but belongs to a live writer.
    const std::vector<std::string> others = {
        ".Resume.tmp-abc12",    // not the writer's pattern
        ".Resume.tmp-abc1234",  //
        ".Resume.tmp-ab_123",   //
        "Resume.tmp-abc123",    //
        ".Hands.tmp-abc123",    // not one of the program's files
        ".Resume.tmp-live01",   // a writer is writing it
    };
    for (const std::string& name : stale)
        writeFile(name, "half a file");
    for (const std::string& name : others)
        writeFile(name, "someone's");
    // A link matching the pattern is left alone, and its target is never opened.
    fs::create_symlink("Records", file(".Resume.tmp-link01"));  // never followed
    // An exclusive flock marks a temporary still being written, so the clearing must skip it.
    const int live = ::open(file(".Resume.tmp-live01").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    // Reading the preferences is a start, and it clears the stale temporaries.
    files.Read_Preferences();
    ::close(live);
    // What must remain: every non-matching name, the locked one and the link.
    std::vector<std::string> left = others;
    left.push_back(".Resume.tmp-link01");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(folderNames(platform.dir.path()), left);
    EXPECT_TRUE(messages().empty());
}

// A writer killed at any moment leaves the file whole, old or new.
TEST(AtomicWrite, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    // Two versions of about 20000 lines each, large enough that a kill often lands in the middle
    // of a write.
    testing_support::TempDir dir;
    const fs::path path = dir.path() / "Resume";
    std::string a, b;
    for (int i = 0; i < 20000; ++i) {
        a += "line " + std::to_string(i) + " of the first version\n";
        b += "line " + std::to_string(i) + " of version two\n";
    }
    // Writing to a fresh path places the file, so the result is false.
    ASSERT_FALSE(storage::writeFileAtomically(path, a));

    // A fixed seed makes the kill delays repeat from run to run.
    std::mt19937 random(20240307);
    int whole = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child writes the two versions by turns until it is killed.
            for (int i = 0;; ++i)
                storage::writeFileAtomically(path, i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child must have died by the signal, not exited on its own.
        ASSERT_TRUE(WIFSIGNALED(status));

        // A limit of 100 MiB (100u << 20) is far above the file's size, so the read is never cut
        // short.
        const storage::WholeFile now = storage::readWholeFile(path, 100u << 20);
        ASSERT_EQ(now.state, storage::FileState::Read);
        EXPECT_TRUE(now.text == a || now.text == b) << "round " << round << ": " << now.text.size() << " bytes";
        whole += now.text == a || now.text == b;
    }
    // Every one of the 40 rounds must have left a whole version.
    EXPECT_EQ(whole, 40);
}

// The temporaries of NAME's writer in the folder.
std::vector<std::string> temporariesOf(const fs::path& folder, const std::string& name)
{
    // Keeps the names that begin with ".NAME.tmp-". rfind at position 0 is a prefix test.
    std::vector<std::string> found;
    for (const std::string& file : folderNames(folder))
        if (file.rfind("." + name + ".tmp-", 0) == 0)
            found.push_back(file);
    return found;
}

// Every file the program writes, written through the program's own writer
// by a process killed at a random moment, again and again: the file is
// always whole, the old version or the new one, and the next start clears
// away the temporary the killed writer left.
TEST_F(TextFileTest, AWriterKilledAtAnyMomentLeavesEachProgramFileWhole)
{
    // For each file, set() puts version v into memory and write() writes the file through
    // ProgramFiles.
    struct Writer {
        const char* name;
        std::function<void(int)> set;  // the values of version 0 or 1
        std::function<void(storage::ProgramFiles&)> write;
    };
    const Writer writers[] = {
        {"Records",
         [](int v) {
             Module_Records::records().MaxWins_MainorFG = {std::to_string(4000 + v), "2024/3/5  9:7:3"};
         },
         [](storage::ProgramFiles& f) { f.Write_Records(); }},
        {"Pref1", [](int v) { Module1::settings().N_MaxBet = 100 + v; },
         [](storage::ProgramFiles& f) { f.Write_Preferences(); }},
        {"DefaultPay", [](int v) { Module1::defaultPays().Default_RHO[1][1] = 4000 + v; },
         [](storage::ProgramFiles& f) { f.Write_DefaultPay(); }},
        {"Resume", [](int v) { Module1::table().N_Credits = 250 + v; },
         [](storage::ProgramFiles& f) { f.Write_Resume(); }},
    };
    std::mt19937 random(20240307);
    int temporariesLeft = 0;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        std::string version[2];
        // Each version is written once to capture the exact bytes a finished write leaves.
        for (int v : {0, 1}) {
            w.set(v);
            storage::ProgramFiles once;
            w.write(once);
            version[v] = readFile(w.name);
        }
        // The versions must differ, or the check below could not tell them apart.
        ASSERT_NE(version[0], version[1]);

        for (int round = 0; round < 25; ++round) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // The child writes versions 0 and 1 by turns with one ProgramFiles until it is killed.
            if (child == 0) {
                storage::ProgramFiles writer;
                for (int i = 0;; ++i) {
                    w.set(i % 2);
                    w.write(writer);
                }
            }
            ::usleep(static_cast<useconds_t>(random() % 20000));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));

            const std::string now = readFile(w.name);
            EXPECT_TRUE(now == version[0] || now == version[1]) << "round " << round << ": " << now.size() << " bytes";
            // Counts the temporaries the killed writer left, before the next start clears them.
            temporariesLeft += static_cast<int>(temporariesOf(platform.dir.path(), w.name).size());
            // A new ProgramFiles reading the preferences acts as the next start, and must clear
            // this file's temporaries.
            storage::ProgramFiles next;
            next.Read_Preferences();
            EXPECT_TRUE(temporariesOf(platform.dir.path(), w.name).empty()) << "round " << round;
        }
    }
    EXPECT_TRUE(messages().empty());
    // Four files at 25 rounds each make the 100 kills the line reports.
    std::cout << "[ killed writers ] " << temporariesLeft << " temporaries left by 100 kills, all cleared\n";
}

}  // namespace
}  // namespace storage_test
