// Where the palettes and tool windows open: beside the table where they
// fit, else at the nearest place wholly inside the free area of the table's
// screen; tried on the screens people play on, and on the real windows.

#include "program_fixture.h"

#include "tools/qt/tool_windows.h"
#include "tools/qt/window_promotion.h"
#include "ui/card_palette.h"
#include "ui/control_palette.h"
#include "ui/counter_palette.h"
#include "ui/window_host.h"
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }
QT_END_NAMESPACE

namespace {

using M = play::MenuItem;

// The frames as a window manager draws them: a border of 1 and a title bar
// of 22 (the table's frame holds its menu bar too).
constexpr QSize kTable{802, 650};
constexpr QSize kControl{442, 84};
constexpr QSize kCounter{162, 99};
constexpr QSize kCardPalette{316, 144};
constexpr QSize kToolWindow{322, 524};

struct Screen {
    const char* name;
    QRect room;
};
const Screen kScreens[] = {
    {"1024x768", QRect(0, 0, 1024, 768)},
    {"1280x1024", QRect(0, 0, 1280, 1024)},
    {"1366x768", QRect(0, 0, 1366, 768)},
};

struct Window {
    const char* name;
    QSize frame;
    ui::BesideTable place;
};
const Window kWindows[] = {
    {"Control", kControl, ui::kControlPalettePlace},
    {"Game Counter", kCounter, ui::kCounterPalettePlace},
    {"Card Palette", kCardPalette, ui::kCardPalettePlace},
    {"first tool window", kToolWindow, ui::kFirstToolWindowPlace},
    {"fourth tool window",
     kToolWindow,
     {ui::kFirstToolWindowPlace.right + 3 * ui::kToolWindowStep,
      ui::kFirstToolWindowPlace.down + 3 * ui::kToolWindowStep}},
};

TEST(WindowPlacement, OnEachScreenBesideTheTableWhereItFitsElseTheNearestPlaceInside)
{
    struct Case {
        const char* what;
        QRect room;
        QPoint table;
        QSize frame;
        ui::BesideTable place;
        QPoint expected;
    };
    const QRect small(0, 0, 1024, 768), tall(0, 0, 1280, 1024), wide(0, 0, 1366, 768);
    const Case cases[] = {
        // 1024 x 768, the table in the middle: the Control palette and the
        // Game Counter fit on neither side and go to the right edge, at
        // their heights beside the table.
        {"1024: Control", small, {111, 59}, kControl, ui::kControlPalettePlace, {582, 59}},
        {"1024: Game Counter", small, {111, 59}, kCounter, ui::kCounterPalettePlace, {862, 167}},
        // ... a tool window lower than the screen allows comes up.
        {"1024: fourth tool window", small, {111, 59}, kToolWindow, kWindows[4].place, {702, 244}},
        // ... with the table at the left, the Game Counter fits beside it.
        {"1024: Game Counter, table left", small, {0, 0}, kCounter, ui::kCounterPalettePlace, {809, 108}},
        // 1280 x 1024, the table in the middle: the Control palette does not
        // fit on the right (its Repeat and Deal/Double buttons were cut) and
        // goes to the edge; the Game Counter fits beside the table.
        {"1280: Control", tall, {239, 187}, kControl, ui::kControlPalettePlace, {838, 187}},
        {"1280: Game Counter", tall, {239, 187}, kCounter, ui::kCounterPalettePlace, {1048, 295}},
        // ... the table at the right edge: on its left.
        {"1280: Control, table right", tall, {478, 0}, kControl, ui::kControlPalettePlace, {29, 0}},
        // 1366 x 768: with the table at the left every palette fits beside it.
        {"1366: Control", wide, {0, 0}, kControl, ui::kControlPalettePlace, {809, 0}},
        {"1366: Card Palette", wide, {0, 0}, kCardPalette, ui::kCardPalettePlace, {809, 231}},
        {"1366: tool window", wide, {0, 0}, kToolWindow, ui::kFirstToolWindowPlace, {809, 140}},
        // A second screen to the right of the first, with a panel at its top.
        {"second screen", QRect(1024, 30, 1280, 994), {1024, 30}, kControl, ui::kControlPalettePlace, {1833, 30}},
        {"second screen, table high",
         QRect(1024, 30, 1280, 994),
         {1300, 0},
         kControl,
         ui::kControlPalettePlace,
         {1862, 30}},
        // A window larger than the screen keeps its top left corner on it.
        {"too large", QRect(0, 0, 300, 400), {0, 0}, kToolWindow, ui::kFirstToolWindowPlace, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::besideTable(QRect(c.table, kTable), c.frame, c.place, c.room), c.expected);
    }
}

TEST(WindowPlacement, EveryWindowOpensWhollyOnTheTablesScreenAndBesideTheTableWhereItFits)
{
    for (const Screen& screen : kScreens) {
        const QRect room = screen.room;
        // The table anywhere on the screen, partly off it too.
        for (int x = room.left() - 200; x <= room.right() - 200; x += 37)
            for (int y = room.top() - 50; y <= room.bottom() - 300; y += 41)
                for (const Window& w : kWindows) {
                    SCOPED_TRACE(std::string(screen.name) + ", " + w.name + " at table " + std::to_string(x) + ", "
                                 + std::to_string(y));
                    const QRect table(QPoint(x, y), kTable);
                    const QRect at(ui::besideTable(table, w.frame, w.place, room), w.frame);
                    ASSERT_TRUE(room.contains(at));
                    const QRect right(QPoint(table.right() + w.place.right, at.top()), w.frame);
                    const bool rightFits = room.contains(right);
                    const bool leftFits = table.left() - w.place.right - w.frame.width() + 1 >= room.left();
                    if (rightFits)
                        ASSERT_EQ(at, right);  // where it always opened, when that is on the screen
                    else if (leftFits)
                        ASSERT_EQ(at.right(), table.left() - w.place.right);
                    else
                        ASSERT_EQ(at.right(), room.right());  // as near the right-hand place as the screen allows
                    // Up or down only as far as the screen needs.
                    const int wanted = table.top() + w.place.down;
                    ASSERT_EQ(at.top(), std::clamp(wanted, room.top(), room.bottom() + 1 - w.frame.height()));
                }
    }
}

class WindowPlacementInProgram : public ui_test::ProgramFixture {
protected:
    WindowPlacementInProgram()
    {
        startProgram();
        window().show();
    }
    ~WindowPlacementInProgram() override { stopProgram(); }

    QRect room() { return window().screen()->availableGeometry(); }
    // Where the rule puts `w`, with the frame it has now that it is shown.
    QPoint ruled(const QWidget* w, ui::BesideTable place)
    {
        return ui::besideTable(window().frameGeometry(), w->frameGeometry().size(), place, room());
    }
};

TEST_F(WindowPlacementInProgram, ThePalettesAndToolWindowsOpenByTheRule)
{
    // The table at the top left of a screen too small to have anything
    // beside it.
    window().move(room().topLeft());
    ASSERT_LT(room().right() - window().frameGeometry().right(), ui::kControlPalettePlace.right + 440);

    choose(M::Control_Palette);
    choose(M::Option_Counter);
    QWidget* control = program->windows().controlPalette();
    QWidget* counter = program->windows().counterPalette();
    QWidget* cards = ui::openCardPalette(&window());
    tools::qt::Tool_Promotion_Action();
    QWidget* tool = tools::qt::promotionWindow();
    const struct {
        const char* name;
        QWidget* window;
        ui::BesideTable place;
    } opened[] = {
        {"Control", control, ui::kControlPalettePlace},
        {"Game Counter", counter, ui::kCounterPalettePlace},
        {"Card Palette", cards, ui::kCardPalettePlace},
        {"Promotions", tool, ui::kFirstToolWindowPlace},
    };
    for (const auto& o : opened) {
        SCOPED_TRACE(o.name);
        ASSERT_NE(o.window, nullptr);
        ASSERT_TRUE(o.window->isVisible());
        EXPECT_TRUE(room().contains(o.window->frameGeometry()));
        EXPECT_EQ(o.window->frameGeometry().topLeft(), ruled(o.window, o.place));
    }
    cards->close();
}

}  // namespace
