#pragma once

// Recording fakes of the play controller's ports. Every call is appended to
// one shared log as a short line ("Show_Msg 3", "sound Kotox",
// "tutor Record_Return"), so tests can check what happened and in which
// order across the ports.

#include "play/ports/ports.h"
#include "support/menu_item_output.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

class PlayLog {
public:
    void add(std::string line) { lines.push_back(std::move(line)); }
    void clear() { lines.clear(); }
    long count(std::string_view line) const { return std::count(lines.begin(), lines.end(), line); }
    long countPrefix(std::string_view prefix) const;
    bool has(std::string_view line) const { return count(line) > 0; }
    // Index of the first line equal to `line` at or after `from`; -1 if none.
    long find(std::string_view line, long from = 0) const;
    std::vector<std::string> lines;
};

const char* soundName(play::ports::Sound sound);

// A drawing surface that logs each operation with its arguments, prefixed
// by the surface's name ("table", "card0".."card4").
class RecordingSurface final : public play::ports::DrawingSurface {
public:
    RecordingSurface(PlayLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void setForeColor(rules::Rgb c) override;
    void setTextFont(std::string_view font) override;
    void setTextSize(int points) override;
    void setPenWidth(int pixels) override;
    void fillRoundRect(int x, int y, int w, int h, int aw, int ah) override;
    void drawRect(int x, int y, int w, int h) override;
    void drawString(std::string_view text, int x, int y, int wrap) override;
    void drawCard(int code, int x, int y) override;
    void eraseToBackground() override;

    // Set while the card's "HELD" mark stands (a card surface only).
    bool* heldMark = nullptr;

private:
    void add(const std::string& what) { log_.add(name_ + " " + what); }
    PlayLog& log_;
    std::string name_;
};

// What the table shows now, built up from the drawing calls as the display
// draws them: each call reads the game's state at the moment it is made.
struct ShownTable {
    int bet = 0;
    int win = 0;
    std::string winCaption = "WIN";
    int credits = 0;
    int counter = 0;
    int strip = 0;  // the message strip's number
    // The pay table: the rows lit as won, and the bet columns marked (1 to
    // 5, 6 the maximum bet's) with the wager whose pays each one shows.
    std::set<int> litRows;
    std::map<int, int> markedColumns;
    // The game status and the fast modes the instruction line was drawn for.
    int instructionStatus = 0;
    bool instructionFast = false;
    // The five cards (0 the back, -1 none drawn yet) and their "HELD" marks.
    std::array<int, 5> cards{-1, -1, -1, -1, -1};
    std::array<bool, 5> held{};
    // The hand on the table (D_Cards) when the tutor's box was last drawn.
    std::array<int, 5> tutorBoxHand{};
};

// How the table shown differs from the game as it stands between games
// (status 0, 1 or 3): the meters, the game counter, the message strip and
// the instruction line show the current figures and status; the pay table
// marks the wager's column alone and lights the row of the hand's code when
// it pays. Empty when they agree.
std::vector<std::string> differencesFromTheGame(const ShownTable& shown);

// How the cards shown differ from the hand last played, once it is over:
// its five cards face up, "HELD" over the cards it held, and the tutor's box
// drawn for it. Empty when they agree.
std::vector<std::string> differencesFromTheLastHand(const ShownTable& shown);

class RecordingDisplay final : public play::ports::TableDisplay {
public:
    explicit RecordingDisplay(PlayLog& log);
    void Set_Picture() override { log_.add("Set_Picture"); }
    void Set_Color() override { log_.add("Set_Color"); }
    // Like the display's own: the fonts, and italic on.
    void Set_TextFont() override;
    void setItalic(play::ports::StyledControl c, bool on) override;
    void setBold(play::ports::StyledControl c, bool on) override;
    void Show_Cardi(int i, int code) override;
    void Deal_5BackCards() override;
    void Show_SmallPipsi(int i, int code, int slot) override;
    void Show_JokerTimesi(int i, int label) override;
    void Show_Msg(int k) override;
    void Show_Wager() override;
    void Show_Win() override;
    void Show_Credits() override;
    void setWinCaption(std::string_view caption) override;
    void Draw_Instruction() override;
    void Draw_GameCounter() override;
    void Draw_HandsTable() override;
    void Draw_OddsTable() override;
    void Draw_OddsTablewClear() override;
    void Draw_WinTable() override;
    void A_iEraseCardCanvas(int i) override;
    void A_iOpenCard(int i) override { log_.add("open " + std::to_string(i)); }
    void A_iRotateCard(int i) override { log_.add("spin " + std::to_string(i)); }
    void showCard53AsCard54() override { log_.add("showCard53AsCard54"); }
    play::ports::DrawingSurface& payTableSurface() override { return table; }
    play::ports::DrawingSurface& cardSurface(int i) override { return cards[static_cast<std::size_t>(i)]; }
    void updateNow() override { log_.add("updateNow"); }

    RecordingSurface table;
    std::vector<RecordingSurface> cards;
    // The WIN and CREDITS meters' figures at every drawing of the CREDITS
    // meter, as {N_Win, N_Credits}.
    std::vector<std::pair<int, int>> metersShown;
    ShownTable shown;

private:
    void markWager();
    PlayLog& log_;
};

class RecordingSound final : public play::ports::SoundPort {
public:
    explicit RecordingSound(PlayLog& log) : log_(log) {}
    void play(play::ports::Sound s) override { log_.add(std::string("sound ") + soundName(s)); }
    void playLooping(play::ports::Sound s) override { log_.add(std::string("loop ") + soundName(s)); }
    bool isPlaying(play::ports::Sound s) override { return playing.count(s) > 0; }
    void stop(play::ports::Sound s) override
    {
        log_.add(std::string("stop ") + soundName(s));
        playing.erase(s);
    }
    void loadPayMusic(const std::filesystem::path& file) override
    {
        log_.add("loadPayMusic " + file.filename().string());
    }

    // Sounds that report themselves playing until stopped.
    std::set<play::ports::Sound> playing;

private:
    PlayLog& log_;
};

class RecordingTutor final : public play::ports::TutorPort {
public:
    explicit RecordingTutor(PlayLog& log) : log_(log) {}
    void Draw_StatBox() override { log_.add("tutor Draw_StatBox"); }
    void Draw_StatStrategy() override { drawBox("tutor Draw_StatStrategy"); }
    void Clear_Return() override { drawBox("tutor Clear_Return"); }
    void Show_Return() override { drawBox("tutor Show_Return"); }
    void Show_TutorMsg() override { drawBox("tutor Show_TutorMsg"); }
    void Show_BestPlay() override { log_.add("tutor Show_BestPlay"); }
    void Auto_Hold() override
    {
        log_.add("tutor Auto_Hold");
        play::ports::TutorPort::Auto_Hold();
    }
    void Record_Return() override { log_.add("tutor Record_Return"); }
    bool Show_StopDialog() override
    {
        log_.add("tutor Show_StopDialog");
        return retry;
    }
    void clearSessionTallies() override { log_.add("tutor clearSessionTallies"); }
    void redrawStatisticsWindow() override { log_.add("tutor redrawStatisticsWindow"); }

    bool retry = false;  // the answer of the warning dialog
    // Where the hand the box was drawn for is noted, when set.
    ShownTable* shown = nullptr;

private:
    void drawBox(const char* call);
    PlayLog& log_;
};

class RecordingWindow final : public play::ports::WindowPort {
public:
    explicit RecordingWindow(PlayLog& log) : log_(log) {}
    void setCaption(play::MenuItem item, std::string_view caption) override { captions[item] = std::string(caption); }
    void setChecked(play::MenuItem item, bool on) override
    {
        log_.add("check " + std::string(play::menuItemName(item)) + (on ? " on" : " off"));
        checks[item] = on;
    }
    void setEnabled(play::MenuItem item, bool on) override { enabled[item] = on; }
    void EnableMenuItems() override { log_.add("window EnableMenuItems"); }
    void setSelectButtonsEnabled(bool on) override { log_.add(on ? "select buttons on" : "select buttons off"); }
    void showAboutWindow() override { log_.add("window showAboutWindow"); }
    void showMainWindow() override { log_.add("window showMainWindow"); }

    std::map<play::MenuItem, std::string> captions;
    std::map<play::MenuItem, bool> checks;
    std::map<play::MenuItem, bool> enabled;

private:
    PlayLog& log_;
};

class RecordingFiles final : public play::ports::FilesPort {
public:
    explicit RecordingFiles(PlayLog& log) : log_(log) {}
    void Read_Preferences() override;
    void Read_Records() override { log_.add("files Read_Records"); }
    void Write_Records() override { log_.add("files Write_Records"); }
    void Read_DefaultPay() override { log_.add("files Read_DefaultPay"); }
    void Read_Resume() override;
    void Write_Resume() override { log_.add("files Write_Resume"); }
    play::ports::LocalTime now() override { return time; }

    play::ports::LocalTime time{2024, 3, 7, 7, 5, 3};
    // What the fake settings file holds; applied by Read_Preferences when set.
    bool hasPreferences = false;
    int maxBet = 50, rideMax = 500, doubleMax = 5000, language = 1;
    bool italic = true, bold = false;
    // The game the fake resume file names (0: none).
    int resumeKind = 0;

private:
    PlayLog& log_;
};

// Installs every fake for the lifetime of the object and puts the previous
// ports back afterwards.
class FakePlayPorts {
public:
    FakePlayPorts();
    ~FakePlayPorts();
    FakePlayPorts(const FakePlayPorts&) = delete;
    FakePlayPorts& operator=(const FakePlayPorts&) = delete;

    PlayLog log;
    RecordingDisplay display{log};
    RecordingSound sound{log};
    RecordingTutor tutor{log};
    RecordingWindow window{log};
    RecordingFiles files{log};

private:
    play::ports::Ports previous_;
};

}  // namespace testing_support
