#include "rules/hand_names.h"

#include "rules_test_support.h"
#include "support/fake_platform.h"
#include "support/named_pipe.h"

#include "platform/regular_file.h"

#include "rules/game_catalogue.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace {

void read(const std::string& text)
{
    std::istringstream in(text);
    rules::readHandNames(in);
}

TEST(HandNames, ReadsNameAndCodePerDataLine)
{
    read("// a comment\nRoyal Flush,RF\n");
    EXPECT_EQ(Module1::rules().HS[0], "Royal Flush");
    EXPECT_EQ(Module1::rules().HSS[0], "RF");
    EXPECT_EQ(Module1::rules().HS[1], "");
}

TEST(HandNames, TheFormatsEdges)
{
    read("Flush,FL,more,text\n"  // 0: the code is the two characters after the first comma
         "Straight,\n"           // 1: no code
         " Two Pair ,2P\n"       // 2: spaces stay
         "// between\n"          // takes no index
         "Three,3\n"             // 3: a code shorter than two
         "No comma at all\n"     // 4: a name without a code
         "\n"                    // 5: an empty line is an empty name
         "Full House,FH\r\n");   // 6: CR LF line end
    EXPECT_EQ(Module1::rules().HS[0], "Flush");
    EXPECT_EQ(Module1::rules().HSS[0], "FL");
    EXPECT_EQ(Module1::rules().HS[1], "Straight");
    EXPECT_EQ(Module1::rules().HSS[1], "");
    EXPECT_EQ(Module1::rules().HS[2], " Two Pair ");
    EXPECT_EQ(Module1::rules().HSS[2], "2P");
    EXPECT_EQ(Module1::rules().HS[3], "Three");
    EXPECT_EQ(Module1::rules().HSS[3], "3");
    EXPECT_EQ(Module1::rules().HS[4], "No comma at all");
    EXPECT_EQ(Module1::rules().HSS[4], "");
    EXPECT_EQ(Module1::rules().HS[5], "");
    EXPECT_EQ(Module1::rules().HS[6], "Full House");
    EXPECT_EQ(Module1::rules().HSS[6], "FH");
}

TEST(HandNames, AByteOrderMarkBeforeTheFileIsSkipped)
{
    // As some editors save a file: the first line is still a comment.
    read("\xEF\xBB\xBF// names\nNothing,NW\n");
    EXPECT_EQ(Module1::rules().HS[0], "Nothing");
    EXPECT_EQ(Module1::rules().HSS[0], "NW");
    read("\xEF\xBB\xBFNothing,NW\n");
    EXPECT_EQ(Module1::rules().HS[0], "Nothing");
}

TEST(HandNames, AnOverlongFileStopsAtTheLastIndex)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "Hand " + std::to_string(i) + ",H" + std::to_string(i % 10) + "\n";
    read(text);
    EXPECT_EQ(Module1::rules().HS[0], "Hand 0");
    EXPECT_EQ(Module1::rules().HS[90], "Hand 90");
    EXPECT_EQ(Module1::rules().HSS[90], "H0");
}

TEST(HandNames, ReadsTheFileFromTheDataFolder)
{
    testing_support::FakePlatform fake;
    std::ofstream(fake.dir.path() / "Hands") << "Nothing,NW\nOne Pair,1P\n";
    Module1::Set_Hands();
    EXPECT_EQ(Module1::rules().HS[1], "One Pair");

    // Without the file the names are empty, also the ones read before.
    std::filesystem::remove(fake.dir.path() / "Hands");
    Module1::Set_Hands();
    EXPECT_EQ(Module1::rules().HS[1], "");

    // A folder where the file should be cannot be read as text.
    std::filesystem::create_directory(fake.dir.path() / "Hands");
    Module1::Set_Hands();
    EXPECT_EQ(Module1::rules().HS[0], "");
}

// Whatever stands in the file's place that is no file reads as an unreadable
// file does: every name empty. A named pipe is never waited on, or the
// start-up would hang there for ever.
TEST(HandNames, SomethingOtherThanAFileGivesNoNamesAndNoWait)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> make;  // what stands at "Hands"
        const char* pipe;                                  // the named pipe among it, if any
    };
    const Case cases[] = {
        {"a named pipe", [](const fs::path& folder) { ::mkfifo((folder / "Hands").c_str(), 0600); }, "Hands"},
        {"a link to a named pipe",
         [](const fs::path& folder) {
             ::mkfifo((folder / "pipe").c_str(), 0600);
             fs::create_symlink("pipe", folder / "Hands");
         },
         "pipe"},
        {"a loop of links", [](const fs::path& folder) { fs::create_symlink("Hands", folder / "Hands"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::FakePlatform fake;
        read("Nothing,NW\nOne Pair,1P\n");
        c.make(fake.dir.path());
        if (c.pipe)
            EXPECT_TRUE(testing_support::returnsWithoutWaitingOn(fake.dir.path() / c.pipe, Module1::Set_Hands));
        else
            Module1::Set_Hands();
        for (std::size_t index = 0; index < Module1::rules().HS.size(); ++index) {
            EXPECT_EQ(Module1::rules().HS[index], "") << index;
            EXPECT_EQ(Module1::rules().HSS[index], "") << index;
        }
    }
}

// The bytes a reader takes from another stream buffer, counted; an endless
// one repeats `pattern` after `head` for ever.
class CountedBytes final : public std::streambuf {
public:
    explicit CountedBytes(std::streambuf& from) : from_(&from) {}
    CountedBytes(std::string head, std::string pattern) : head_(std::move(head)), pattern_(std::move(pattern)) {}
    long long taken = 0;

protected:
    int_type underflow() override
    {
        if (from_)
            return from_->sgetc();
        return traits_type::to_int_type(byteAt(taken));
    }
    int_type uflow() override
    {
        const int_type c = from_ ? from_->sbumpc() : traits_type::to_int_type(byteAt(taken));
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++taken;
        return c;
    }

private:
    char byteAt(long long n) const
    {
        if (n < static_cast<long long>(head_.size()))
            return head_[static_cast<std::size_t>(n)];
        return pattern_[static_cast<std::size_t>(n - static_cast<long long>(head_.size())) % pattern_.size()];
    }
    std::streambuf* from_ = nullptr;
    std::string head_;
    std::string pattern_;
};

bool noNames()
{
    for (std::size_t index = 0; index < Module1::rules().HS.size(); ++index)
        if (!Module1::rules().HS[index].empty() || !Module1::rules().HSS[index].empty())
            return false;
    return true;
}

// The file holds one short line per name. A line or a file beyond what
// that can need is a damaged file, which gives no names, as an unreadable
// one does, and is read no further however long it goes on.
TEST(HandNames, AFileBeyondItsBoundsIsDamagedAndReadNoFurther)
{
    const std::string goodNames = "Nothing,NW\nOne Pair,1P\n";
    struct Case {
        const char* what;
        std::string head;
        std::string pattern;  // repeated for ever
    };
    const Case cases[] = {
        {"one endless line", "", "x"},
        {"good names, then an endless line", goodNames, "Two Pair,2P"},
        {"an endless line of NUL bytes", "", std::string(1, '\0')},
        {"endless comment lines", goodNames, "// a comment\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        read("Nothing,NW\n");
        CountedBytes bytes(c.head, c.pattern);
        std::istream in(&bytes);
        rules::readHandNames(in);
        EXPECT_TRUE(noNames());
        EXPECT_LE(bytes.taken, 64 * 1024 + 1);
    }

    // Up to the bounds a file is read as it always was; a byte over either
    // one damages it. A line's bound leaves out its line break; the file's
    // counts every byte, comments and line breaks included, that is read
    // before the file ends or the last name the reader holds is read.
    constexpr std::size_t kLine = 1024;
    constexpr std::size_t kFile = 64 * 1024;
    // Comment lines, then `names`: `bytes` in all.
    const auto commentsThen = [](const std::string& names, std::size_t bytes) {
        std::string text;
        while (text.size() + names.size() + kLine < bytes)
            text += "// a comment line of the kind a file may hold\n";
        text += "//" + std::string(bytes - text.size() - names.size() - 3, 'c') + "\n";
        return text + names;
    };
    const std::string longName(kLine, 'n');
    const std::string names = longName + "\nOne Pair,1P\n";
    std::string everyName = names;
    for (std::size_t i = 2; i < Module1::rules().HS.size(); ++i)
        everyName += "Hand " + std::to_string(i) + "\n";
    struct Edge {
        const char* what;
        std::string text;
        bool read;  // else damaged
    };
    const Edge edges[] = {
        {"a name of the longest line", names, true},
        {"a name a byte longer", "n" + names, false},
        {"the most bytes", commentsThen(names, kFile), true},
        {"a byte more", commentsThen(names, kFile + 1), false},
        {"the names, then a comment line a byte longer than a line", names + "//" + std::string(kLine - 1, 'c') + "\n",
         false},
        {"every name the reader holds in the most bytes, then more", commentsThen(everyName, kFile) + "x\n", true},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        read(e.text);
        if (e.read) {
            EXPECT_EQ(Module1::rules().HS[0].size(), kLine);
            EXPECT_EQ(Module1::rules().HS[1], "One Pair");
        } else {
            EXPECT_TRUE(noNames());
        }
    }
}

// A file of gigabytes with no line break (a sparse one, so that the test
// needs no disk for it) is not read beyond the bound; one whose names all
// come first is read for its names and no further.
TEST(HandNames, AHugeFileIsReadOnlyAsFarAsTheNamesNeed)
{
    namespace fs = std::filesystem;
    testing_support::FakePlatform fake;
    const fs::path hands = fake.dir.path() / "Hands";
    constexpr std::uintmax_t kHuge = 3ull << 30;

    std::ofstream(hands) << "Nothing,NW\nOne Pair,1P\n";
    fs::resize_file(hands, kHuge);  // then 3 GiB of NUL bytes without a line break
    {
        const platform::RegularFile file(hands);
        ASSERT_EQ(file.size(), kHuge);
        platform::RegularFileBuffer from(file);
        CountedBytes bytes(from);
        std::istream in(&bytes);
        rules::readHandNames(in);
        EXPECT_TRUE(noNames());
        EXPECT_LE(bytes.taken, 64 * 1024 + 1);
    }
    read("Nothing,NW\n");
    Module1::Set_Hands();
    EXPECT_TRUE(noNames());

    // Every name first, 91 lines, then the gigabytes: the names are read.
    {
        std::ofstream out(hands, std::ios::trunc);
        for (int i = 0; i <= 90; ++i)
            out << "Hand " << i << ",H" << i % 10 << "\n";
    }
    fs::resize_file(hands, kHuge);
    {
        const platform::RegularFile file(hands);
        platform::RegularFileBuffer from(file);
        CountedBytes bytes(from);
        std::istream in(&bytes);
        rules::readHandNames(in);
        EXPECT_EQ(Module1::rules().HS[90], "Hand 90");
        EXPECT_LT(bytes.taken, 2 * 1024);
    }
    Module1::Set_Hands();
    EXPECT_EQ(Module1::rules().HS[0], "Hand 0");
    EXPECT_EQ(Module1::rules().HS[90], "Hand 90");
}

// The file shipped beside the program names every row of every game.
TEST(HandNames, ShippedFileNamesEveryPayRow)
{
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    testing_support::FakePlatform fake;
    fake.dataFolder = platform::DataFolder(fake.dir.path(), beside);
    ASSERT_TRUE(std::filesystem::exists(beside / "Hands"));
    Module1::Set_Hands();
    for (const rules::GameRecord& game : rules::kCatalogue)
        for (int r = 1; r <= game.table.rows; ++r) {
            const int index = game.table.row[r].handName;
            EXPECT_FALSE(Module1::rules().HS[index].empty())
                << "kind " << game.kind << " row " << r << " index " << index;
            EXPECT_EQ(Module1::rules().HSS[index].size(), 2u) << index;
        }
    // The double-or-nothing tables use these too.
    for (int index : {4, 5, 6, 7, 8, 9, 10, 13, 28, 33, 34, 35, 39, 48, 59})
        EXPECT_FALSE(Module1::rules().HS[index].empty()) << index;
}

}  // namespace
