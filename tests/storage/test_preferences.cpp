/*
 * Tests reading and writing Pref1, fourteen setting lines in a fixed order followed by "//end".
 * They cover P_DealSpeed, P_FlipSpeed, P_PayoutSpeed and P_DuringVFPlay, the three bet limits, two
 * fonts, the italic, bold and picture flags, back_color as &hRRGGBB and the menu language. A line
 * out of range is replaced by its fallback and reported by its line number. All reports of one
 * read go into one message for the file, while a missing file gives the fallbacks silently.
 */
#include "support/storage_fixture.h"

#include "platform/services.h"
#include "play/settings.h"
#include "storage/preferences_file.h"

namespace storage_test {
namespace {

using storage::Preferences;

std::string message(int line) { return "Illeagal Preferences but modified. -" + std::to_string(line); }

std::vector<std::string> messagesOf(std::initializer_list<int> lines)
{
    std::vector<std::string> out;
    for (int n : lines)
        out.push_back(message(n));
    return out;
}

// What every repaired line falls back to.
Preferences fallbacks()
{
    // Default-constructed Preferences already hold the fallback of every line but the fonts, which
    // are set here.
    Preferences p;
    p.DrawTextFont1 = "Gill Sans";
    p.DrawTextFont2 = "Verdana";
    return p;
}

Preferences with(std::function<void(Preferences&)> change)
{
    Preferences p = fallbacks();
    change(p);
    return p;
}

std::function<void()> expect(Preferences expected)
{
    return [expected] { EXPECT_EQ(storage::currentPreferences(), expected); };
}

const char* const kGoodFile = "3\n2\n0\n4\n100\n1000\n20000\nDejaVu Sans\nDejaVu Serif\n0\n1\n1\n&hFF8000\n0\n//end\n";

Preferences goodFileSettings()
{
    return {3, 2, 0, 4, 100, 1000, 20000, "DejaVu Sans", "DejaVu Serif", false, true, true, {255, 128, 0}, 0};
}

using PreferencesTest = StorageTest;

TEST_F(PreferencesTest, WrittenSettingsReadBackUnchanged)
{
    // The colour {0, 0xAB, 0x0F} is written as &h00AB0F, two upper-case hex digits per channel,
    // and the limits at their extremes, 1000, 10000000 and 1, read back unchanged.
    const Preferences settings = {1,           0,       3,     3,    1000, 10000000,        1,
                                  "Some Font", "Other", false, true, true, {0, 0xAB, 0x0F}, 1};
    storage::setPreferences(settings);
    files.Write_Preferences();
    EXPECT_EQ(readFile("Pref1"), "1\n0\n3\n3\n1000\n10000000\n1\nSome Font\nOther\n0\n1\n1\n&h00AB0F\n1\n//end\n");

    resetStoredState();
    files.Read_Preferences();
    EXPECT_EQ(storage::currentPreferences(), settings);
    EXPECT_TRUE(messages().empty());
}

TEST_F(PreferencesTest, MissingFileGivesTheBuiltInSettingsSilently)
{
    // The 7 set here does not survive: a missing file resets every setting to its fallback, 50 for
    // N_MaxBet.
    Module1::settings().N_MaxBet = 7;
    files.Read_Preferences();
    EXPECT_EQ(storage::currentPreferences(), fallbacks());
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(exists("Pref1"));  // reading never creates the file
}

TEST_F(PreferencesTest, LinesAreCheckedOneByOne)
{
    struct Case {
        const char* line;
        int n;
        int value;  // the setting afterwards
        bool message;
    };
    const Case cases[] = {
        {"3", 1, 3, false},         {"4", 1, 2, true},  {" 1", 1, 2, true},       {"1.0", 1, 2, true},
        {"", 1, 2, true},           {"2", 2, 2, false}, {"3", 2, 1, true},        {"0", 3, 0, false},
        {"4", 3, 2, true},          {"4", 4, 4, false}, {"7", 4, 2, true},        {"-1", 4, 2, true},
        {"word", 4, 0, false},      {"", 4, 0, false},  {"2.9", 4, 2, false},     {"1000", 5, 1000, false},
        {"1001", 5, 50, true},      {"0", 5, 50, true}, {"12.5", 5, 50, true},    {"10000000", 6, 10000000, false},
        {"10000001", 6, 500, true}, {"1", 7, 1, false}, {"-5000", 7, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + ": \"" + c.line + "\"");
        std::vector<std::string> lines = {"2", "1", "2", "2", "50", "500", "5000"};
        lines[static_cast<std::size_t>(c.n - 1)] = c.line;
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        writeFile("Pref1", text);
        platform.messages.messages.clear();
        storage::ProgramFiles fresh;
        fresh.Read_Preferences();
        const int values[] = {Module1::settings().P_DealSpeed,   Module1::settings().P_FlipSpeed,
                              Module1::settings().P_PayoutSpeed, Module1::settings().P_DuringVFPlay,
                              Module1::settings().N_MaxBet,      Module1::settings().N_RideMax,
                              Module1::settings().N_DoubleMax};
        EXPECT_EQ(values[c.n - 1], c.value);
        EXPECT_EQ(messages(), c.message ? std::vector<std::string>{reported("Pref1", messagesOf({c.n}))}
                                        : std::vector<std::string>{});
    }
}

TEST_F(PreferencesTest, StyleColourAndLanguageLines)
{
    struct Case {
        const char* line10;
        const char* line11;
        const char* line12;
        const char* line13;
        const char* line14;
        bool italic, bold, picture;
        rules::Rgb colour;
        int language;
    };
    // The style lines never report. Italic is off only for "0", bold and the picture are on only
    // for "1", and the language is 0 only for "0". The colour reads each two-digit pair on its
    // own: a bad pair gives 0, a short text fills from red and an empty line gives {51, 51, 51}.
    const Case cases[] = {
        {"", "", "", "", "", true, false, false, {51, 51, 51}, 1},
        {"0", "1", "1", "&hff8000", "0", false, true, true, {255, 128, 0}, 0},
        {"no", "true", "yes", "&h12", "2", true, false, false, {0x12, 0, 0}, 1},
        {"1", "0", "0", "##ABCDEF", "1", true, false, false, {0xAB, 0xCD, 0xEF}, 1},
        {"1", "0", "0", "&hzz10yy", "x", true, false, false, {0, 0x10, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line10) + "|" + c.line11 + "|" + c.line12 + "|" + c.line13 + "|" + c.line14);
        writeFile("Pref1", std::string("2\n1\n2\n2\n50\n500\n5000\n\n\n") + c.line10 + "\n" + c.line11 + "\n" + c.line12
                               + "\n" + c.line13 + "\n" + c.line14 + "\n");
        storage::ProgramFiles fresh;
        fresh.Read_Preferences();
        EXPECT_EQ(Module1::settings().F_DrawTextItalic, c.italic);
        EXPECT_EQ(Module1::settings().F_DrawTextBold, c.bold);
        EXPECT_EQ(Module1::settings().F_Use_BackPicture, c.picture);
        EXPECT_EQ(Module1::settings().back_color, c.colour);
        EXPECT_EQ(Module1::settings().P_Menu_Language, c.language);
        // An empty font line keeps the font in use, and writing keeps it.
        EXPECT_EQ(Module1::settings().DrawTextFont[1], "Gill Sans");
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(PreferencesTest, CommentsAndTheEndLineDoNotShiftTheLines)
{
    // Every line starting with "//" is skipped, the early "//end" included, so the fourteen
    // settings still land in order; the "more" after the last end line changes nothing.
    writeFile("Pref1", "// settings\n3\n//end\n2\n// a comment\n0\n4\n100\n1000\n20000\nDejaVu Sans\nDejaVu "
                       "Serif\n0\n1\n1\n&hFF8000\n0\n//end\nmore\n");
    files.Read_Preferences();
    EXPECT_EQ(storage::currentPreferences(), goodFileSettings());
    EXPECT_TRUE(messages().empty());

    // The rewrite holds no comment; what it dropped is kept beside it.
    files.Write_Preferences();
    EXPECT_EQ(readFile("Pref1"), kGoodFile);
    EXPECT_TRUE(exists("Pref1.bak"));
}

TEST_F(PreferencesTest, AWellFormedFileIsRewrittenWithoutACopy)
{
    // A file that already matches what would be written is rewritten to the same text and leaves
    // no Pref1.bak.
    writeFile("Pref1", kGoodFile);
    files.Read_Preferences();
    files.Write_Preferences();
    EXPECT_EQ(readFile("Pref1"), kGoodFile);
    EXPECT_FALSE(exists("Pref1.bak"));
}

// Catches the menus' File caption at each message, as the user sees it
// behind the message.
class MenusAtMessage final : public platform::MessageBox {
public:
    // Keeps a reference to the window, which must outlive the box.
    explicit MenusAtMessage(const testing_support::RecordingWindow& window) : window_(window) {}
    // Shows nothing: it only records the File menu caption the window holds when the message
    // comes, or an empty text if none is set yet.
    void show(const std::string&) override
    {
        const auto it = window_.captions.find(play::MenuItem::FileMenu);
        fileMenu.push_back(it == window_.captions.end() ? "" : it->second);
    }
    std::vector<std::string> fileMenu;

private:
    const testing_support::RecordingWindow& window_;
};

TEST_F(PreferencesTest, MenusTakeTheStoredLanguageBeforeAnyMessageAtStartUp)
{
    // The recording box replaces the services' message box for this test and is put back at the
    // end, since services() is shared.
    MenusAtMessage box(ports.window);
    platform::MessageBox* const recording = platform::services().messageBox;
    platform::services().messageBox = &box;

    // English stored, with a damaged first line.
    writeFile("Pref1", "9\n1\n2\n2\n50\n500\n5000\n\n\n0\n0\n0\n&h333333\n1\n");
    files.Read_Preferences();
    EXPECT_EQ(box.fileMenu, std::vector<std::string>{"File"});

    // The preferences dialog's reread leaves the menus for the next start.
    ports.window.captions.clear();
    files.Reread_Preferences();
    EXPECT_TRUE(ports.window.captions.empty());
    platform::services().messageBox = recording;
}

TEST_F(PreferencesTest, DamagedFiles)
{
    // One message for the file: the lines' own messages, then where the
    // file went.
    const auto said = [](std::initializer_list<int> lines) {
        return std::vector<std::string>{reported("Pref1", messagesOf(lines))};
    };
    const std::string garbage = kBinaryGarbage;
    // Thirty extra lines after the end line change nothing and bring no report.
    std::string tooMany = kGoodFile;
    for (int i = 0; i < 30; ++i)
        tooMany += "extra " + std::to_string(i) + "\n";

    const std::vector<DamagedFile> cases = {
        {"empty", "", said({1, 2, 3, 5, 6, 7}), expect(with([](Preferences& p) { p.P_DuringVFPlay = 0; }))},
        {"missing lines", "1\n0\n3\n", said({5, 6, 7}), expect(with([](Preferences& p) {
             p.P_DealSpeed = 1;
             p.P_FlipSpeed = 0;
             p.P_PayoutSpeed = 3;
             p.P_DuringVFPlay = 0;
         }))},
        {"lines past the room", tooMany, {}, expect(goodFileSettings())},
        {"CR LF",
         "3\r\n2\r\n0\r\n4\r\n100\r\n1000\r\n20000\r\nDejaVu Sans\r\nDejaVu "
         "Serif\r\n0\r\n1\r\n1\r\n&hFF8000\r\n0\r\n//end\r\n",
         {},
         expect(goodFileSettings())},
        {"non-numbers", "fast\nslow\nnone\nsome\nlots\nmany\nall\n", said({1, 2, 3, 5, 6, 7}),
         expect(with([](Preferences& p) { p.P_DuringVFPlay = 0; }))},
        {"negative", "-1\n-1\n-1\n-3\n-50\n-500\n-5000\n", said({1, 2, 3, 4, 5, 6, 7}), expect(fallbacks())},
        {"huge",
         "99999999999999999999\n99999999999999999999\n99999999999999999999\n99999999999999999999\n"
         "99999999999999999999\n99999999999999999999\n99999999999999999999\n",
         said({1, 2, 3, 4, 5, 6, 7}), expect(fallbacks())},
        {"NaN and inf", "nan\ninf\n-inf\ninf\nnan\ninf\n-inf\n", said({1, 2, 3, 5, 6, 7}),
         expect(with([](Preferences& p) { p.P_DuringVFPlay = 0; }))},
        {"overflowing exponent", "1\n1\n1\n1e999\n1e999\n1e999\n1e-999\n", said({4, 5, 6, 7}),
         expect(with([](Preferences& p) {
             p.P_DealSpeed = 1;
             p.P_PayoutSpeed = 1;
         }))},
        {"limits out of range", "2\n1\n2\n2\n1001\n10000001\n0\n", said({5, 6, 7}), expect(fallbacks())},
        {"binary garbage", garbage, said({1, 2, 3, 5, 6, 7}),
         expect(with([](Preferences& p) { p.P_DuringVFPlay = 0; }))},
        {"a font line of garbage",
         std::string("2\n1\n2\n2\n50\n500\n5000\nA\tB\n") + std::string(300, 'x') + "\n",
         {},
         expect(fallbacks())},
        {"a folder", "", {aFolder("Pref1")}, expect(fallbacks()), Shape::Folder},
        {"not readable", kGoodFile, {notOpened("Pref1")}, expect(fallbacks()), Shape::NotReadable},
        {"larger than any settings file", std::string(300 * 1024, '1'), {tooLarge("Pref1")}, expect(fallbacks())},
        {"a named pipe", "", {replaced("Pref1", "a named pipe")}, expect(fallbacks()), Shape::Pipe},
        {"a loop of links", "", {replaced("Pref1", "a loop of symbolic links")}, expect(fallbacks()), Shape::LinkLoop},
    };
    const int run = runDamagedFiles(
        *this, "Pref1", cases, [](storage::ProgramFiles& f) { f.Read_Preferences(); },
        [](storage::ProgramFiles& f) { f.Write_Preferences(); });
    // runDamagedFiles reads and rewrites each case, and the count it returns is also stored in the
    // test report.
    RecordProperty("damaged_cases", run);
    std::cout << "[ Pref1 ] " << run << " damaged files read and rewritten\n";
}

}  // namespace
}  // namespace storage_test
