// The program with its own files, on a temporary data folder: what was
// saved there is read at start, the menus open the files' dialogs over the
// main window, quitting saves the table for the next start, and a damaged
// file neither stops the program nor is lost.

#include "program_fixture.h"

#include "display/colours_and_fonts.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/rules_state.h"
#include "storage/default_pay_file.h"
#include "storage/preferences_file.h"
#include "storage/program_file_store.h"
#include "storage/qt/dialog_preferences.h"
#include "storage/qt/dialog_records.h"
#include "storage/qt/dialog_select_back.h"
#include "storage/qt/dialog_set_credits.h"
#include "storage/qt/window_paytable.h"
#include "storage/resume_file.h"
#include "support/game_status_print.h"
#include "ui/card_row_entry.h"
#include "ui/files_wiring.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using M = play::MenuItem;

namespace fs = std::filesystem;

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FilesWiringTest : public ui_test::ProgramFixture {
protected:
    // The program's own files, the other ports recording.
    FilesWiringTest() { play::ports::ports().files = nullptr; }

    // The program started, with the menus enabled as the event loop enables
    // them before one opens.
    void startProgram()
    {
        ProgramFixture::startProgram();
        menus().EnableMenuItems();
    }
    fs::path file(const char* name) const { return platform.dir.path() / name; }

    storage::ProgramFileStore store;  // files as an earlier session left them
};

TEST_F(FilesWiringTest, TheStartReadsTheSettingsAndPaysSavedInTheDataFolder)
{
    storage::Preferences saved;
    saved.N_MaxBet = 7;
    saved.N_DoubleMax = 900;
    saved.back_color = {0x20, 0x60, 0x30};
    ASSERT_TRUE(store.write(storage::kPreferencesFile, storage::preferenceLines(saved)));
    storage::DefaultPayTable pays = storage::factoryDefaultPays();
    pays[2][1] = 1234;
    ASSERT_TRUE(store.write(storage::kDefaultPayFile, storage::defaultPayLines(pays)));

    startProgram();
    EXPECT_EQ(Module1::settings().N_MaxBet, 7);
    EXPECT_EQ(Module1::settings().N_DoubleMax, 900);
    EXPECT_EQ(program->window().tableArea()->backColor(), QColor(0x20, 0x60, 0x30));
    EXPECT_TRUE(platform.messages.messages.empty());

    // A game switch takes the player's default pays of the new game.
    choose(M::Game_2);
    ASSERT_EQ(Module1::rules().gamekind, 2);
    EXPECT_EQ(Module1::rules().RHO[1], 1234);
}

TEST_F(FilesWiringTest, TheSavedTextStyleShowsFromTheInstructionLinesFirstWords)
{
    struct Case {
        bool italic, bold;
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.italic ? "italic" : "upright") + (c.bold ? " bold" : " regular"));
        storage::Preferences saved;
        saved.F_DrawTextItalic = c.italic;
        saved.F_DrawTextBold = c.bold;
        ASSERT_TRUE(store.write(storage::kPreferencesFile, storage::preferenceLines(saved)));
        startProgram();

        // The line at 10, 572 (780 x 18) as the table shows it after opening.
        QLabel* line = program->window().label("StaticText9", -1);
        auto shown = [&] { return program->window().tableArea()->grab(QRect(10, 572, 780, 18)).toImage(); };
        ASSERT_EQ(line->text(), "POWER");
        const QImage power = shown();
        // The same words in the style saved, and not in the line's first
        // italic regular.
        line->setFont(display::tableFont("Gill Sans", 12, c.italic, c.bold));
        EXPECT_TRUE(shown() == power);
        line->setFont(display::tableFont("Gill Sans", 12, true, false));
        EXPECT_FALSE(shown() == power);
    }
}

TEST_F(FilesWiringTest, WithoutAnyFileTheGamesKeepTheirFactoryPays)
{
    startProgram();
    const double factory = storage::factoryDefaultPays()[2][1];
    ASSERT_GT(factory, 0);
    choose(M::Game_2);
    EXPECT_EQ(Module1::rules().RHO[1], factory);
    EXPECT_TRUE(platform.messages.messages.empty());
}

TEST_F(FilesWiringTest, TheMenusOpenEachFilesDialogOverTheMainWindow)
{
    startProgram();
    struct Case {
        M item;
        QDialog* (*shown)();
    };
    const Case cases[] = {
        {M::File_Records, []() -> QDialog* { return storage::qt::Dialog_Records::instance(); }},
        {M::File_Preferences, []() -> QDialog* { return storage::qt::Dialog_Preferences::instance(); }},
        {M::Tool_Background, []() -> QDialog* { return storage::qt::Dialog_SelectBack::instance(); }},
        {M::Tool_ChangePay, []() -> QDialog* { return storage::qt::Window_Paytable::instance(); }},
        {M::Control_Insert, []() -> QDialog* { return storage::qt::Dialog_SetCredits::instance(); }},
    };
    platform.keys.shiftHeld = true;  // Shift with Insert Credits: set them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(program->menus().isEnabled(c.item));
        choose(c.item);
        QDialog* dialog = c.shown();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->parentWidget(), &program->window());
        dialog->close();
    }
    platform.keys.shiftHeld = false;
}

TEST_F(FilesWiringTest, TheBackgroundDialogWorksOnTheTablesPictureAndColour)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 10, 10));
    ASSERT_TRUE(picture.save(QString::fromStdString(file("CurrentBack").string()), "PNG"));
    storage::Preferences saved;
    saved.F_Use_BackPicture = true;
    ASSERT_TRUE(store.write(storage::kPreferencesFile, storage::preferenceLines(saved)));

    startProgram();
    platform::qt::BackdropWidget* area = program->window().tableArea();
    ASSERT_TRUE(area->hasBackdrop());
    EXPECT_EQ(area->backdrop().size(), QSize(64, 48));
    // The dialog sees the picture read at the window's opening.
    EXPECT_EQ(program->files().host().backPicture().size(), QSize(64, 48));

    choose(M::Tool_Background);
    storage::qt::Dialog_SelectBack* dialog = storage::qt::Dialog_SelectBack::instance();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    dialog->PushButton4_Action();  // Apply: the plain colour
    EXPECT_FALSE(area->hasBackdrop());
    EXPECT_FALSE(Module1::settings().F_Use_BackPicture);
    dialog->PushButton1_Action();  // Done: written to the settings' file
    EXPECT_NE(contents(file("Pref1")).find("&h333333"), std::string::npos);
    EXPECT_TRUE(fs::exists(file("CurrentBack")));  // the saved picture stays
}

TEST_F(FilesWiringTest, AfterAGameSwitchTheBackgroundsApplyLightsNoRowOfTheOldGamesWin)
{
    startProgram();
    choose(M::Game_1);
    Module1::table().N_Credits = 100;
    // A pair of jacks held and drawn to: the row "Jacks or Better" is lit.
    deal("Js Jd 4c 7h 9s 2c 3d 5h");
    program->window().Canvas1_MouseDown(0);
    program->window().Canvas1_MouseDown(1);
    program->window().PushButton1()->click();
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);

    const QColor won(255, 63, 63);
    const auto litPixels = [&] {
        const QImage table = program->window().canvas("Canvas6")->image();
        int lit = 0;
        for (int y = 0; y < table.height(); ++y)
            for (int x = 0; x < table.width(); ++x)
                lit += QColor(table.pixel(x, y)) == won;
        return lit;
    };
    program->window().Canvas6_Paint();
    ASSERT_GT(litPixels(), 100);

    choose(M::Game_12);  // Deuces Wild
    choose(M::Tool_Background);
    storage::qt::Dialog_SelectBack* dialog = storage::qt::Dialog_SelectBack::instance();
    ASSERT_NE(dialog, nullptr);
    dialog->PushButton4_Action();  // Apply: the table is drawn again
    EXPECT_EQ(litPixels(), 0);
    dialog->close();
}

TEST_F(FilesWiringTest, QuittingSavesTheTableAndTheNextStartResumesIt)
{
    startProgram();
    choose(M::Game_2);
    Module1::table().N_Credits = 4321;
    choose(M::File_Quit);
    ASSERT_TRUE(fs::exists(file("Resume")));

    Module1::table().N_Credits = 0;
    Module1::rules().gamekind = 1;
    startProgram();
    EXPECT_EQ(Module1::table().N_Credits, 4321);
    EXPECT_EQ(Module1::rules().gamekind, 2);
    EXPECT_TRUE(program->menus().isChecked(M::Game_2));
    EXPECT_TRUE(platform.messages.messages.empty());
}

TEST_F(FilesWiringTest, ADamagedFileAtStartIsReportedKeptAndThePlayGoesOn)
{
    const std::string damaged = "500\n99\n\x01\xff\xfe garbage\n";
    std::ofstream(file("Resume"), std::ios::binary) << damaged;

    startProgram();
    // One message for the file: what was wrong, and where it went.
    ASSERT_EQ(platform.messages.messages.size(), 1u);
    EXPECT_EQ(platform.messages.messages.front(),
              "Illeagal Resume Data but modified. -R2\nIlleagal Resume Data but modified. -R3\n"
              "Illeagal Resume Data but modified. -R4\n\n\"Resume\" is kept as \"Resume.bak\", and the values now in "
              "use are saved in its place.");
    EXPECT_EQ(Module1::rules().gamekind, 1);
    EXPECT_EQ(Module1::table().N_Credits, 500);

    program->window().PushButton1()->click();  // bets and deals
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    program->window().PushButton1()->click();  // draws

    choose(M::File_Quit);
    // The new file replaced it; what the player had is kept beside it.
    EXPECT_EQ(contents(file("Resume.bak")), damaged);
    EXPECT_NE(contents(file("Resume")), damaged);
}

}  // namespace
