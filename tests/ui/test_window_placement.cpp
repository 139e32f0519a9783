// Where the palettes and tool windows open: beside the table where they
// fit, else over it where the player loses the least, thing by thing, and
// always wholly on the table's screen. Tried on the screens people play on,
// under frames of the window managers they use, and on the real windows.

#include "program_fixture.h"

#include "platform/qt/canvas_widget.h"
#include "play/commands/game_switch.h"
#include "rules/game_kind.h"
#include "rules/rules_state.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_promotion.h"
#include "tools/qt/window_short.h"
#include "ui/card_palette.h"
#include "ui/control_palette.h"
#include "ui/counter_palette.h"
#include "ui/window_host.h"
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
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
using ui::Keep;

// What the player keeps first, stated here rather than read from the
// program's own order of its kinds, which these tests check.
const Keep kKeptFirst[] = {Keep::TitleBar, Keep::Meter, Keep::Play, Keep::PayFigure, Keep::Rest};

int rank(Keep keep)
{
    return static_cast<int>(std::find(std::begin(kKeptFirst), std::end(kKeptFirst), keep) - kKeptFirst);
}

// A rectangle in a message.
std::string shown(const QRect& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x "
           + std::to_string(r.height());
}

// How many things of a kind a loss counts.
int count(const ui::Loss& loss, Keep keep) { return loss.at(static_cast<std::size_t>(keep)); }

// --- what the table shows, as a player reads it --------------------------------------------

// A thing on the screen, named for the messages.
struct Named {
    std::string name;
    QRect rect;
    Keep keep;
    bool windowBody = false;
};

// The things of the 800 x 600 table area with a pay table of `rows` rows
// (the header among them): written out here from the table's layout, apart
// from the program's own list, which they check.
std::vector<Named> tableThings(int rows)
{
    std::vector<Named> t{
        {"BET", {10, 530, 64, 40}, Keep::Meter},
        {"WIN", {78, 530, 96, 40}, Keep::Meter},
        {"CREDITS", {662, 530, 128, 40}, Keep::Meter},
        {"message strip", {178, 510, 320, 60}, Keep::Play},
        {"tutor's box", {501, 510, 157, 60}, Keep::Play},
        {"instruction line", {10, 572, 780, 18}, Keep::Rest},
        {"BET caption", {22, 515, 40, 16}, Keep::Rest},
        {"WIN caption", {106, 515, 40, 16}, Keep::Rest},
        {"CREDITS caption", {686, 515, 80, 16}, Keep::Rest},
    };
    for (int card = 0; card < 5; ++card)
        t.push_back({"card " + std::to_string(card + 1), {120 + 114 * card, 320, 104, 180}, Keep::Play});
    // The pay table's canvas starts at (20, 4); longer tables have lower
    // rows. The rows start 2 pixels into the box drawn round them, which
    // ends 2 pixels below the last: the first and last rows reach its top
    // and bottom edge, the names its left, the max-bet pays its right.
    const int height = rows <= 15 ? 18 : 16;
    const int columnLeft[] = {262, 342, 422, 502, 582, 662};
    const char* column[] = {"BET 1", "BET 2", "BET 3", "BET 4", "BET 5", "max BET"};
    for (int row = 0; row < rows; ++row) {
        const int top = row == 0 ? 4 : 4 + row * height + 2;
        const int bottom = row == rows - 1 ? 4 + rows * height + 4 : 4 + row * height + 2 + height;  // past the row
        const std::string where = row == 0 ? " label" : " pay of row " + std::to_string(row);
        if (row > 0)
            t.push_back({"name of row " + std::to_string(row), {20, top, 240, bottom - top}, Keep::Rest});
        for (int k = 0; k < 6; ++k)
            t.push_back({column[k] + where, {columnLeft[k], top, k < 5 ? 78 : 118, bottom - top}, Keep::PayFigure});
    }
    return t;
}

// --- screens and window managers --------------------------------------------------------------

// How a window manager frames windows: the table's and the small windows'
// frames alike, the table's menu bar (19 high) inside it.
struct Frames {
    const char* name;
    QMargins frame;
};
const Frames kFrames[] = {
    {"title bar of 20", {1, 20, 1, 1}},  // openbox, fluxbox
    {"title bar of 37", {0, 37, 0, 0}},  // metacity
    {"no window manager", {0, 0, 0, 0}},
    {"borders of 5", {5, 29, 5, 5}},  // xfwm4
};
constexpr int kMenuBar = 19;
constexpr QSize kArea{800, 600};

QRect tableFrame(QPoint corner, const Frames& f)
{
    return QRect(corner, QSize(kArea.width(), kArea.height() + kMenuBar).grownBy(f.frame));
}

ui::TableOnScreen tableAt(QPoint corner, int rows, const Frames& f)
{
    return {tableFrame(corner, f), corner + QPoint(f.frame.left(), f.frame.top() + kMenuBar), rows};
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

// Pay tables of Jacks or Better (nine rows and the header) and of the games
// with the most rows (sixteen and the header).
constexpr int kJacksOrBetterRows = 10;
constexpr int kLongestRows = 17;

// The windows in the order a player opens them all: the three palettes, then
// two tool windows (Short Session, then Bankruptcy, a step further).
struct Window {
    const char* name;
    QSize inner;
    ui::BesideTable place;
    bool palette;
};
const Window kWindows[] = {
    {"Control", {440, 60}, ui::kControlPalettePlace, true},
    {"Game Counter", {160, 75}, ui::kCounterPalettePlace, true},
    {"Card Palette", {314, 120}, ui::kCardPalettePlace, true},
    {"Short Session", {320, 500}, ui::kFirstToolWindowPlace, false},
    {"Bankruptcy",
     {320, 500},
     {ui::kFirstToolWindowPlace.right + ui::kToolWindowStep, ui::kFirstToolWindowPlace.down + ui::kToolWindowStep},
     false},
};

// Everything on the screen: the table's title and menu bar and its things,
// and the title bar and body of each window open, its body the rest of its
// frame, borders included.
std::vector<Named> onScreen(const ui::TableOnScreen& table, const std::vector<std::pair<Window, QRect>>& open,
                            const Frames& f)
{
    std::vector<Named> things{{"title and menu bar of the table",
                               QRect(table.frame.topLeft(), QPoint(table.frame.right(), table.area.y() - 1)),
                               Keep::TitleBar}};
    for (Named& t : tableThings(table.payRows))
        things.push_back({t.name, t.rect.translated(table.area), t.keep});
    for (const auto& [w, frame] : open) {
        if (f.frame.top() > 0)
            things.push_back({std::string("title bar of ") + w.name,
                              QRect(frame.topLeft(), QSize(frame.width(), f.frame.top())), Keep::TitleBar});
        things.push_back({std::string("body of ") + w.name, frame.adjusted(0, f.frame.top(), 0, 0),
                          w.palette ? Keep::Play : Keep::Rest, true});
    }
    return things;
}

std::vector<ui::OpenWindow> openWindows(const std::vector<std::pair<Window, QRect>>& open, const Frames& f)
{
    std::vector<ui::OpenWindow> windows;
    for (const auto& [w, frame] : open)
        windows.push_back({frame, frame.marginsRemoved(f.frame), w.palette});
    return windows;
}

std::vector<std::string> hiddenBy(const QRect& at, const std::vector<Named>& things, Keep keep)
{
    std::vector<std::string> names;
    for (const Named& t : things)
        if (t.keep == keep && at.intersects(t.rect))
            names.push_back(t.name);
    return names;
}

// What every place of a window of `size` inside `room` loses, read in one
// step from a table of sums over the places: each thing adds its weight to
// every place that hides some of it (a rectangle of places), the weights
// such that comparing the sums compares the losses kind by kind.
class Losses {
public:
    Losses(const QRect& room, QSize size, const std::vector<Named>& things)
        : room_(room), size_(size), across_(room.width() - size.width() + 1), down_(room.height() - size.height() + 1),
          sums_(static_cast<std::size_t>(across_ + 1) * (down_ + 1), 0)
    {
        for (const Named& t : things) {
            if (t.keep == Keep::TitleBar || t.windowBody)
                counted_.push_back(t);
            // Places whose window meets the thing: starts from a window's
            // width before it to its last column.
            const int x0 = std::max(t.rect.left() - size.width() + 1 - room.left(), 0);
            const int x1 = std::min(t.rect.right() - room.left(), across_ - 1);
            const int y0 = std::max(t.rect.top() - size.height() + 1 - room.top(), 0);
            const int y1 = std::min(t.rect.bottom() - room.top(), down_ - 1);
            if (x0 > x1 || y0 > y1)
                continue;
            const std::int64_t w = weight(t.keep);
            at(x0, y0) += w;
            at(x1 + 1, y0) -= w;
            at(x0, y1 + 1) -= w;
            at(x1 + 1, y1 + 1) += w;
        }
        for (int y = 0; y < down_; ++y)
            for (int x = 0; x < across_; ++x)
                at(x, y) +=
                    (x > 0 ? at(x - 1, y) : 0) + (y > 0 ? at(x, y - 1) : 0) - (x > 0 && y > 0 ? at(x - 1, y - 1) : 0);
    }

    // The loss, then the pixels of title bars and of other windows hidden,
    // then how far from the wanted place.
    using Cost = std::tuple<std::int64_t, std::int64_t, std::int64_t, long long>;
    // The least cost of all places.
    Cost least(QPoint wanted)
    {
        std::int64_t leastLoss = std::numeric_limits<std::int64_t>::max();
        for (int y = 0; y < down_; ++y)
            for (int x = 0; x < across_; ++x)
                leastLoss = std::min(leastLoss, at(x, y));
        Cost best{leastLoss, std::numeric_limits<std::int64_t>::max(), 0, 0};
        for (int y = 0; y < down_; ++y)
            for (int x = 0; x < across_; ++x)
                if (at(x, y) == leastLoss)
                    best = std::min(best, of(QPoint(x, y) + room_.topLeft(), wanted));
        return best;
    }
    Cost of(QPoint place, QPoint wanted)
    {
        const QRect window(place, size_);
        std::int64_t titles = 0, bodies = 0;
        for (const Named& t : counted_) {
            const QRect over = window.intersected(t.rect);
            const std::int64_t pixels = static_cast<std::int64_t>(over.width()) * over.height();
            if (t.keep == Keep::TitleBar)
                titles += pixels;
            else if (t.windowBody)
                bodies += pixels;
        }
        const QPoint d = place - wanted;
        return {at(place.x() - room_.left(), place.y() - room_.top()), titles, bodies,
                static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y()};
    }

    // Fewer than 256 things of a kind on any screen.
    static std::int64_t weight(Keep keep) { return std::int64_t{1} << (8 * (4 - rank(keep))); }

private:
    std::int64_t& at(int x, int y) { return sums_[static_cast<std::size_t>(y) * (across_ + 1) + x]; }
    QRect room_;
    QSize size_;
    std::vector<Named> counted_;  // title bars and windows' bodies, whose pixels hidden count
    int across_, down_;
    std::vector<std::int64_t> sums_;
};

std::string traceOf(const Screen& s, const Frames& f, int rows, QPoint corner, const Window& w)
{
    return std::string(s.name) + ", " + f.name + ", " + std::to_string(rows) + " rows, table at "
           + std::to_string(corner.x()) + ", " + std::to_string(corner.y()) + ": " + w.name;
}

// --- the rule on rectangles ---------------------------------------------------------------------

TEST(WindowPlacement, TheTablesThingsAreItsMetersCardsStripTutorsBoxPayFiguresNamesAndInstructionLine)
{
    for (const int rows : {kJacksOrBetterRows, 12, 15, 16, kLongestRows}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        using Key = std::tuple<int, int, int, int, int>;
        const auto key = [](const QRect& r, Keep k) {
            return Key{r.x(), r.y(), r.width(), r.height(), static_cast<int>(k)};
        };
        std::vector<Key> program, expected;
        for (const ui::Thing& t : ui::thingsOfTheTable(rows))
            program.push_back(key(t.rect, t.keep));
        for (const Named& t : tableThings(rows))
            expected.push_back(key(t.rect, t.keep));
        std::sort(program.begin(), program.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(program, expected);
    }
}

// A thing hidden even in part is lost; one thing the player keeps before
// another outweighs any number of the later kind.
TEST(WindowPlacement, AThingHiddenEvenInPartIsLostAndKindsWeighInTheOrderThePlayerKeepsThem)
{
    const std::vector<ui::Thing> things{{QRect(0, 0, 100, 20), Keep::TitleBar},
                                        {QRect(0, 50, 10, 10), Keep::PayFigure},
                                        {QRect(20, 50, 10, 10), Keep::PayFigure},
                                        {QRect(0, 100, 50, 50), Keep::Play}};
    EXPECT_EQ(ui::lost(QRect(0, 20, 100, 30), things), ui::Loss{});   // touching, not over
    const ui::Loss corners = ui::lost(QRect(9, 19, 12, 32), things);  // a pixel of each
    EXPECT_EQ(count(corners, Keep::TitleBar), 1);
    EXPECT_EQ(count(corners, Keep::PayFigure), 2);
    EXPECT_EQ(count(corners, Keep::Play), 0);
    EXPECT_EQ(count(ui::lost(QRect(40, 140, 5, 5), things), Keep::Play), 1);

    for (std::size_t first = 0; first < std::size(kKeptFirst); ++first)
        for (std::size_t later = first + 1; later < std::size(kKeptFirst); ++later) {
            SCOPED_TRACE("kept " + std::to_string(first) + " before " + std::to_string(later));
            std::vector<ui::Thing> scene{{QRect(0, 0, 10, 10), kKeptFirst[first]}};
            for (int n = 0; n < 3; ++n)
                scene.push_back({QRect(100 + 20 * n, 0, 10, 10), kKeptFirst[later]});
            EXPECT_LT(ui::lost(QRect(100, 0, 50, 10), scene), ui::lost(QRect(0, 0, 10, 10), scene));
        }
}

// The box drawn round the pay rows counts with them: a window over its
// border line hides the cells along it, and below the box nothing of the
// pay table.
TEST(WindowPlacement, ThePayTablesBoxCountsWithItsOuterRowsAndColumns)
{
    for (const int rows : {kJacksOrBetterRows, kLongestRows}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        const std::vector<ui::Thing> things = ui::thingsOfTheTable(rows);
        // The box from the canvas's top (4) to 2 pixels below the last row,
        // 760 wide from 20.
        const int boxEnd = 4 + rows * (rows <= 15 ? 18 : 16) + 4;
        struct Case {
            const char* what;
            QRect at;
            int figures, names;
        };
        const Case cases[] = {
            {"bottom border line", QRect(20, boxEnd - 2, 760, 2), 6, 1},
            {"top border line", QRect(20, 4, 760, 2), 6, 0},
            {"left border line", QRect(20, 4, 2, boxEnd - 4), 0, rows - 1},
            {"right border line", QRect(778, 4, 2, boxEnd - 4), rows, 0},
            {"below the box", QRect(20, boxEnd, 760, 2), 0, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const ui::Loss loss = ui::lost(c.at, things);
            EXPECT_EQ(count(loss, Keep::PayFigure), c.figures);
            EXPECT_EQ(count(loss, Keep::Rest), c.names);
        }
    }
}

// A table off the room, above it and to its left (or right): a window
// opens among the other windows alone, wanted at the room's top left (or
// top right).
ui::TableOnScreen tableAway(bool right)
{
    return tableAt(right ? QPoint(5000, -3000) : QPoint(-3000, -3000), kJacksOrBetterRows, kFrames[0]);
}

ui::OpenWindow framed(const QRect& frame, const QMargins& borders, bool palette)
{
    return {frame, frame.marginsRemoved(borders), palette};
}

// A window opens clear of the whole frame of another, its left, right and
// bottom borders too (xfwm4 draws them 5 wide), where the room allows.
TEST(WindowPlacement, AWindowOpensClearOfEveryBorderOfAnother)
{
    const QMargins xfwm4 = kFrames[3].frame;
    struct Case {
        const char* what;
        bool wantedRight;
        QRect room, other;
        QSize frame;
        QPoint expected;
    };
    const Case cases[] = {
        // Wanted where the other stands: under its bottom border.
        {"below", false, QRect(0, 0, 200, 200), QRect(0, 0, 200, 100), QSize(200, 50), QPoint(0, 100)},
        // Past its right border level with its title bar, which is nearer
        // the place wanted than over the border below the title bar.
        {"right", false, QRect(0, 0, 400, 100), QRect(0, 0, 200, 100), QSize(150, 60), QPoint(200, 0)},
        {"left", true, QRect(0, 0, 400, 100), QRect(200, 0, 200, 100), QSize(150, 60), QPoint(50, 0)},
    };
    for (const Case& c : cases)
        for (const bool palette : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (palette ? ", a palette" : ", a tool window"));
            EXPECT_EQ(ui::openingPlace(tableAway(c.wantedRight), c.frame, ui::kControlPalettePlace, c.room,
                                       {framed(c.other, xfwm4, palette)}),
                      c.expected);
        }
}

// Of the places that lose the least, the one that hides the fewest pixels
// of title bars, though it hides more of a window's body; then the one
// that hides the fewest pixels of the windows' bodies (windows cascade),
// though another is nearer the place wanted.
TEST(WindowPlacement, OfThePlacesThatLoseTheLeastTheOneHidingTheLeastOfTitleBarsThenOfWindows)
{
    const QRect room(0, 0, 100, 100);
    const QSize frame(100, 60);
    // Two tool windows one above the other, title bars of 10 and 20: a
    // window 60 high loses the least over the lower one alone (at 30 to
    // 40), hiding 20 rows of its title bar and 40 of its body at 30, 10 and
    // 50 at 40.
    const std::vector<ui::OpenWindow> stacked{framed(QRect(0, 0, 100, 30), {0, 10, 0, 0}, false),
                                              framed(QRect(0, 30, 100, 70), {0, 20, 0, 0}, false)};
    EXPECT_EQ(ui::openingPlace(tableAway(false), frame, ui::kFirstToolWindowPlace, room, stacked), QPoint(0, 40));
    // One in the top half without a title bar: every place hides some of
    // it, the least at the bottom.
    const std::vector<ui::OpenWindow> untitled{framed(QRect(0, 0, 100, 50), {}, false)};
    EXPECT_EQ(ui::openingPlace(tableAway(false), frame, ui::kFirstToolWindowPlace, room, untitled), QPoint(0, 40));
}

// A window that must hide the body of a palette or of a tool window hides
// the tool window's: the player works with the palette.
TEST(WindowPlacement, AWindowThatMustHideAPaletteOrAToolWindowHidesTheToolWindow)
{
    const QRect room(0, 0, 200, 100), left(0, 0, 100, 100), right(100, 0, 100, 100);
    for (const bool paletteLeft : {true, false}) {
        SCOPED_TRACE(paletteLeft ? "the palette at the left, where the window is wanted" : "the palette at the right");
        const std::vector<ui::OpenWindow> others{framed(left, {}, paletteLeft), framed(right, {}, !paletteLeft)};
        EXPECT_EQ(ui::openingPlace(tableAway(false), QSize(100, 100), ui::kFirstToolWindowPlace, room, others),
                  QPoint(paletteLeft ? 100 : 0, 0));
    }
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
    const Frames& openbox = kFrames[0];
    const QSize table = tableFrame({}, openbox).size();
    const QSize control = kWindows[0].inner.grownBy(openbox.frame), counter = kWindows[1].inner.grownBy(openbox.frame);
    const QSize cards = kWindows[2].inner.grownBy(openbox.frame), tool = kWindows[3].inner.grownBy(openbox.frame);
    const QRect small(0, 0, 1024, 768), tall(0, 0, 1280, 1024), wide(0, 0, 1366, 768);
    const Case cases[] = {
        // 1024 x 768, the table in the middle: neither side has room.
        {"1024: Control", small, {111, 64}, control, ui::kControlPalettePlace, std::nullopt},
        {"1024: Game Counter", small, {111, 64}, counter, ui::kCounterPalettePlace, std::nullopt},
        // ... with the table at the left, the Game Counter fits beside it.
        {"1024: Game Counter, table left", small, {0, 0}, counter, ui::kCounterPalettePlace, QPoint(809, 108)},
        // 1280 x 1024, the table in the middle: the Game Counter fits on the
        // right, the Control palette on neither side.
        {"1280: Game Counter", tall, {239, 192}, counter, ui::kCounterPalettePlace, QPoint(1048, 300)},
        {"1280: Control", tall, {239, 192}, control, ui::kControlPalettePlace, std::nullopt},
        // ... the table at the right edge: on its left.
        {"1280: Control, table right", tall, {478, 0}, control, ui::kControlPalettePlace, QPoint(29, 0)},
        // 1366 x 768: with the table at the left every window fits beside
        // it, a tool window lower than the screen allows coming up.
        {"1366: Control", wide, {0, 0}, control, ui::kControlPalettePlace, QPoint(809, 0)},
        {"1366: Card Palette", wide, {0, 0}, cards, ui::kCardPalettePlace, QPoint(809, 231)},
        {"1366: tool window", wide, {0, 0}, tool, ui::kFirstToolWindowPlace, QPoint(809, 140)},
        {"1366: tool window, table low", wide, {0, 300}, tool, ui::kFirstToolWindowPlace, QPoint(809, 247)},
        // A second screen to the right of the first, with a panel at its top.
        {"second screen", QRect(1024, 30, 1280, 994), {1024, 30}, control, ui::kControlPalettePlace, QPoint(1833, 30)},
        // ... and the table higher than its top, moved down as far as it
        // needs, still beside the table.
        {"second screen, table high",
         QRect(1024, 30, 1280, 994),
         {1024, 0},
         control,
         ui::kControlPalettePlace,
         QPoint(1833, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::besideTable(QRect(c.table, table), c.frame, c.place, c.room), c.expected);
        if (c.expected) {
            EXPECT_EQ(ui::openingPlace(tableAt(c.table, kJacksOrBetterRows, openbox), c.frame, c.place, c.room),
                      *c.expected);
        }
    }
}

// On every screen people play on, under frames with a short and a tall title
// bar, with wide borders and with none, with the table in the middle (where
// the window manager puts it) or at the top left, and pay tables of both
// heights, the windows are opened one after the other: the two palettes a
// player keeps open and two tool windows, and the same with the card palette
// among them. Each opens wholly on the screen: beside the table where that
// hides nothing; else where it loses the least of all places, thing by thing
// and kind by kind, and of those places the nearest to its own beside the
// table. Every place on the screen is tried to know. Without the card palette,
// no window hides a title bar or a meter's figure.
TEST(WindowPlacement, EachWindowOpensWhereThePlayerLosesTheLeast)
{
    for (const Screen& screen : kScreens)
        for (const Frames& frames : kFrames)
            for (const int rows : {kJacksOrBetterRows, kLongestRows})
                for (const bool withCardPalette : {false, true}) {
                    const QRect room = screen.room;
                    const QSize table = tableFrame({}, frames).size();
                    const QPoint middle((room.width() - table.width()) / 2, (room.height() - table.height()) / 2);
                    for (const QPoint corner : {middle, QPoint(0, 0)}) {
                        const ui::TableOnScreen onTable = tableAt(corner, rows, frames);
                        std::vector<std::pair<Window, QRect>> open;
                        for (const Window& w : kWindows) {
                            if (!withCardPalette && std::string(w.name) == "Card Palette")
                                continue;
                            SCOPED_TRACE(traceOf(screen, frames, rows, corner, w));
                            const QSize size = w.inner.grownBy(frames.frame);
                            const QRect at(ui::openingPlace(onTable, size, w.place, room, openWindows(open, frames)),
                                           size);
                            ASSERT_TRUE(room.contains(at));
                            const std::vector<Named> things = onScreen(onTable, open, frames);
                            open.emplace_back(w, at);
                            std::vector<ui::Thing> plain;
                            for (const Named& t : things)
                                plain.push_back({t.rect, t.keep});
                            const std::optional<QPoint> beside = ui::besideTable(onTable.frame, size, w.place, room);
                            if (beside && ui::lost(QRect(*beside, size), plain) == ui::Loss{}) {
                                EXPECT_EQ(at.topLeft(), *beside);
                                continue;
                            }
                            Losses losses(room, size, things);
                            const QPoint wanted = ui::nearestInside(
                                QRect(QPoint(onTable.frame.right() + w.place.right, onTable.frame.top() + w.place.down),
                                      size),
                                room);
                            EXPECT_EQ(losses.of(at.topLeft(), wanted), losses.least(wanted))
                                << "hides " << ::testing::PrintToString(hiddenBy(at, things, Keep::TitleBar)) << ", "
                                << ::testing::PrintToString(hiddenBy(at, things, Keep::Meter)) << ", "
                                << ::testing::PrintToString(hiddenBy(at, things, Keep::Play)) << " and "
                                << hiddenBy(at, things, Keep::PayFigure).size() << " pay figures";
                        }
                    }
                }
}

// What the player keeps on the screens where the windows cannot all open
// beside the table, under short and tall title bars and wide borders, when the
// two palettes and two tool windows are opened one after the other. The
// palettes hide no title bar, meter, card, message strip or tutor's box, and
// in Jacks or Better nothing at all. There the tool windows hide no title bar
// of the table or of a palette, no palette, and no pay of the maximum bet.
TEST(WindowPlacement, ThePalettesAndTheToolWindowsKeepWhatThePlayerWorksWith)
{
    for (const Screen& screen : {kScreens[0], kScreens[1], kScreens[2]})
        for (const Frames& frames : {kFrames[0], kFrames[1], kFrames[3]})
            for (const int rows : {kJacksOrBetterRows, kLongestRows}) {
                const QSize table = tableFrame({}, frames).size();
                const QPoint corner((screen.room.width() - table.width()) / 2,
                                    (screen.room.height() - table.height()) / 2);
                const ui::TableOnScreen onTable = tableAt(corner, rows, frames);
                std::vector<std::pair<Window, QRect>> open;
                for (const Window& w : kWindows) {
                    if (std::string(w.name) == "Card Palette")
                        continue;
                    SCOPED_TRACE(traceOf(screen, frames, rows, corner, w));
                    const QSize size = w.inner.grownBy(frames.frame);
                    const QRect at(ui::openingPlace(onTable, size, w.place, screen.room, openWindows(open, frames)),
                                   size);
                    const std::vector<Named> things = onScreen(onTable, open, frames);
                    open.emplace_back(w, at);
                    const auto hidden = [&](std::initializer_list<Keep> keeps) {
                        std::vector<std::string> names;
                        for (const Keep keep : keeps)
                            for (std::string& name : hiddenBy(at, things, keep))
                                names.push_back(std::move(name));
                        return names;
                    };
                    std::vector<std::string> lost;
                    if (w.palette) {
                        lost = rows == kJacksOrBetterRows
                                   ? hidden({Keep::TitleBar, Keep::Meter, Keep::Play, Keep::PayFigure, Keep::Rest})
                                   : hidden({Keep::TitleBar, Keep::Meter, Keep::Play});
                    } else if (rows == kJacksOrBetterRows) {
                        for (std::string& name : hidden({Keep::TitleBar, Keep::Play, Keep::PayFigure}))
                            if (name == "title and menu bar of the table" || name.find("Control") != std::string::npos
                                || name.find("Game Counter") != std::string::npos || name.rfind("max BET", 0) == 0)
                                lost.push_back(std::move(name));
                    }
                    EXPECT_EQ(lost, std::vector<std::string>{});
                }
            }
}

// --- the rule on the real windows -----------------------------------------------------------------

class WindowPlacementInProgram : public ui_test::ProgramFixture {
protected:
    WindowPlacementInProgram()
    {
        startProgram();
        window().show();
    }
    ~WindowPlacementInProgram() override { stopProgram(); }

    QRect room() { return window().screen()->availableGeometry(); }
    ui::TableOnScreen table()
    {
        return {window().frameGeometry(), window().centralWidget()->mapToGlobal(QPoint(0, 0)),
                Module1::rules().N_HandswithReturn};
    }
    // Where the rule puts `w`, clear of the windows opened before it.
    QPoint ruled(const QWidget* w, ui::BesideTable place, const std::vector<ui::OpenWindow>& before)
    {
        return ui::openingPlace(table(), w->frameGeometry().size(), place, room(), before);
    }
    static ui::OpenWindow opened(const QWidget* w, bool palette)
    {
        return {w->frameGeometry(), w->geometry(), palette};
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
        bool palette;
    } windows[] = {
        {"Control", control, ui::kControlPalettePlace, true},
        {"Game Counter", counter, ui::kCounterPalettePlace, true},
        {"Card Palette", cards, ui::kCardPalettePlace, true},
        {"Promotions", tool, ui::kFirstToolWindowPlace, false},
    };
    std::vector<ui::OpenWindow> before;
    for (const auto& o : windows) {
        SCOPED_TRACE(o.name);
        ASSERT_NE(o.window, nullptr);
        ASSERT_TRUE(o.window->isVisible());
        EXPECT_TRUE(room().contains(o.window->frameGeometry()));
        EXPECT_EQ(o.window->frameGeometry().topLeft(), ruled(o.window, o.place, before));
        before.push_back(opened(o.window, o.palette));
    }
    cards->close();
}

// A second tool window opened cascades over the first one rather than
// over a palette, which the player works with: here, with the table moved
// off the screen, the Control palette moved to the left and the first tool
// window to its right, each below where a window as tall as a tool window
// can start, it cannot open clear of both.
TEST_F(WindowPlacementInProgram, ASecondToolWindowCascadesOverTheFirstRatherThanOverAPalette)
{
    choose(M::Control_Palette);
    tools::qt::Tool_Short_Action();
    QWidget* control = program->windows().controlPalette();
    QWidget* first = tools::qt::shortSessionWindow();
    ASSERT_TRUE(control && first);
    const QRect r = room();
    const QSize tool = first->frameGeometry().size();
    ASSERT_GE(r.width() - tool.width(), control->frameGeometry().width());
    window().move(r.topLeft() - QPoint(3000, 3000));
    const auto moveFrame = [](QWidget* w, QPoint to) { w->move(to - w->frameGeometry().topLeft() + w->pos()); };
    moveFrame(control, r.topLeft() + QPoint(0, r.height() - tool.height() - 20));
    moveFrame(first, r.topLeft() + QPoint(control->frameGeometry().width(), r.height() - tool.height() - 40));

    tools::qt::Tool_Bankruptcy_Action();
    QWidget* second = tools::qt::bankruptcyWindow();
    ASSERT_TRUE(second && second->isVisible());
    ASSERT_EQ(second->frameGeometry().size(), tool);
    const QRect at = second->frameGeometry();
    EXPECT_TRUE(at.intersects(first->frameGeometry()));
    EXPECT_FALSE(at.intersects(control->frameGeometry()));
    const ui::BesideTable place{ui::kFirstToolWindowPlace.right + ui::kToolWindowStep,
                                ui::kFirstToolWindowPlace.down + ui::kToolWindowStep};
    EXPECT_EQ(at.topLeft(), ruled(second, place, {opened(control, true), opened(first, false)}));
    // Taken for a palette, the first would be spared.
    EXPECT_NE(at.topLeft(), ruled(second, place, {opened(control, true), opened(first, true)}));
}

// The pay table's things reach the box round the pay rows as the table
// draws it, in games of both row heights.
TEST_F(WindowPlacementInProgram, ThePayTablesThingsReachTheBoxAsDrawn)
{
    for (const int kind : {rules::game_kind::DoubleDoubleQuadsBonus, rules::game_kind::JacksOrBetter}) {
        ASSERT_TRUE(play::commands::Game_Action(kind));
        const int rows = Module1::rules().N_HandswithReturn;
        SCOPED_TRACE(std::to_string(rows) + " rows");
        platform::qt::CanvasWidget* canvas = window().canvas("Canvas6");
        const QImage image = canvas->image();
        // The box's border from its top left corner along its top and down
        // its left side.
        const QRgb border = image.pixel(0, 0);
        QPoint end(0, 0);
        while (end.x() + 1 < image.width() && image.pixel(end.x() + 1, 0) == border)
            end.rx()++;
        while (end.y() + 1 < image.height() && image.pixel(0, end.y() + 1) == border)
            end.ry()++;
        const QRect drawn = QRect(QPoint(0, 0), end).translated(canvas->pos());
        QRect reach;
        for (const ui::Thing& t : ui::thingsOfTheTable(rows))
            if (t.rect.intersects(canvas->geometry()))
                reach |= t.rect;
        EXPECT_EQ(reach, drawn) << "the things reach " << shown(reach) << ", the box drawn " << shown(drawn);
    }
}

// A palette the player has not moved makes room for the pay rows of a game
// switched to, and takes its place by the rule again when it is shown
// again; one the player has moved stays where the player put it.
TEST_F(WindowPlacementInProgram, APaletteNotMovedFollowsTheGameAndOneMovedStays)
{
    window().move(room().topLeft());
    choose(M::Control_Palette);
    choose(M::Option_Counter);
    QWidget* control = program->windows().controlPalette();
    QWidget* counter = program->windows().counterPalette();
    ASSERT_TRUE(control && counter);
    const auto bothByTheRule = [&] {
        EXPECT_EQ(control->frameGeometry().topLeft(), ruled(control, ui::kControlPalettePlace, {}));
        EXPECT_EQ(counter->frameGeometry().topLeft(),
                  ruled(counter, ui::kCounterPalettePlace, {opened(control, true)}));
    };
    bothByTheRule();
    const QPoint jacksPlace = control->frameGeometry().topLeft();
    ASSERT_TRUE(room().contains(control->frameGeometry()));

    ASSERT_TRUE(play::commands::Game_Action(rules::game_kind::DoubleDoubleQuadsBonus));
    ASSERT_EQ(Module1::rules().N_HandswithReturn, kLongestRows);
    bothByTheRule();
    EXPECT_NE(control->frameGeometry().topLeft(), jacksPlace);

    // Hidden and shown again in the other game: by the rule for that one,
    // clear of the Game Counter, which has made room for its rows.
    choose(M::Control_Palette);
    ASSERT_FALSE(control->isVisible());
    ASSERT_TRUE(play::commands::Game_Action(rules::game_kind::JacksOrBetter));
    EXPECT_EQ(counter->frameGeometry().topLeft(), ruled(counter, ui::kCounterPalettePlace, {}));
    choose(M::Control_Palette);
    ASSERT_TRUE(control->isVisible());
    EXPECT_EQ(control->frameGeometry().topLeft(), ruled(control, ui::kControlPalettePlace, {opened(counter, true)}));

    // Moved by the player: it stays, through a switch and a hide and show.
    const QPoint moved = room().topLeft() + QPoint(3, 5);
    control->move(moved);
    ASSERT_TRUE(play::commands::Game_Action(rules::game_kind::DoubleDoubleQuadsBonus));
    EXPECT_EQ(control->frameGeometry().topLeft(), moved);
    choose(M::Control_Palette);
    choose(M::Control_Palette);
    EXPECT_EQ(control->frameGeometry().topLeft(), moved);
}

// Some window managers let go of a hidden window with its corner where its
// frame's was, and the window then reads as standing there: shown again,
// it stands where it stood when it was hidden, placed by the rule or moved
// by the player, not a title bar higher at each showing.
TEST_F(WindowPlacementInProgram, AHiddenPaletteIsShownAgainWhereItStoodWhereverTheWindowManagerLeftIt)
{
    window().move(room().topLeft());
    choose(M::Control_Palette);
    QWidget* control = program->windows().controlPalette();
    ASSERT_TRUE(control && control->isVisible());
    const auto hiddenLetGoAtAndShown = [&](QPoint letGoAt) {
        choose(M::Control_Palette);
        ASSERT_FALSE(control->isVisible());
        control->setGeometry(QRect(letGoAt, control->size()));
        choose(M::Control_Palette);
        ASSERT_TRUE(control->isVisible());
    };
    const QPoint placed = control->geometry().topLeft();
    hiddenLetGoAtAndShown(placed - QPoint(0, 20));
    EXPECT_EQ(control->geometry().topLeft(), placed);
    hiddenLetGoAtAndShown(placed - QPoint(0, 20));
    EXPECT_EQ(control->geometry().topLeft(), placed);

    control->move(room().topLeft() + QPoint(3, 40));
    const QPoint moved = control->geometry().topLeft();
    hiddenLetGoAtAndShown(moved - QPoint(0, 20));
    EXPECT_EQ(control->geometry().topLeft(), moved);
}

}  // namespace
