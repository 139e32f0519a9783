// The main window: the table at its size with every control at its place,
// drawn from the game state after the start-up, and a hand played with the
// Return key and clicks on the cards.

#include "display/colours_and_fonts.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/qt_services.h"
#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/rules_port.h"
#include "rules/rules_state.h"
#include "rules/rules_test_support.h"
#include "support/fake_platform.h"
#include "support/game_status_print.h"
#include "support/qt_test_app.h"
#include "ui/mainwindow.h"
#include "ui/rules_bridge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

namespace {

const QColor kBackground(51, 51, 51);

// The window as the program opens it: start-up with its display, then the
// window's Open event.
class MainwindowTest : public ::testing::Test {
protected:
    MainwindowTest()
    {
        testing_support::qtApp();
        std::filesystem::copy_file(std::filesystem::path(KELVANE_DATA_DIR) / "Hands", platform.dir.path() / "Hands");
        window = std::make_unique<ui::Mainwindow>(resources);
        bridge = std::make_unique<ui::RulesBridge>(window->table());
        rules::setRulesPort(bridge.get());
        play::ports::ports().display = &window->table();
        Module1::Main();
        window->Event_Open();
    }
    ~MainwindowTest() override
    {
        play::ports::ports() = play::ports::Ports{};
        rules::setRulesPort(nullptr);
        rules_test::clearRuleState();
    }

    // What the table shows, composed as on screen.
    QImage screen() { return window->tableArea()->grab().toImage(); }
    QColor at(int x, int y) { return QColor(screen().pixel(x, y)); }

    testing_support::FakePlatform platform;
    display::Resources resources{platform.dir.path() / "Resources"};
    std::unique_ptr<ui::Mainwindow> window;
    std::unique_ptr<ui::RulesBridge> bridge;
};

TEST_F(MainwindowTest, TheTableIs800By600UnderTheTitleKelvaneAndCannotBeResized)
{
    EXPECT_EQ(window->windowTitle(), "Kelvane");
    EXPECT_EQ(window->tableArea()->size(), QSize(800, 600));
    window->adjustSize();
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    // A menu bar makes the window taller and leaves the table as it is.
    auto* bar = new QMenuBar;
    bar->addMenu("File");
    window->Layout(bar);
    window->adjustSize();
    EXPECT_EQ(window->tableArea()->size(), QSize(800, 600));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_GT(window->height(), 600);
}

TEST_F(MainwindowTest, TheOpeningTableShowsPayTableBacksMetersStripAndPower)
{
    const QImage table = screen();
    auto px = [&](int x, int y) { return QColor(table.pixel(x, y)); };
    // The pay table's header row at the top, inside its frame at (20, 4).
    EXPECT_EQ(px(20, 4 + 50), QColor(255, 255, 255));
    EXPECT_EQ(px(20 + 245, 4 + 3), QColor(31, 31, 47));
    EXPECT_EQ(px(20 + 245, 4 + 21), QColor(143, 79, 0));
    // Nothing drawn between the table's frame and the cards.
    EXPECT_EQ(px(400, 250), kBackground);
    // Five backs at x 120 + 114 i, y 338, the strips empty.
    for (int i = 0; i < 5; ++i) {
        const int left = 120 + 114 * i;
        EXPECT_NE(px(left + 52, 338 + 72), kBackground) << i;
        EXPECT_EQ(px(left + 52, 320 + 5), kBackground) << i;
        EXPECT_EQ(px(left + 52, 482 + 10), kBackground) << i;
    }
    EXPECT_EQ(px(119, 400), kBackground);
    // The meter boxes, and the message strip in its light grey frame.
    EXPECT_EQ(px(10 + 3, 530 + 2), QColor(31, 31, 47));
    EXPECT_EQ(px(78 + 3, 530 + 2), QColor(31, 31, 47));
    EXPECT_EQ(px(662 + 3, 530 + 2), QColor(31, 31, 47));
    EXPECT_EQ(px(10 + 3, 530 + 30), kBackground);
    EXPECT_EQ(px(178, 510), QColor(207, 207, 207));
    EXPECT_EQ(px(497, 569), QColor(207, 207, 207));

    EXPECT_EQ(window->label("StaticText9", -1)->text(), "POWER");
    EXPECT_EQ(window->label("StaticText6", 0)->text(), "BET");
    EXPECT_EQ(window->label("StaticText7", 0)->text(), "WIN");
    EXPECT_EQ(window->label("StaticText8", 0)->text(), "CREDITS");
    EXPECT_EQ(window->label("StaticText9", -1)->geometry(), QRect(10, 572, 780, 18));
    EXPECT_EQ(window->canvas("Canvas6")->geometry(), QRect(20, 4, 760, 310));
    EXPECT_EQ(window->canvas("Canvas7")->geometry(), QRect(501, 510, 157, 60));
    // The two buttons only take keys: they lie below the table.
    EXPECT_GE(window->PushButton1()->y(), 600);
    EXPECT_GE(window->PushButton2()->y(), 600);
    EXPECT_EQ(window->PushButton1()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(window->Timer1()->isActive());
}

TEST_F(MainwindowTest, AHandIsPlayedWithTheReturnKeyAndClicksOnTheCards)
{
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    window->PushButton1()->click();
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(Module1::table().N_Wager, 1);
    // Five faces where the backs were.
    window->table().Show_Cardi(0, 0);
    const QColor back = at(120 + 30, 338 + 30);
    window->Canvas1_Paint();
    int faces = 0;
    for (int i = 0; i < 5; ++i)
        faces += at(120 + 114 * i + 30, 338 + 30) != back;
    EXPECT_EQ(faces, 5);

    // A click on the fifth card holds it and writes HELD under it.
    window->Canvas1_MouseDown(4);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[4]);
    const QImage held = window->Canvas1(4)->image();
    int lit = 0;
    for (int y = 162; y < 180; ++y)
        for (int x = 0; x < 104; ++x)
            lit += QColor(held.pixel(x, y)).lightness() > 200;
    EXPECT_GT(lit, 20);

    window->PushButton1()->click();
    EXPECT_TRUE(Module1::table().GameStatus == Module1::game_status::Ready
                || Module1::table().GameStatus == Module1::game_status::WinPending);
    EXPECT_EQ(Module_Count::shared().D_Cards[5], Module1::rules().RowCards[4]);
}

TEST_F(MainwindowTest, TheBackgroundColourOfTheSettingsFillsTheTableAtOpen)
{
    Module1::settings().back_color = {0, 80, 0};
    window->Event_Open();
    EXPECT_EQ(at(400, 250), QColor(0, 80, 0));
    EXPECT_EQ(at(120 + 52, 320 + 5), QColor(0, 80, 0));
    EXPECT_EQ(at(10 + 30, 530 + 35), QColor(0, 80, 0));
    Module1::settings().back_color = {51, 51, 51};
}

TEST_F(MainwindowTest, EscapeMinimisesTheWindowInsteadOfHidingIt)
{
    window->show();
    window->PushButton2()->click();
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    window->hide();
}

TEST(QtKeyState, TheSpaceBarIsDownFromItsPressToItsRelease)
{
    testing_support::qtApp();
    platform::qt::QtKeyState keys;
    QObject target;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    keys.eventFilter(&target, &press);
    EXPECT_TRUE(keys.isDown(platform::Key::Space));
    EXPECT_FALSE(keys.isDown(platform::Key::Z));
    keys.eventFilter(&target, &repeatRelease);
    EXPECT_TRUE(keys.isDown(platform::Key::Space));
    keys.eventFilter(&target, &release);
    EXPECT_FALSE(keys.isDown(platform::Key::Space));
}

}  // namespace
