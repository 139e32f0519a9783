#include "rules/hand_names.h"

#include "rules_test_support.h"
#include "support/fake_platform.h"
#include "support/named_pipe.h"

#include "rules/game_catalogue.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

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
