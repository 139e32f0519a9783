/*
 * Tests the pay schedule editor and the credits dialog. PayEditorTest names two hand rows and
 * loads the factory pays as the stored defaults. It then edits the EditField1 rows through
 * one-based helpers and checks RHO, the engine's C_RHO, the DefaultPay file and whether the table
 * is redrawn. The credit tests check how typed text becomes N_Credits, and how the dialog is
 * hidden, reused and made afresh.
 */
#include "storage_qt_fixture.h"

#include "play/double/double_state.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/rules_state.h"
#include "storage/default_rho.h"
#include "storage/qt/dialog_set_credits.h"
#include "storage/qt/window_paytable.h"

#include <QLabel>

namespace storage_qt_test {
namespace {

using storage::qt::Dialog_SetCredits;
using storage::qt::Window_Paytable;

class PayEditorTest : public DialogTest {
protected:
    PayEditorTest()
    {
        // These two names appear as the labels of the first and second rows.
        Module1::rules().HS[10] = "Royal Flush";
        Module1::rules().HS[8] = "Straight Flush";
        Module1::defaultPays().Default_RHO = storage::factoryDefaultPays();
    }
    // Rows are one-based, so row 1 is the EditField1 at index 0.
    static QString field(QWidget* w, int row) { return text(w, "EditField1", row - 1); }
    static void typeRow(QWidget* w, int row, const QString& pay) { type(w, "EditField1", pay, row - 1); }
};

TEST_F(PayEditorTest, ShowsTheRowsOfTheCurrentGame)
{
    Window_Paytable* editor = Window_Paytable::open(files, host);
    EXPECT_EQ(editor->windowTitle(), "Change Pay Schedule");
    EXPECT_EQ(editor->size(), QSize(250, 520));
    EXPECT_EQ(control<QLabel>(editor, "StaticText2")->text(), "JACKS OR BETTER");
    EXPECT_EQ(control<QLabel>(editor, "StaticText1", 0)->text(), "Royal Flush");
    EXPECT_EQ(control<QLabel>(editor, "StaticText1", 1)->text(), "Straight Flush");
    // The default game shows 9 pay rows running from 800 down to 1. Rows 10 to 18 show "-" and are
    // disabled.
    EXPECT_EQ(field(editor, 1), "800");
    EXPECT_EQ(field(editor, 9), "1");
    EXPECT_TRUE(control<QLineEdit>(editor, "EditField1", 8)->isEnabled());
    for (int row = 10; row <= 18; ++row) {
        EXPECT_EQ(field(editor, row), "-");
        EXPECT_EQ(control<QLabel>(editor, "StaticText1", row - 1)->text(), "-");
        EXPECT_FALSE(control<QLineEdit>(editor, "EditField1", row - 1)->isEnabled());
    }
    EXPECT_EQ(control<QLineEdit>(editor, "EditField1", 0)->geometry(), QRect(175, 40, 60, 18));
    EXPECT_EQ(control<QPushButton>(editor, "PushButton1")->geometry(), QRect(160, 484, 80, 20));
}

TEST_F(PayEditorTest, DoneAppliesThePaysToThePlayAndTheEngine)
{
    Window_Paytable* editor = Window_Paytable::open(files, host);
    typeRow(editor, 1, "1000");
    // 2.5 is accepted, so pays need not be whole numbers.
    typeRow(editor, 9, "2.5");
    click(editor, "PushButton1");
    EXPECT_EQ(Window_Paytable::instance(), nullptr);
    EXPECT_EQ(Module1::rules().RHO[1], 1000.0);
    EXPECT_EQ(Module1::rules().RHO[9], 2.5);
    EXPECT_EQ(Module_Count::shared().C_RHO[1], 1000.0);
    // Done redraws the hands table but writes no DefaultPay.
    EXPECT_TRUE(ports.log.has("Draw_HandsTable"));
    EXPECT_FALSE(exists("DefaultPay"));
}

TEST_F(PayEditorTest, PaysOutOfRangeAreRefusedWithTheRowNamed)
{
    Window_Paytable* editor = Window_Paytable::open(files, host);
    // Text, empty, negative, above 1000000, nan and inf are all refused. The bad field goes back
    // to 50, and the valid 900 in row 1 is not applied either.
    for (const char* bad : {"abc", "", "-1", "1000001", "nan", "inf"}) {
        SCOPED_TRACE(bad);
        platform.messages.messages.clear();
        typeRow(editor, 1, "900");
        typeRow(editor, 2, bad);
        click(editor, "PushButton1");
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"The pay of \"Straight Flush\" must be a number from 0 to 1000000."});
        EXPECT_EQ(field(editor, 2), "50");
        EXPECT_EQ(Window_Paytable::instance(), editor);
        EXPECT_EQ(Module1::rules().RHO[1], 800.0);
    }
    typeRow(editor, 2, "1e999");
    // The same refusal holds for 1e999, which is out of range, so neither the stored defaults nor
    // the file change.
    click(editor, "PushButton4");  // Set As Default refuses the same way
    EXPECT_EQ(Module1::defaultPays().Default_RHO[1][1], 800.0);
    EXPECT_FALSE(exists("DefaultPay"));
}

TEST_F(PayEditorTest, CancelAndTheCloseBoxChangeNothing)
{
    Window_Paytable* editor = Window_Paytable::open(files, host);
    typeRow(editor, 1, "5");
    // PushButton2 is Cancel. It closes without applying, and the next editor shows the pays again.
    click(editor, "PushButton2");
    EXPECT_EQ(Window_Paytable::instance(), nullptr);
    settle();
    editor = Window_Paytable::open(files, host);
    EXPECT_EQ(field(editor, 1), "800");
    typeRow(editor, 1, "5");
    // The close box does not apply the typed 5 and does not redraw.
    editor->close();
    EXPECT_EQ(Module1::rules().RHO[1], 800.0);
    EXPECT_FALSE(ports.log.has("Draw_HandsTable"));
}

TEST_F(PayEditorTest, FactorySettingDefaultAndSetAsDefault)
{
    Module1::defaultPays().Default_RHO[1][1] = 250;
    Window_Paytable* editor = Window_Paytable::open(files, host);

    // Set As Default applies and stores what is typed; the fields stay as typed.
    typeRow(editor, 1, "4000.0");
    click(editor, "PushButton4");
    EXPECT_EQ(Module1::rules().RHO[1], 4000.0);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[1][1], 4000.0);
    EXPECT_EQ(field(editor, 1), "4000.0");
    // DefaultPay holds the pay as 4000, although 4000.0 was typed and stays in the field.
    EXPECT_EQ(readFile("DefaultPay").substr(0, 10), "1,20,4000,");

    // Done with other pays, then Default brings the stored ones back
    // without writing.
    typeRow(editor, 1, "10");
    // payapply applies the typed pays as Done would, but keeps the editor open.
    ASSERT_TRUE(editor->payapply());
    EXPECT_EQ(Module1::rules().RHO[1], 10.0);
    // With the file removed, Default must take the stored pays from memory and write nothing.
    std::filesystem::remove(file("DefaultPay"));
    click(editor, "PushButton5");
    EXPECT_EQ(Module1::rules().RHO[1], 4000.0);
    EXPECT_EQ(field(editor, 1), "4000");
    EXPECT_FALSE(exists("DefaultPay"));

    // Factory Setting restores the factory pays and stores them.
    typeRow(editor, 1, "10");
    // PushButton3 is Factory Setting. It applies 800, stores it in memory and in DefaultPay, and
    // keeps the editor open.
    click(editor, "PushButton3");
    EXPECT_EQ(Module1::rules().RHO[1], 800.0);
    EXPECT_EQ(Module1::defaultPays().Default_RHO[1][1], 800.0);
    EXPECT_EQ(field(editor, 1), "800");
    EXPECT_EQ(readFile("DefaultPay").substr(0, 9), "1,20,800,");
    EXPECT_EQ(Window_Paytable::instance(), editor);
}

TEST_F(PayEditorTest, WhileADoubleGameIsPendingTheTableIsNotRedrawn)
{
    // With a double game pending and the title overwritten, the editor still shows the selected
    // game's title. It applies the pay but skips the redraw.
    Module_DoubleDown::doubleDown().DD_TryLuck = 1;
    Module1::rules().Rule_Name = "Uses 52 cards 1 deck";
    Window_Paytable* editor = Window_Paytable::open(files, host);
    EXPECT_EQ(control<QLabel>(editor, "StaticText2")->text(), "JACKS OR BETTER");
    typeRow(editor, 1, "1000");
    click(editor, "PushButton1");
    EXPECT_EQ(Module1::rules().RHO[1], 1000.0);
    EXPECT_FALSE(ports.log.has("Draw_HandsTable"));
}

using SetCreditsTest = DialogTest;

TEST_F(SetCreditsTest, OkStoresTheTypedCredits)
{
    struct Case {
        const char* typed;
        int credits;
    };
    // Empty text counts as 0 and negatives are kept. 99999999999 is clamped to 2147483647, the
    // largest int.
    for (const Case& c : {Case{"1000", 1000}, Case{"", 0}, Case{"-30", -30}, Case{"99999999999", 2147483647}}) {
        SCOPED_TRACE(c.typed);
        Module1::table().N_Credits = 250;
        Dialog_SetCredits* dialog = Dialog_SetCredits::open(host);
        type(dialog, "EditField1", c.typed);
        // Cleared so that Show_Credits must come from this click.
        ports.log.clear();
        const int sounds = host.itemSounds;
        click(dialog, "PushButton1");
        EXPECT_EQ(Module1::table().N_Credits, c.credits);
        EXPECT_TRUE(ports.log.has("Show_Credits"));
        EXPECT_EQ(host.itemSounds, sounds + 1);
        // OK hides the dialog rather than closing it.
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(SetCreditsTest, TextThatIsNoNumberIsRefused)
{
    Module1::table().N_Credits = 250;
    Dialog_SetCredits* dialog = Dialog_SetCredits::open(host);
    EXPECT_EQ(text(dialog, "EditField1"), "250");
    EXPECT_EQ(dialog->size(), QSize(200, 150));
    EXPECT_EQ(control<QLineEdit>(dialog, "EditField1")->alignment() & Qt::AlignRight, Qt::AlignRight);
    type(dialog, "EditField1", "lots");
    click(dialog, "PushButton1");
    // Text that is not a number is refused. The credits stay at 250, the dialog stays open and no
    // sound plays.
    EXPECT_EQ(messages(), std::vector<std::string>{"Please type the number of credits."});
    EXPECT_EQ(Module1::table().N_Credits, 250);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(host.itemSounds, 0);
}

TEST_F(SetCreditsTest, HiddenItKeepsItsTextClosedItStartsAfresh)
{
    Module1::table().N_Credits = 250;
    Dialog_SetCredits* dialog = Dialog_SetCredits::open(host);
    type(dialog, "EditField1", "700");
    click(dialog, "PushButton2");  // Cancel
    EXPECT_EQ(Module1::table().N_Credits, 250);
    // Cancel only hides the dialog, so reopening it returns the same one with 700 still typed.
    EXPECT_EQ(Dialog_SetCredits::open(host), dialog);
    EXPECT_EQ(text(dialog, "EditField1"), "700");

    click(dialog, "PushButton1");
    // A hidden dialog keeps its text even after N_Credits changes. Only a closed and deleted one
    // starts again from the current credits.
    Module1::table().N_Credits = 5;  // a hand played meanwhile
    EXPECT_EQ(Dialog_SetCredits::open(host), dialog);
    EXPECT_EQ(text(dialog, "EditField1"), "700");

    dialog->close();
    settle();
    dialog = Dialog_SetCredits::open(host);
    EXPECT_EQ(text(dialog, "EditField1"), "5");
}

}  // namespace
}  // namespace storage_qt_test
