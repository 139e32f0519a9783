// The Control palette on the offscreen platform: its window and buttons at
// their places, each button running its control, nothing while a step runs,
// and the close box.

#include "play/commands/menu_commands.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "rules/rules_test_support.h"
#include "support/fake_platform.h"
#include "support/fake_play_ports.h"
#include "support/game_status_print.h"
#include "support/qt_test_app.h"
#include "ui/control_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

using M = play::MenuItem;

// Each test opens a fresh, shown palette on game 1 with the table Ready, 10 credits, no wager, a
// max bet of 50, English menus and the palette flag on.
class ControlPaletteTest : public ::testing::Test {
protected:
    ControlPaletteTest()
    {
        testing_support::qtApp();
        Module1::rules().gamekind = 1;
        Module1::Set_Games();
        Module1::table().GameStatus = Module1::game_status::Ready;
        Module1::table().N_Credits = 10;
        Module1::table().N_Wager = 0;
        Module1::table().N_Win = 0;
        Module1::table().LastWager = 1;
        Module1::settings().N_MaxBet = 50;
        Module1::settings().P_Menu_Language = 1;
        Module1::table().F_ShowControlPalette = true;
        Module_DoubleDown::doubleDown().Btn_Select = {};
        // Held by QPointer, which turns null once the palette is deleted, as it is by its own
        // close box.
        palette = new ui::Controlpalette;
        palette->show();
    }
    ~ControlPaletteTest() override
    {
        // After the close box has deleted the palette, data() is null, and deleting null does
        // nothing.
        delete palette.data();
        // The palette flag and game status are put back so later tests do not start with them.
        Module1::table().F_ShowControlPalette = false;
        Module1::table().GameStatus = Module1::game_status::Ready;
        rules_test::clearRuleState();
    }

    testing_support::FakePlatform platform;
    testing_support::FakePlayPorts ports;
    QPointer<ui::Controlpalette> palette;
};

TEST_F(ControlPaletteTest, TheWindowAndItsButtonsAtTheirPlaces)
{
    EXPECT_EQ(palette->windowTitle(), "Control");
    EXPECT_EQ(palette->size(), QSize(440, 60));
    EXPECT_EQ(palette->minimumSize(), palette->maximumSize());
    EXPECT_EQ(palette->palette().color(QPalette::Window), QColor(0xEE, 0xEE, 0xEE));
    for (int i = 0; i < 5; ++i) {
        QToolButton* b = palette->SelectButton1(i);
        // The Select buttons are 62 wide from x 65, so button 4 spans x 313 to 375.
        EXPECT_EQ(b->geometry(), QRect(65 + 62 * i, 0, 62, 24)) << i;
        EXPECT_EQ(b->text(), "Select");
        // The Select buttons start disabled, and the test enables them before clicking them.
        EXPECT_FALSE(b->isEnabled()) << i;
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
    const std::pair<QPushButton*, std::pair<QRect, QString>> pushes[] = {
        {palette->PBtn_Collect(), {QRect(10, 32, 75, 20), "Collect"}},
        {palette->PBtn_Ride(), {QRect(92, 32, 80, 20), "Ride/Max"}},
        {palette->PBtn_1bet(), {QRect(180, 32, 60, 20), "1 bet"}},
        {palette->PBtn_Repeat(), {QRect(248, 32, 75, 20), "Repeat"}},
        {palette->PBtn_Deal(), {QRect(330, 32, 100, 20), "Deal/Double"}},
    };
    for (const auto& [button, place] : pushes) {
        EXPECT_EQ(button->geometry(), place.first) << place.second.toStdString();
        EXPECT_EQ(button->text(), place.second);
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(ControlPaletteTest, ButtonsRunTheirControlsExceptWhileAStepRuns)
{
    // Two single bets from 10 credits leave a wager of 2 and 8 credits, with the status Wagered.
    palette->PBtn_1bet()->click();
    palette->PBtn_1bet()->click();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    EXPECT_EQ(Module1::table().N_Wager, 2);
    EXPECT_EQ(Module1::table().N_Credits, 8);

    {
        // While the guard is alive a step counts as running, so both clicks are ignored. Leaving
        // the block ends the guard.
        play::StepGuard running;
        palette->PBtn_1bet()->click();
        palette->PBtn_Deal()->click();
    }
    EXPECT_EQ(Module1::table().N_Wager, 2);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);

    // Select buttons toggle the holds (status 1 takes them at any time).
    palette->setSelectButtonsEnabled(true);
    // Btn_Select was cleared in the constructor, so the first click sets position 3 and the second
    // click clears it.
    palette->SelectButton1(3)->click();
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[3]);
    palette->SelectButton1(3)->click();
    EXPECT_FALSE(Module_DoubleDown::doubleDown().Btn_Select[3]);

    // Deal/Double with no wager does nothing.
    Module1::table().GameStatus = Module1::game_status::Ready;
    // With the status back to Ready and no wager placed, Deal leaves the status as it was.
    palette->PBtn_Deal()->click();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

TEST_F(ControlPaletteTest, TheCloseBoxRestoresTheMenuCaptionAndEndsThePalette)
{
    // Japanese menus, so the restored caption must be the Japanese one.
    Module1::settings().P_Menu_Language = 0;
    palette->close();
    // processEvents delivers the close, and sendPostedEvents runs the deferred delete, so the
    // QPointer is null by the last check.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Module1::table().F_ShowControlPalette);
    EXPECT_EQ(ports.window.captions[M::Control_Palette], "コントロールパレットを表示");
    EXPECT_TRUE(palette.isNull());
}

}  // namespace
