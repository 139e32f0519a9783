/*
 * Drives the Qt records and preferences dialogs through the DialogTest fixture. Each test puts
 * records or settings in memory or in a file and opens a dialog with its static open(files, host).
 * It then reads named controls, types, clicks, and checks the in-memory state and the written
 * file. Each dialog is kept as one instance: instance() returns the open one and becomes nullptr
 * once PushButton1 or the close action has shut it. Cancel in the preferences dialog only hides
 * it, so the next open returns the same widget with its edits, while the close box drops them and
 * the next open reads Pref1 again.
 */
#include "storage_qt_fixture.h"

#include "play/records.h"
#include "play/settings.h"
#include "storage/qt/dialog_preferences.h"
#include "storage/qt/dialog_records.h"

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include <vector>

namespace storage_qt_test {
namespace {

using storage::qt::Dialog_Preferences;
using storage::qt::Dialog_Records;

// Takes a 1-based row as the dialog shows it; control() indexes the named control array from 0, so
// row 1 reads index 0.
QString label(QWidget* dialog, const char* name, int row)
{
    return DialogTest::control<QLabel>(dialog, name, row - 1)->text();
}

using RecordsDialogTest = DialogTest;

TEST_F(RecordsDialogTest, ShowsTheRecordsInMemory)
{
    // The file holds one line, but the assignments below decide what is shown: the dialog shows
    // the records in memory, not a fresh read of the file.
    writeFile("Records", "1,file\n");
    files.Read_Records();
    Module_Records::records().MaxWins_MainorFG = {"1250", "2004/3/5  9:7:3"};
    // Markup and commas are kept as stored: the value label uses plain text, so "<b>7</b>" shows
    // its tags rather than bold text.
    Module_Records::records().MaxInt_FG = {"<b>7</b>", "a,b"};
    Module_Records::records().MinInt_FG = {"3", "hidden"};

    Dialog_Records* dialog = Dialog_Records::open(files, host);
    EXPECT_EQ(dialog->size(), QSize(480, 300));
    EXPECT_EQ(dialog->windowTitle(), "Records");
    EXPECT_EQ(label(dialog, "StaticText2", 1), "1250");
    EXPECT_EQ(label(dialog, "StaticText3", 1), "2004/3/5  9:7:3");
    EXPECT_EQ(label(dialog, "StaticText2", 2), "<b>7</b>");
    EXPECT_EQ(control<QLabel>(dialog, "StaticText2", 1)->textFormat(), Qt::PlainText);
    EXPECT_EQ(label(dialog, "StaticText1", 4), "Max. Times of Sequential Hits");
    EXPECT_EQ(control<QLabel>(dialog, "StaticText1", 3)->geometry(), QRect(10, 81, 240, 18));
    // Rows 3, 6 and 7 are reserved: their caption reads "(Reserved)" in italics and both value
    // labels are hidden, whatever the records hold.
    for (int row : {3, 6, 7}) {
        EXPECT_EQ(label(dialog, "StaticText1", row), "(Reserved)");
        EXPECT_TRUE(control<QLabel>(dialog, "StaticText1", row - 1)->font().italic());
        EXPECT_FALSE(control<QLabel>(dialog, "StaticText2", row - 1)->isVisibleTo(dialog));
        EXPECT_FALSE(control<QLabel>(dialog, "StaticText3", row - 1)->isVisibleTo(dialog));
    }
    EXPECT_EQ(control<QPushButton>(dialog, "PushButton1")->geometry(), QRect(380, 265, 80, 20));
}

// PushButton2 clears the records, shows the cleared values and writes the file at once, leaving
// the dialog open; the file then holds ten records of "0,2003/01/01" and the end line.
TEST_F(RecordsDialogTest, ClearRecordsWritesAndShowsTheClearedRecords)
{
    Module_Records::records().MaxTimes_SeqHits = {"12", "2024/1/1  1:1:1"};
    Dialog_Records* dialog = Dialog_Records::open(files, host);
    click(dialog, "PushButton2");
    EXPECT_EQ(label(dialog, "StaticText2", 4), "0");
    EXPECT_EQ(label(dialog, "StaticText3", 4), "2003/01/01");
    std::string expected;
    for (int i = 0; i < 10; ++i)
        expected += "0,2003/01/01\n";
    EXPECT_EQ(readFile("Records"), expected + "//end\n");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(RecordsDialogTest, ClosingWritesTheRecordsAndTheNextOpeningIsNew)
{
    Dialog_Records* first = Dialog_Records::open(files, host);
    click(first, "PushButton1");
    EXPECT_EQ(Dialog_Records::instance(), nullptr);
    // With no records set, closing writes ten records that are each just the comma between an
    // empty value and an empty date.
    EXPECT_EQ(readFile("Records"), ",\n,\n,\n,\n,\n,\n,\n,\n,\n,\n//end\n");
    // settle() runs between the close and the next open, and the second open must give a new
    // dialog that shows the records as they are then.
    settle();

    // Records beaten meanwhile show at the next opening.
    play::updateRecord(Module_Records::records().MaxWins_Doublegame, 640);
    Dialog_Records* second = Dialog_Records::open(files, host);
    EXPECT_EQ(label(second, "StaticText2", 8), "640");
    // Closing through _File_Close_Action also clears instance(), like PushButton1.
    second->_File_Close_Action();
    EXPECT_EQ(Dialog_Records::instance(), nullptr);
}

using PreferencesDialogTest = DialogTest;

TEST_F(PreferencesDialogTest, OpeningReadsTheFileAgain)
{
    writeFile("Pref1", "3\n9\n1\n4\n100\n1000\n20000\nA Font\nB Font\n1\n0\n1\n&h102030\n1\n");
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{storage_test::reported("Pref1", {"Illeagal Preferences but modified. -2"})}));
    EXPECT_EQ(control<QComboBox>(dialog, "PopupMenu1")->currentIndex(), 3);
    EXPECT_EQ(control<QComboBox>(dialog, "PopupMenu2")->currentText(), "Normal");
    EXPECT_EQ(control<QComboBox>(dialog, "PopupMenu4")->currentText(), "Show 5th-line or Better");
    EXPECT_EQ(text(dialog, "EditField1"), "100");
    EXPECT_EQ(text(dialog, "EditField3"), "20000");
    EXPECT_EQ(control<QComboBox>(dialog, "PopupMenu5")->currentText(), "English");
    EXPECT_EQ(Module1::settings().DrawTextFont[1], "A Font");
    EXPECT_EQ(dialog->size(), QSize(340, 300));
    EXPECT_EQ(control<QPushButton>(dialog, "PushButton1")->geometry(), QRect(250, 267, 80, 20));
    EXPECT_EQ(control<QLineEdit>(dialog, "EditField2")->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(PreferencesDialogTest, TheTabsShowTheirOwnControls)
{
    // Tab 0 holds PopupMenu1, tab 1 the limit fields and tab 2 the language menu with the restart
    // note; a control on a hidden tab reports isVisible() false.
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    auto* tabs = control<QTabWidget>(dialog, "TabPanel1");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(control<QComboBox>(dialog, "PopupMenu1")->isVisible());
    EXPECT_FALSE(control<QLineEdit>(dialog, "EditField1")->isVisible());
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(control<QComboBox>(dialog, "PopupMenu1")->isVisible());
    EXPECT_TRUE(control<QLineEdit>(dialog, "EditField1")->isVisible());
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(control<QComboBox>(dialog, "PopupMenu5")->isVisible());
    EXPECT_EQ(control<QLabel>(dialog, "Label1")->text(), "Changes valid after restart KLVN.");
}

TEST_F(PreferencesDialogTest, EveryChoiceShowsWhole)
{
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    // Checks the layout under the running style. Every item of the four popups must be narrower
    // than the combo box's edit field as the style reports it. Each popup must lie inside the tab
    // panel, and none may overlap a caption or an earlier popup.
    const QRect panel = control<QTabWidget>(dialog, "TabPanel1")->geometry();
    std::vector<QRect> taken;
    for (const char* name : {"StaticText1", "StaticText7", "StaticText2", "StaticText8"}) {
        const QLabel* caption = control<QLabel>(dialog, name);
        // A caption counts only the width its text needs and a height of 20, so blank space at a
        // label's right end may overlap a popup without failing.
        taken.push_back({caption->pos(), QSize(caption->fontMetrics().horizontalAdvance(caption->text()), 20)});
    }
    for (const char* name : {"PopupMenu1", "PopupMenu2", "PopupMenu3", "PopupMenu4"}) {
        SCOPED_TRACE(name);
        auto* popup = control<QComboBox>(dialog, name);
        QStyleOptionComboBox option;
        option.initFrom(popup);
        const QRect field =
            popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
        for (int i = 0; i < popup->count(); ++i)
            EXPECT_LT(popup->fontMetrics().horizontalAdvance(popup->itemText(i)), field.width())
                << popup->itemText(i).toStdString();
        EXPECT_TRUE(panel.contains(popup->geometry()));
        for (const QRect& other : taken)
            EXPECT_FALSE(other.intersects(popup->geometry()));
        taken.push_back(popup->geometry());
    }
}

TEST_F(PreferencesDialogTest, DoneStoresAndWritesTheSettings)
{
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    // PopupMenu1 index 0 stores P_DealSpeed 0 and PopupMenu3 index 3 stores P_PayoutSpeed 3.
    control<QComboBox>(dialog, "PopupMenu1")->setCurrentIndex(0);
    control<QComboBox>(dialog, "PopupMenu3")->setCurrentIndex(3);
    control<QComboBox>(dialog, "PopupMenu5")->setCurrentIndex(0);
    type(dialog, "EditField1", "1000");
    // The spaces around " 25 " are trimmed, so 25 is stored as N_RideMax.
    type(dialog, "EditField2", " 25 ");
    click(dialog, "PushButton1");
    EXPECT_EQ(Dialog_Preferences::instance(), nullptr);
    EXPECT_EQ(Module1::settings().P_DealSpeed, 0);
    EXPECT_EQ(Module1::settings().P_PayoutSpeed, 3);
    EXPECT_EQ(Module1::settings().N_MaxBet, 1000);
    EXPECT_EQ(Module1::settings().N_RideMax, 25);
    EXPECT_EQ(Module1::settings().P_Menu_Language, 0);
    // Lines the dialog left alone are written with their built-in values: 1, 2 and 5000 for the
    // untouched menus and limit, the two fonts, the flags 1, 0 and 0 and the colour &h333333, then
    // language 0 from PopupMenu5 index 0.
    EXPECT_EQ(readFile("Pref1"), "0\n1\n3\n2\n1000\n25\n5000\nGill Sans\nVerdana\n1\n0\n0\n&h333333\n0\n//end\n");
    EXPECT_TRUE(messages().empty());
}

TEST_F(PreferencesDialogTest, LimitsOutOfRangeAreRefused)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        const char* restored;
    };
    // "12.5" and the empty text are refused like "fifty" because a limit must be a whole number; 0
    // and 1001 fall just outside 1 to 1000.
    const Case cases[] = {
        {"EditField1", "fifty", "Max Bet must be a whole number from 1 to 1000.", "50"},
        {"EditField1", "1001", "Max Bet must be a whole number from 1 to 1000.", "50"},
        {"EditField1", "0", "Max Bet must be a whole number from 1 to 1000.", "50"},
        {"EditField1", "12.5", "Max Bet must be a whole number from 1 to 1000.", "50"},
        {"EditField2", "-500", "Max Ride Bet must be a whole number from 1 to 10000000.", "500"},
        {"EditField3", "10000001", "Max Double-game Bet must be a whole number from 1 to 10000000.", "5000"},
        {"EditField3", "", "Max Double-game Bet must be a whole number from 1 to 10000000.", "5000"},
    };
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    // Each refused limit shows one message naming the field's range, puts the field back to its
    // stored value and turns to tab 1, where the limits are. The dialog stays open, and nothing is
    // stored or written, not even the menu choice made before the click.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        platform.messages.messages.clear();
        // Choosing index 3 before each click makes any store visible, since P_DealSpeed would then
        // read 3.
        control<QComboBox>(dialog, "PopupMenu1")->setCurrentIndex(3);
        type(dialog, c.field, c.typed);
        click(dialog, "PushButton1");
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(text(dialog, c.field), c.restored);
        EXPECT_EQ(control<QTabWidget>(dialog, "TabPanel1")->currentIndex(), 1);
        EXPECT_EQ(Dialog_Preferences::instance(), dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Module1::settings().P_DealSpeed, 2);  // nothing stored
        EXPECT_FALSE(exists("Pref1"));
    }
}

TEST_F(PreferencesDialogTest, CancelKeepsTheEditsForTheNextShowing)
{
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    type(dialog, "EditField1", "75");
    // Cancel hides the dialog without storing: N_MaxBet keeps its built-in 50 while the field
    // still holds 75.
    click(dialog, "PushButton2");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Module1::settings().N_MaxBet, 50);

    writeFile("Pref1", "2\n1\n2\n2\n10\n500\n5000\n");  // not read again: the dialog was only hidden
    EXPECT_EQ(Dialog_Preferences::open(files, host), dialog);
    EXPECT_EQ(text(dialog, "EditField1"), "75");
    // Done on the reshown dialog stores the edit made before the cancel.
    click(dialog, "PushButton1");
    EXPECT_EQ(Module1::settings().N_MaxBet, 75);
}

TEST_F(PreferencesDialogTest, TheCloseBoxDropsTheEdits)
{
    writeFile("Pref1", "2\n1\n2\n2\n60\n500\n5000\n");
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    type(dialog, "EditField1", "75");
    // The window's close box neither stores nor writes: the setting stays 60, the next open
    // rereads the file and shows 60, and Pref1 is still the text written above.
    dialog->close();
    settle();
    EXPECT_EQ(Module1::settings().N_MaxBet, 60);
    dialog = Dialog_Preferences::open(files, host);
    EXPECT_EQ(text(dialog, "EditField1"), "60");
    EXPECT_EQ(readFile("Pref1"), "2\n1\n2\n2\n60\n500\n5000\n");
}

TEST_F(PreferencesDialogTest, AFailedWriteKeepsTheNewValuesAndCloses)
{
    storage::SystemCalls calls;
    // Making rename fail with EROFS makes writing Pref1 fail; the typed limit is still stored, one
    // message reports the failed write and the dialog closes anyway.
    calls.rename = [](const char*, const char*) {
        errno = EROFS;
        return -1;
    };
    files.store().setSystemCalls(calls);
    Dialog_Preferences* dialog = Dialog_Preferences::open(files, host);
    type(dialog, "EditField1", "9");
    click(dialog, "PushButton1");
    EXPECT_EQ(Module1::settings().N_MaxBet, 9);
    EXPECT_EQ(messages(), std::vector<std::string>{"Don't write Record File."});
    EXPECT_EQ(Dialog_Preferences::instance(), nullptr);
}

}  // namespace
}  // namespace storage_qt_test
