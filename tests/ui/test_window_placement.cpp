// Where the palettes and tool windows open: beside the table where they
// fit, else over it where they hide none of its parts, else where they hide
// the least; always wholly on the table's screen. Tried on the screens
// people play on, and on the real windows.

#include "program_fixture.h"

#include "rules/rules_state.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_promotion.h"
#include "ui/card_palette.h"
#include "ui/control_palette.h"
#include "ui/counter_palette.h"
#include "ui/window_host.h"
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
QT_END_NAMESPACE

namespace {

using M = play::MenuItem;

// The frames as openbox draws them: a border of 1 and a title bar of 20 (the
// table's frame holds its menu bar of 19 too, above its 800 x 600 area).
constexpr QSize kTable{802, 640};
constexpr QPoint kTableArea{1, 39};
constexpr QSize kControl{442, 82};
constexpr QSize kCounter{162, 97};
constexpr QSize kCardPalette{316, 142};
constexpr QSize kToolWindow{322, 522};

// Pay tables of Jacks or Better (nine rows and the header) and of the games
// with the most rows (sixteen and the header).
constexpr int kJacksOrBetterRows = 10;
constexpr int kLongestRows = 17;

ui::TableOnScreen tableAt(QPoint frame, int payRows)
{
    return {QRect(frame, kTable), frame + kTableArea, ui::tablePartsInSight(payRows)};
}

struct Screen {
    const char* name;
    QRect room;
};
const Screen kScreens[] = {
    {"1024x768", QRect(0, 0, 1024, 768)},
    {"1280x800", QRect(0, 0, 1280, 800)},
    {"1366x768", QRect(0, 0, 1366, 768)},
    {"1920x1080", QRect(0, 0, 1920, 1080)},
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
    {"tool window", kToolWindow, ui::kFirstToolWindowPlace},
};

TEST(WindowPlacement, TheTablesPartsAreItsPayRowsItsCardsAndTheBandOfItsMeters)
{
    const std::vector<ui::TablePart> jacks = ui::tablePartsInSight(kJacksOrBetterRows);
    ASSERT_EQ(jacks.size(), 3u);
    EXPECT_EQ(jacks[0].rect, QRect(20, 4, 760, 184));     // nine rows of 18 and the header, framed
    EXPECT_EQ(jacks[1].rect, QRect(120, 320, 560, 180));  // the five cards with their strips
    EXPECT_EQ(jacks[2].rect, QRect(10, 510, 780, 60));    // meters, captions, message strip, tutor's box
    EXPECT_EQ(ui::tablePartsInSight(kLongestRows)[0].rect, QRect(20, 4, 760, 276));  // rows of 16
    // Rather some of the pays hidden than a card or a meter.
    EXPECT_LT(jacks[0].weight, jacks[1].weight);
    EXPECT_EQ(jacks[1].weight, jacks[2].weight);
}

TEST(WindowPlacement, BesideTheTableWhereItFits)
{
    struct Case {
        const char* what;
        QRect room;
        QPoint table;
        QSize frame;
        ui::BesideTable place;
        std::optional<QPoint> expected;
    };
    const QRect small(0, 0, 1024, 768), tall(0, 0, 1280, 1024), wide(0, 0, 1366, 768);
    const Case cases[] = {
        // 1024 x 768, the table in the middle: neither side has room.
        {"1024: Control", small, {111, 64}, kControl, ui::kControlPalettePlace, std::nullopt},
        {"1024: Game Counter", small, {111, 64}, kCounter, ui::kCounterPalettePlace, std::nullopt},
        // ... with the table at the left, the Game Counter fits beside it.
        {"1024: Game Counter, table left", small, {0, 0}, kCounter, ui::kCounterPalettePlace, QPoint(809, 108)},
        // 1280 x 1024, the table in the middle: the Game Counter fits on the
        // right, the Control palette on neither side.
        {"1280: Game Counter", tall, {239, 192}, kCounter, ui::kCounterPalettePlace, QPoint(1048, 300)},
        {"1280: Control", tall, {239, 192}, kControl, ui::kControlPalettePlace, std::nullopt},
        // ... the table at the right edge: on its left.
        {"1280: Control, table right", tall, {478, 0}, kControl, ui::kControlPalettePlace, QPoint(29, 0)},
        // 1366 x 768: with the table at the left every window fits beside
        // it, a tool window lower than the screen allows coming up.
        {"1366: Control", wide, {0, 0}, kControl, ui::kControlPalettePlace, QPoint(809, 0)},
        {"1366: Card Palette", wide, {0, 0}, kCardPalette, ui::kCardPalettePlace, QPoint(809, 231)},
        {"1366: tool window", wide, {0, 0}, kToolWindow, ui::kFirstToolWindowPlace, QPoint(809, 140)},
        {"1366: tool window, table low", wide, {0, 300}, kToolWindow, ui::kFirstToolWindowPlace, QPoint(809, 246)},
        // A second screen to the right of the first, with a panel at its top.
        {"second screen", QRect(1024, 30, 1280, 994), {1024, 30}, kControl, ui::kControlPalettePlace, QPoint(1833, 30)},
        // ... and the table higher than its top, moved down as far as it
        // needs, still beside the table.
        {"second screen, table high",
         QRect(1024, 30, 1280, 994),
         {1024, 0},
         kControl,
         ui::kControlPalettePlace,
         QPoint(1833, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::besideTable(QRect(c.table, kTable), c.frame, c.place, c.room), c.expected);
        if (c.expected) {
            EXPECT_EQ(ui::openingPlace(tableAt(c.table, kJacksOrBetterRows), c.frame, c.place, c.room), *c.expected);
        }
    }
}

// How many pixels of some rectangles any window rectangle covers, each as
// many times as its rectangle's weight, read in one step from a table of
// sums over the screen.
class CoveredPixels {
public:
    CoveredPixels(const QRect& room, const std::vector<ui::TablePart>& rects)
        : room_(room), width_(room.width() + 1), sums_(static_cast<std::size_t>(width_) * (room.height() + 1), 0)
    {
        std::vector<std::uint8_t> covered(static_cast<std::size_t>(room.width()) * room.height(), 0);
        for (const ui::TablePart& r : rects) {
            const QRect in = r.rect.intersected(room);
            for (int y = in.top(); y <= in.bottom(); ++y)
                for (int x = in.left(); x <= in.right(); ++x)
                    covered[static_cast<std::size_t>(y - room.top()) * room.width() + (x - room.left())] =
                        static_cast<std::uint8_t>(r.weight);
        }
        for (int y = 0; y < room.height(); ++y)
            for (int x = 0; x < room.width(); ++x)
                sum(x + 1, y + 1) =
                    covered[static_cast<std::size_t>(y) * room.width() + x] + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    }
    long long of(const QRect& r) const
    {
        const int x0 = r.left() - room_.left(), y0 = r.top() - room_.top();
        const int x1 = x0 + r.width(), y1 = y0 + r.height();
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
    }

private:
    std::int32_t& sum(int x, int y) { return sums_[static_cast<std::size_t>(y) * width_ + x]; }
    long long at(int x, int y) const { return sums_[static_cast<std::size_t>(y) * width_ + x]; }
    QRect room_;
    int width_;
    std::vector<std::int32_t> sums_;  // a screen's weighted pixels fit
};

// On every screen people play on, with the table in the middle (where the
// window manager puts it) or at the top left, each window opens wholly on
// the screen: beside the table where it fits; else hiding none of the
// table's title and menu bar, pay rows, cards, meters, message strip and
// tutor's box wherever such a place exists; else hiding as little of them
// as any place would, by their weights. Every place on the screen is tried
// to know.
TEST(WindowPlacement, OverTheTableTheWindowsHideNoneOfItsPartsWhereAPlaceExistsElseTheLeast)
{
    for (const Screen& screen : kScreens)
        for (const int rows : {kJacksOrBetterRows, kLongestRows}) {
            const QRect room = screen.room;
            const QPoint middle((room.width() - kTable.width()) / 2, (room.height() - kTable.height()) / 2);
            for (const QPoint corner : {middle, QPoint(0, 0)}) {
                const ui::TableOnScreen table = tableAt(corner, rows);
                const QRect titleBar(table.frame.topLeft(), QSize(kTable.width(), kTableArea.y()));
                std::vector<ui::TablePart> parts;
                for (const ui::TablePart& part : table.parts)
                    parts.push_back({part.rect.translated(table.area), part.weight});
                const CoveredPixels titleCovered(room, {{titleBar, 1}});
                const CoveredPixels partsCovered(room, parts);
                for (const Window& w : kWindows) {
                    SCOPED_TRACE(std::string(screen.name) + ", " + std::to_string(rows) + " rows, table at "
                                 + std::to_string(corner.x()) + ", " + std::to_string(corner.y()) + ": " + w.name);
                    const QRect at(ui::openingPlace(table, w.frame, w.place, room), w.frame);
                    ASSERT_TRUE(room.contains(at));
                    if (ui::besideTable(table.frame, w.frame, w.place, room)) {
                        EXPECT_FALSE(at.intersects(table.frame));
                        continue;
                    }
                    // The least any place hides: of the title bar first, then
                    // of the parts.
                    std::pair<long long, long long> least{titleBar.width() * titleBar.height(), 0};
                    for (int y = room.top(); y + w.frame.height() <= room.top() + room.height(); ++y)
                        for (int x = room.left(); x + w.frame.width() <= room.left() + room.width(); ++x) {
                            const QRect r(QPoint(x, y), w.frame);
                            least = std::min(least, {titleCovered.of(r), partsCovered.of(r)});
                        }
                    EXPECT_EQ(titleCovered.of(at), least.first);
                    EXPECT_EQ(partsCovered.of(at), least.second);
                }
            }
        }
}

// In Jacks or Better the band between the pay rows and the cards holds the
// Control palette, and the Game Counter opened after it goes where it hides
// neither the table nor the palette; a second tool window opened where the
// first would cover it stays clear of it.
TEST(WindowPlacement, AWindowOpenedAfterAnotherLeavesItInSight)
{
    const QRect room(0, 0, 1024, 768);
    const ui::TableOnScreen table = tableAt({111, 64}, kJacksOrBetterRows);
    const QRect control(ui::openingPlace(table, kControl, ui::kControlPalettePlace, room), kControl);
    const QRect band(table.frame.left(), table.area.y() + 188, table.frame.width(), 320 - 188);
    EXPECT_TRUE(band.contains(control.intersected(table.frame)));
    const QRect counter(ui::openingPlace(table, kCounter, ui::kCounterPalettePlace, room, {control}), kCounter);
    EXPECT_FALSE(counter.intersects(control));
    for (const ui::TablePart& part : table.parts)
        EXPECT_FALSE(counter.intersects(part.rect.translated(table.area)));

    const QRect first(ui::openingPlace(table, kToolWindow, ui::kFirstToolWindowPlace, room), kToolWindow);
    const QRect second(ui::openingPlace(table, kToolWindow, ui::kFirstToolWindowPlace, room, {first}), kToolWindow);
    EXPECT_TRUE(room.contains(second));
    EXPECT_LT(second.intersected(first).width() * second.intersected(first).height(),
              kToolWindow.width() * kToolWindow.height());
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
    // Where the rule puts `w`, with the frame it has now that it is shown,
    // clear of the windows opened before it.
    QPoint ruled(const QWidget* w, ui::BesideTable place, const std::vector<QRect>& before)
    {
        const ui::TableOnScreen table{window().frameGeometry(), window().centralWidget()->mapToGlobal(QPoint(0, 0)),
                                      ui::tablePartsInSight(Module1::rules().N_HandswithReturn)};
        return ui::openingPlace(table, w->frameGeometry().size(), place, room(), before);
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
    std::vector<QRect> before;
    for (const auto& o : opened) {
        SCOPED_TRACE(o.name);
        ASSERT_NE(o.window, nullptr);
        ASSERT_TRUE(o.window->isVisible());
        EXPECT_TRUE(room().contains(o.window->frameGeometry()));
        EXPECT_EQ(o.window->frameGeometry().topLeft(), ruled(o.window, o.place, before));
        before.push_back(o.window->frameGeometry());
    }
    cards->close();
}

}  // namespace
