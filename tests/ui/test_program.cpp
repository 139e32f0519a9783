// The program's windows put together on the offscreen platform: menu
// commands reaching their handlers by name, the enabling pass after each
// step, the keys through the key tracker and back from a closed menu, the
// Auto Play timer, the two palettes and the one close that writes the
// resume file.

#include "program_fixture.h"

#include "platform/qt/canvas_widget.h"
#include "platform/qt/qt_services.h"
#include "play/animation_options.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/rules_state.h"
#include "storage/qt/dialog_set_credits.h"
#include "support/game_status_print.h"
#include "ui/control_palette.h"
#include "ui/counter_palette.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"
#include "ui/window_host.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using M = play::MenuItem;

class ProgramTest : public ui_test::ProgramFixture {
protected:
    ProgramTest()
    {
        startProgram();
        Module1::settings().P_Menu_Language = 1;
        Module1::table().N_Credits = 100;
        ports.log.clear();
    }
    ~ProgramTest() override { Module1::table().OK_AutoPlay = false; }
};

TEST_F(ProgramTest, MenuCommandsReachTheirHandlersByTheirItemsNames)
{
    choose(M::Game_2);
    EXPECT_EQ(Module1::rules().gamekind, 2);
    EXPECT_TRUE(menus().isChecked(M::Game_2));
    EXPECT_FALSE(menus().isChecked(M::Game_1));

    const bool animation = Module_Animation::options().Animation;
    choose(M::Option_Animation);
    EXPECT_EQ(Module_Animation::options().Animation, !animation);
    EXPECT_EQ(menus().isChecked(M::Option_Animation), !animation);

    // "Show Main Window" is the application's: the window comes back.
    window().showMinimized();
    choose(M::Control_Mainwindow);
    EXPECT_FALSE(window().windowState() & Qt::WindowMinimized);
    window().hide();
}

TEST_F(ProgramTest, TheMenusFollowEveryStep)
{
    menus().EnableMenuItems();
    EXPECT_TRUE(menus().isEnabled(M::Game_5));
    EXPECT_TRUE(menus().isEnabled(M::Option_VeryFast));
    EXPECT_TRUE(menus().isEnabled(M::Game_More));
    EXPECT_FALSE(menus().isEnabled(M::Game_u01));
    EXPECT_FALSE(menus().isEnabled(M::Tutor_History));
    EXPECT_TRUE(menus().isEnabled(M::File_Records));
    EXPECT_TRUE(menus().isEnabled(M::About));

    window().PushButton1()->click();  // bet and deal: cards in the hold phase
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_FALSE(menus().isEnabled(M::Game_5));
    EXPECT_FALSE(menus().isEnabled(M::Option_VeryFast));
    EXPECT_TRUE(menus().isEnabled(M::Option_Auto));

    window().PushButton1()->click();  // draw
    EXPECT_TRUE(menus().isEnabled(M::Game_5));

    choose(M::Game_12);  // deuces wild: no tutor, no automatic play
    EXPECT_FALSE(menus().isEnabled(M::Tutor_ShowEV));
    EXPECT_FALSE(menus().isEnabled(M::Option_AutoFast));
    EXPECT_TRUE(menus().isEnabled(M::Game_1));
}

TEST_F(ProgramTest, KeysActThroughTheKeyTrackerOnlyWhileTheirKeyIsDown)
{
    platform::qt::QtKeyState tracker;
    QApplication::instance()->installEventFilter(&tracker);
    platform::services().keys = &tracker;

    auto send = [&](QEvent::Type type, Qt::Key key, const QString& text) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(&window(), &event);
    };
    send(QEvent::KeyPress, Qt::Key_C, "c");
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    EXPECT_EQ(Module1::table().N_Wager, 1);
    send(QEvent::KeyRelease, Qt::Key_C, "c");

    // A press handled after its key was released: nothing.
    EXPECT_TRUE(window().Event_KeyDown("c"));
    EXPECT_EQ(Module1::table().N_Wager, 1);

    send(QEvent::KeyPress, Qt::Key_1, "1");  // status 1 takes holds
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[0]);
    send(QEvent::KeyPress, Qt::Key_Space, " ");
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    send(QEvent::KeyRelease, Qt::Key_Space, " ");
    send(QEvent::KeyPress, Qt::Key_G, "G");
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[4]);

    QApplication::instance()->removeEventFilter(&tracker);
    platform::services().keys = &platform.keys;
}

TEST_F(ProgramTest, AutoPlayRunsOnTheTimer)
{
    choose(M::Option_Auto);
    EXPECT_EQ(platform.messages.messages.back(), "Press Ctrl key to stop auto play.");
    ASSERT_TRUE(Module1::table().OK_AutoPlay);
    window().Timer1_Action();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    window().Timer1_Action();
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    window().Timer1_Action();
    EXPECT_NE(Module1::table().GameStatus, Module1::game_status::Dealt);

    platform.keys.commandHeld = true;
    window().Timer1_Action();
    EXPECT_FALSE(Module1::table().OK_AutoPlay);
    EXPECT_EQ(platform.messages.messages.back(), "Click OK to terminate Auto Play.");
}

TEST_F(ProgramTest, TheControlPaletteComesAndGoesWithItsCaption)
{
    choose(M::Control_Palette);
    QPointer<ui::Controlpalette> palette = program->windows().controlPalette();
    ASSERT_FALSE(palette.isNull());
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(menus().caption(M::Control_Palette), "Hide Control Palette");
    EXPECT_FALSE(palette->SelectButton1(0)->isEnabled());

    palette->PBtn_Repeat()->click();  // the last wager, dealt
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_TRUE(palette->SelectButton1(0)->isEnabled());
    palette->SelectButton1(2)->click();
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[2]);
    palette->PBtn_Deal()->click();  // draw
    EXPECT_FALSE(palette->SelectButton1(0)->isEnabled());

    choose(M::Control_Palette);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(menus().caption(M::Control_Palette), "Show Control Palette");
    choose(M::Control_Palette);
    palette->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(palette.isNull());
    EXPECT_FALSE(Module1::table().F_ShowControlPalette);
    EXPECT_EQ(menus().caption(M::Control_Palette), "Show Control Palette");
}

TEST_F(ProgramTest, TheGameCounterShowsTheGamesPlayed)
{
    choose(M::Option_Counter);
    QPointer<ui::CounterPalette> counter = program->windows().counterPalette();
    ASSERT_FALSE(counter.isNull());
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(counter->windowTitle(), "Game Counter");
    EXPECT_EQ(menus().caption(M::Option_Counter), "Hide Game Counter");
    window().PushButton1()->click();
    EXPECT_EQ(Module1::table().N_GamePlayed, 1);

    counter->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(counter.isNull());
    EXPECT_FALSE(Module1::table().F_ShowCounter);
    EXPECT_EQ(menus().caption(M::Option_Counter), "Show Game Counter");
    choose(M::Option_Counter);
    EXPECT_NE(program->windows().counterPalette(), nullptr);
}

TEST_F(ProgramTest, EveryQuitClosesTheMainWindowWhichCollectsTheWinAndWritesTheResumeFileOnce)
{
    window().show();
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = 40;
    Module1::settings().P_PayoutSpeed = 0;
    choose(M::File_Quit);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(Module1::table().N_Credits, 140);
    EXPECT_EQ(ports.log.count("files Write_Resume"), 1);
    window().close();
    choose(M::File_Close);
    EXPECT_EQ(ports.log.count("files Write_Resume"), 1);
}

}  // namespace

namespace {

TEST_F(ProgramTest, ShiftAndAltHeldAtOpeningShowTheCardPalette)
{
    auto cardPalettes = [] {
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += w->inherits("ui::Cardpalette") && w->isVisible();
        return shown;
    };
    const int before = cardPalettes();
    platform.keys.shiftHeld = true;
    window().Event_Open();
    EXPECT_EQ(cardPalettes(), before);  // Shift alone: no palette
    platform.keys.optionHeld = true;
    window().Event_Open();
    EXPECT_EQ(cardPalettes(), 1);
}

}  // namespace

namespace {

// A key typed on the keyboard goes where the window system's routing sends
// it: to an open menu first, else to the widget with the keyboard focus,
// else to the window in front.
void typeKey(Qt::Key key, const QString& text = {})
{
    QWidget* to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    if (!to)
        to = QApplication::activeWindow();
    ASSERT_NE(to, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

TEST_F(ProgramTest, AMenuClosedWithEscapeGivesTheKeysBackToTheTable)
{
    window().show();
    window().activateWindow();
    for (int i = 0; i < 10 && QApplication::activeWindow() != &window(); ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window());
    window().PushButton1()->click();  // bet and deal: the hold phase
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);

    // Tools opened with the mouse; the arrow key moves on to Option, and
    // the bar keeps the keyboard while a menu of it is open.
    QMenuBar* bar = menus().bar();
    const QPoint tools = bar->actionGeometry(menus().menu(M::Tool)->menuAction()).center();
    QMouseEvent click(QEvent::MouseButtonPress, tools, bar->mapToGlobal(tools), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &click);
    ASSERT_TRUE(menus().menu(M::Tool)->isVisible());
    typeKey(Qt::Key_Right);
    // Only the events already posted run here: the offscreen platform would
    // otherwise move the activation to the menu, which no desktop does.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), menus().menu(M::Option));

    // Escape closes it, and the next space is the table's: the draw.
    typeKey(Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(bar->activeAction(), nullptr);
    platform.keys.down = {platform::Key::Space};
    typeKey(Qt::Key_Space, " ");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Module1::table().GameStatus,
              Module1::table().N_Win > 0 ? Module1::game_status::WinPending : Module1::game_status::Ready);
    platform.keys.down.clear();
    window().hide();
}

}  // namespace

namespace {

int visibleSoundTestWindows()
{
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->inherits("display::Window_SoundTest") && w->isVisible();
    return shown;
}

TEST_F(ProgramTest, TheShiftVariantsOfMenuCommandsHaveTheirCtrlShiftShortcuts)
{
    window().show();
    window().activateWindow();
    for (int i = 0; i < 10 && QApplication::activeWindow() != &window(); ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window());
    ASSERT_FALSE(platform.keys.shiftHeld);  // the key alone says Shift

    // Ctrl+Shift+I: the set-credits dialog, and the credits as they were.
    QTest::keyClick(&window(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    storage::qt::Dialog_SetCredits* setCredits = storage::qt::Dialog_SetCredits::instance();
    ASSERT_NE(setCredits, nullptr);
    EXPECT_TRUE(setCredits->isVisible());
    EXPECT_EQ(Module1::table().N_Credits, 100);
    setCredits->close();
    window().activateWindow();
    for (int i = 0; i < 10 && QApplication::activeWindow() != &window(); ++i)
        QCoreApplication::processEvents();
    QTest::keyClick(&window(), Qt::Key_I, Qt::ControlModifier);  // the plain command
    EXPECT_EQ(Module1::table().N_Credits, 200);

    // Ctrl+Shift+S: the Sound Test window, the switch left as it was.
    const bool sound = Module1::settings().SoundPlay;
    const int before = visibleSoundTestWindows();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(visibleSoundTestWindows(), before + 1);
    EXPECT_EQ(Module1::settings().SoundPlay, sound);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("display::Window_SoundTest"))
            w->close();

    // Like the item itself, the shortcut does nothing while the item is
    // disabled: a run holding the table refuses credit changes.
    menus().setEnabled(M::Control_Insert, false);
    window().activateWindow();
    for (int i = 0; i < 10 && QApplication::activeWindow() != &window(); ++i)
        QCoreApplication::processEvents();
    setCredits = storage::qt::Dialog_SetCredits::instance();
    const bool openBefore = setCredits && setCredits->isVisible();
    QTest::keyClick(&window(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    setCredits = storage::qt::Dialog_SetCredits::instance();
    EXPECT_EQ(setCredits && setCredits->isVisible(), openBefore);
    EXPECT_FALSE(openBefore);
    window().hide();
}

}  // namespace
