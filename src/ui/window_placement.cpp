#include "ui/window_placement.h"

#include "display/pay_table.h"
#include "rules/rules_state.h"
#include "ui/main_layout.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <tuple>

namespace ui {

namespace {

// The nearest start of a span of `length` inside [low, low + room): where it
// does not fit, its start at `low`.
int nearestStart(int wanted, int length, int low, int room)
{
    return std::max(low, std::min(wanted, low + room - length));
}

// The free area of the screen the table is on: without the panels and docks
// the desktop keeps there.
QRect freeArea(const QWidget& table)
{
    const QScreen* screen = table.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The size of the window with its frame. A window not shown yet has no frame
// to measure: the window system will frame it as it framed the table.
QSize frameSize(QWidget& window, const QWidget& table)
{
    // A window laid out by its layout takes its size only then.
    if (QLayout* layout = window.layout())
        layout->activate();
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return window.size();
    const QRect outer = table.frameGeometry();
    const QRect inner = table.geometry();
    return window.size() + QSize(outer.width() - inner.width(), outer.height() - inner.height());
}

// A table the window system has not put on the screen yet (a palette opened
// while the program starts) has neither its place nor its frame: a window
// placed beside it takes its place again once the table is shown, and once
// more should the window system move the table just after showing it (some
// report the table's place only after it is shown).
bool tableNotYetShown(const QWidget& table)
{
    const QWindow* handle = table.windowHandle();
    return (!handle || !handle->isExposed()) && table.frameGeometry() == table.geometry();
}

class PlaceWhenTableShown final : public QObject {
public:
    PlaceWhenTableShown(QWidget& window, const QWidget& table, BesideTable place)
        : QObject(&window), window_(window), table_(table), place_(place)
    {
        table_.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!table_.windowHandle()->isExposed())
            return false;
        // The table takes its new place only after the filters have seen
        // the event: the window follows it just after.
        if (event->type() == QEvent::Expose && !shown_) {
            shown_ = true;
            QTimer::singleShot(0, this, [this] { placeBesideTable(window_, table_, place_); });
            // A move later than this is the player's own.
            QTimer::singleShot(kSettlingMs, this, [this] { done(); });
        } else if (event->type() == QEvent::Move && shown_) {
            table_.windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                placeBesideTable(window_, table_, place_);
                done();
            });
        }
        return false;
    }

private:
    static constexpr int kSettlingMs = 500;

    void done()
    {
        table_.windowHandle()->removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    const QWidget& table_;
    BesideTable place_;
    bool shown_ = false;
};

// The pixels of `at` that lie over the rectangles, each counted as many
// times as its rectangle's weight.
long long hidden(const QRect& at, const std::vector<TablePart>& rects)
{
    long long area = 0;
    for (const TablePart& r : rects) {
        const QRect over = at.intersected(r.rect);
        if (!over.isEmpty())
            area += static_cast<long long>(over.width()) * over.height() * r.weight;
    }
    return area;
}

// The starts along one axis worth trying for a span of `length` inside
// [low, low + room): the one wanted, the room's ends, and every start at
// which the span's ends meet an edge of one of the spans given. How much
// the span covers of the others changes only there, so the best start is
// always among these.
std::vector<int> startsToTry(int wanted, int length, int low, int room, const std::vector<std::pair<int, int>>& spans)
{
    std::vector<int> starts{wanted, low, low + room - length};
    for (const auto& [begin, end] : spans)
        for (int s : {begin - length, begin, end - length, end})
            starts.push_back(s);
    for (int& s : starts)
        s = nearestStart(s, length, low, room);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

// The program's other windows on the screen, which a new one should not
// hide either where it can help it.
std::vector<QRect> otherWindows(const QWidget& window, const QWidget& table)
{
    std::vector<QRect> frames;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || w == &table || !w->isVisible() || w->isMinimized())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        frames.push_back(w->frameGeometry());
    }
    return frames;
}

// The table window on its screen, with the parts of the table the current
// game shows.
TableOnScreen onScreen(const QWidget& table)
{
    TableOnScreen t;
    t.frame = table.frameGeometry();
    const auto* main = qobject_cast<const QMainWindow*>(&table);
    const QWidget* area = main && main->centralWidget() ? main->centralWidget() : &table;
    t.area = area->mapToGlobal(QPoint(0, 0));
    t.parts = tablePartsInSight(Module1::rules().N_HandswithReturn);
    return t;
}

}  // namespace

std::vector<TablePart> tablePartsInSight(int payRows)
{
    QRect payTable, cards, meters;
    for (const MainControl& c : kMainControls) {
        const QRect r(c.left, c.top, c.width, c.height);
        // Below the window (never seen), and the instruction line.
        if (r.top() >= kTableHeight || c.name == "StaticText9")
            continue;
        if (c.name == "Canvas6")
            payTable = r;
        else if (c.name == "Canvas1")
            cards |= r;
        else
            meters |= r;  // the meters with their captions, the message strip, the tutor's box
    }
    payTable.setHeight(std::min(payTable.height(), display::payRowsHeight(payRows)));
    return {{payTable, 1}, {cards, 3}, {meters, 3}};
}

QPoint nearestInside(const QRect& wanted, const QRect& room)
{
    if (!room.isValid())
        return wanted.topLeft();
    return {nearestStart(wanted.left(), wanted.width(), room.left(), room.width()),
            nearestStart(wanted.top(), wanted.height(), room.top(), room.height())};
}

std::optional<QPoint> besideTable(const QRect& table, QSize frame, BesideTable place, const QRect& room)
{
    const int top = table.top() + place.down;
    const QRect right(QPoint(table.right() + place.right, top), frame);
    if (!room.isValid())
        return right.topLeft();
    const QRect left(QPoint(table.left() - place.right - frame.width() + 1, top), frame);
    for (const QRect& side : {right, left}) {
        // Up or down as far as the room needs, and still beside the table.
        const QRect moved(QPoint(side.left(), nearestInside(side, room).y()), frame);
        if (room.contains(moved))
            return moved.topLeft();
    }
    return std::nullopt;
}

QPoint openingPlace(const TableOnScreen& table, QSize frame, BesideTable place, const QRect& room,
                    const std::vector<QRect>& others)
{
    if (const std::optional<QPoint> beside = besideTable(table.frame, frame, place, room))
        return *beside;
    const QPoint wanted =
        nearestInside(QRect(QPoint(table.frame.right() + place.right, table.frame.top() + place.down), frame), room);

    // What not to hide, on the screen: the title and menu bar, the table's
    // parts, the other windows.
    const std::vector<TablePart> titleBar{
        {QRect(table.frame.left(), table.frame.top(), table.frame.width(), table.area.y() - table.frame.top()), 1}};
    std::vector<TablePart> parts;
    for (const TablePart& part : table.parts)
        parts.push_back({part.rect.translated(table.area), part.weight});
    std::vector<TablePart> windows;
    for (const QRect& other : others)
        windows.push_back({other, 1});

    std::vector<std::pair<int, int>> across, down;
    const auto edgesOf = [&](const std::vector<TablePart>& rects) {
        for (const TablePart& r : rects) {
            across.emplace_back(r.rect.left(), r.rect.right() + 1);
            down.emplace_back(r.rect.top(), r.rect.bottom() + 1);
        }
    };
    edgesOf(titleBar);
    edgesOf(parts);
    edgesOf(windows);
    const std::vector<int> xs = startsToTry(wanted.x(), frame.width(), room.left(), room.width(), across);
    const std::vector<int> ys = startsToTry(wanted.y(), frame.height(), room.top(), room.height(), down);

    using Cost = std::tuple<long long, long long, long long, long long>;
    Cost best{std::numeric_limits<long long>::max(), 0, 0, 0};
    QPoint bestAt = wanted;
    for (int x : xs)
        for (int y : ys) {
            const QRect at(QPoint(x, y), frame);
            const long long dx = x - wanted.x(), dy = y - wanted.y();
            const Cost cost{hidden(at, titleBar), hidden(at, parts), hidden(at, windows), dx * dx + dy * dy};
            if (cost < best) {
                best = cost;
                bestAt = at.topLeft();
            }
        }
    return bestAt;
}

void placeBesideTable(QWidget& window, const QWidget& table, BesideTable place)
{
    window.move(
        openingPlace(onScreen(table), frameSize(window, table), place, freeArea(table), otherWindows(window, table)));
    if (tableNotYetShown(table) && table.windowHandle())
        new PlaceWhenTableShown(window, table, place);
}

void placeOverTable(QWidget& window, const QWidget& table)
{
    QRect wanted(QPoint(0, 0), frameSize(window, table));
    wanted.moveCenter(table.geometry().center());
    window.move(nearestInside(wanted, freeArea(table)));
}

}  // namespace ui
