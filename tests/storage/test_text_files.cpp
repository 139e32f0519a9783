#include "support/storage_fixture.h"

#include "play/settings.h"
#include "storage/atomic_file.h"
#include "storage/data_lines.h"
#include "storage/numbers.h"
#include "storage/program_file_store.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_test {
namespace {

namespace fs = std::filesystem;
using storage::FileLines;

std::vector<std::string> dataLines(const std::string& text, std::size_t room = 100)
{
    return storage::splitDataLines(text, room).data;
}

TEST(DataLines, CommentsEmptyLinesAndTheEndLine)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(dataLines("// head\na\n//\nb\n//end\n"), (Lines{"a", "b"}));
    EXPECT_EQ(dataLines("/a\n //b\n/\n"), (Lines{"/a", " //b", "/"}));
    EXPECT_EQ(dataLines("a\n//end\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(dataLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(dataLines("a\n//end\n"), (Lines{"a"}));
    EXPECT_EQ(dataLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(dataLines("a\rb\n"), (Lines{"a\rb"}));
    EXPECT_EQ(dataLines(""), (Lines{}));
    EXPECT_EQ(dataLines("\n"), (Lines{""}));

    const FileLines limited = storage::splitDataLines("1\n2\n//c\n3\n4\n", 2);
    EXPECT_EQ(limited.data, (Lines{"1", "2"}));
    EXPECT_EQ(limited.beyondRoom, 2u);
    EXPECT_EQ(limited.line(2), "2");
    EXPECT_EQ(limited.line(3), "");
    EXPECT_EQ(limited.line(0), "");

    EXPECT_EQ(storage::fileText({"a", "", "b"}), "a\n\nb\n//end\n");
    EXPECT_EQ(storage::splitFields("5,,3"), (Lines{"5", "", "3"}));
    EXPECT_EQ(storage::splitFields(""), (Lines{""}));
}

TEST(Numbers, ReadingAndWriting)
{
    EXPECT_EQ(storage::numericValue("12abc"), 12.0);
    EXPECT_EQ(storage::numericValue("  -2.5x"), -2.5);
    EXPECT_EQ(storage::numericValue("1e3"), 1000.0);
    EXPECT_EQ(storage::numericValue("3e"), 3.0);
    EXPECT_EQ(storage::numericValue("abc"), 0.0);
    EXPECT_EQ(storage::numericValue("nan"), 0.0);
    EXPECT_EQ(storage::numericValue("inf"), 0.0);
    EXPECT_EQ(storage::numericValue("1e999"), HUGE_VAL);
    EXPECT_EQ(storage::numericValue("-1e999"), -HUGE_VAL);
    EXPECT_EQ(storage::numericValue("1e-999"), 0.0);
    EXPECT_EQ(storage::numericValue(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(storage::numericValue("0." + std::string(400, '0') + "1"), 0.0);

    EXPECT_EQ(storage::parseNumber(" 2.5 "), 2.5);
    EXPECT_EQ(storage::parseNumber("+4"), 4.0);
    EXPECT_EQ(storage::parseNumber(".5"), 0.5);
    EXPECT_EQ(storage::parseNumber("5."), 5.0);
    for (const char* bad : {"", " ", "2,5", "1e999", "nan", "inf", "-inf", "12abc", "1 2", "--1", "0x10", "."})
        EXPECT_FALSE(storage::parseNumber(bad)) << bad;

    EXPECT_EQ(storage::parseWholeNumber(" -30 "), -30);
    EXPECT_EQ(storage::parseWholeNumber("9223372036854775807"), 9223372036854775807LL);
    for (const char* bad : {"", "1.0", "1e3", "9223372036854775808", "99999999999999999999", "x1", "-"})
        EXPECT_FALSE(storage::parseWholeNumber(bad)) << bad;

    EXPECT_EQ(storage::formatNumber(1000000.0), "1000000");
    EXPECT_EQ(storage::formatNumber(2.5), "2.5");
    EXPECT_EQ(storage::formatNumber(0.1), "0.1");
    EXPECT_EQ(storage::formatNumber(-0.0), "0");
    EXPECT_EQ(storage::formatNumber(NAN), "0");
    EXPECT_EQ(storage::formatNumber(1e20), "100000000000000000000");
    for (double value : {1.0 / 3.0, 2.0 / 3.0, 1234.5678, 1e-7, 999999.999999})
        EXPECT_EQ(storage::parseNumber(storage::formatNumber(value)), value) << value;

    EXPECT_EQ(storage::toInt32(-2.9), -2);
    EXPECT_EQ(storage::toInt32(1e20), 2147483647);
    EXPECT_EQ(storage::toInt32(-1e20), -2147483647 - 1);
    EXPECT_EQ(storage::toInt32(NAN), 0);
}

// Only the named file, and no temporary file left over.
std::vector<std::string> folderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using TextFileTest = StorageTest;

TEST_F(TextFileTest, AFailedWriteKeepsTheOldFileAndSaysSoOncePerFile)
{
    struct Failure {
        const char* what;
        std::function<void(storage::SystemCalls&)> inject;
    };
    const Failure failures[] = {
        {"disk full after a few bytes",
         [](storage::SystemCalls& c) {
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
        {"rename refused",
         [](storage::SystemCalls& c) {
             c.rename = [](const char*, const char*) {
                 errno = EACCES;
                 return -1;
             };
         }},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        writeFile("Records", "old,1\n//end\n");
        writeFile("Pref1", "old\n");
        platform.messages.messages.clear();
        storage::SystemCalls calls;
        f.inject(calls);
        storage::ProgramFileStore store(calls);

        EXPECT_FALSE(store.write("Records", {"new,2", "x"}));
        EXPECT_FALSE(store.write("Records", {"new,3"}));
        EXPECT_FALSE(store.write("Pref1", {"1"}));
        EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File.", "Don't write Record File."}));
        EXPECT_EQ(readFile("Records"), "old,1\n//end\n");
        EXPECT_EQ(readFile("Pref1"), "old\n");
        EXPECT_EQ(folderNames(platform.dir.path()), (std::vector<std::string>{"Pref1", "Records"}));

        // Once the disk has room again, writing works, without a message.
        store.setSystemCalls(storage::SystemCalls());
        EXPECT_TRUE(store.write("Records", {"new,4"}));
        EXPECT_EQ(readFile("Records"), "new,4\n//end\n");
        EXPECT_EQ(messages().size(), 2u);
    }
}

TEST_F(TextFileTest, AFailedWriteThroughTheProgramLeavesMemoryAsItIs)
{
    writeFile("Pref1", "old\n");
    storage::SystemCalls calls;
    calls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    files.store().setSystemCalls(calls);
    Module1::settings().N_MaxBet = 77;
    files.Write_Preferences();
    files.Write_Preferences();
    EXPECT_EQ(Module1::settings().N_MaxBet, 77);
    EXPECT_EQ(readFile("Pref1"), "old\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
}

TEST_F(TextFileTest, AReadOnlyFolder)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root may write into any folder";
    writeFile("Resume", "old\n");
    ::chmod(platform.dir.path().c_str(), 0555);
    files.Write_Resume();
    ::chmod(platform.dir.path().c_str(), 0755);
    EXPECT_EQ(readFile("Resume"), "old\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
}

TEST_F(TextFileTest, AMissingFolderIsAFailedWrite)
{
    platform.dataFolder = platform::DataFolder(platform.dir.path() / "gone", platform.dir.path());
    files.Write_Records();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
}

TEST_F(TextFileTest, ALinkedFileStaysALink)
{
    fs::create_directories(platform.dir.path() / "kept");
    writeFile("kept/records.txt", "old,1\n");
    fs::create_symlink("kept/records.txt", file("Records"));
    storage::ProgramFileStore store;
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
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(TextFileTest, KeptCopiesAreNumberedAndNeverReplaced)
{
    writeFile("DefaultPay", "first damaged\n");
    writeFile("DefaultPay.bak", "kept from before\n");
    storage::ProgramFileStore store;
    store.keepBeforeRewrite("DefaultPay");
    ASSERT_TRUE(store.write("DefaultPay", {"1,20"}));
    EXPECT_EQ(readFile("DefaultPay.bak"), "kept from before\n");
    EXPECT_EQ(readFile("DefaultPay.bak2"), "first damaged\n");
    EXPECT_EQ(store.keptCopy("DefaultPay"), file("DefaultPay.bak2"));

    // Only the first rewrite of the session keeps a copy.
    ASSERT_TRUE(store.write("DefaultPay", {"2,20"}));
    EXPECT_FALSE(exists("DefaultPay.bak3"));
}

TEST_F(TextFileTest, WithoutLinksTheCopyIsMadeByReading)
{
    writeFile("Records", "hand,edited\n");
    storage::SystemCalls calls;
    calls.link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };
    storage::ProgramFileStore store(calls);
    store.keepBeforeRewrite("Records");
    ASSERT_TRUE(store.write("Records", {"1,x"}));
    EXPECT_EQ(readFile("Records.bak"), "hand,edited\n");
    EXPECT_EQ(readFile("Records"), "1,x\n//end\n");
}

TEST_F(TextFileTest, NoCopyNoWrite)
{
    // When the copy cannot be made, the damaged file is not replaced.
    writeFile("Records", "hand,edited\n");
    storage::SystemCalls calls;
    calls.link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };
    calls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    storage::ProgramFileStore store(calls);
    store.keepBeforeRewrite("Records");
    EXPECT_FALSE(store.write("Records", {"1,x"}));
    EXPECT_EQ(readFile("Records"), "hand,edited\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Don't write Record File."}));
}

TEST_F(TextFileTest, ANameThatIsNoFileIsNeverReplaced)
{
    ::mkfifo(file("Resume").c_str(), 0600);
    storage::ProgramFileStore store;
    const FileLines lines = store.read("Resume", 20);  // does not wait for a writer
    EXPECT_EQ(lines.state, storage::FileState::Unreadable);
    EXPECT_FALSE(store.write("Resume", {"1"}));
    EXPECT_TRUE(fs::is_fifo(file("Resume")));
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"\"Resume\" is not a file. Its settings are not read, and it is not replaced.",
                                        "Don't write Record File."}));
}

// A writer killed at any moment leaves the file whole, old or new.
TEST(AtomicWrite, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    testing_support::TempDir dir;
    const fs::path path = dir.path() / "Resume";
    std::string a, b;
    for (int i = 0; i < 20000; ++i) {
        a += "line " + std::to_string(i) + " of the first version\n";
        b += "line " + std::to_string(i) + " of version two\n";
    }
    ASSERT_FALSE(storage::writeFileAtomically(path, a));

    std::mt19937 random(20240307);
    int whole = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                storage::writeFileAtomically(path, i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const storage::WholeFile now = storage::readWholeFile(path, 100u << 20);
        ASSERT_EQ(now.state, storage::FileState::Read);
        EXPECT_TRUE(now.text == a || now.text == b) << "round " << round << ": " << now.text.size() << " bytes";
        whole += now.text == a || now.text == b;
    }
    EXPECT_EQ(whole, 40);
}

}  // namespace
}  // namespace storage_test
