#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

}  // namespace

QPoint nearestInside(const QRect& wanted, const QRect& room)
{
    if (!room.isValid())
        return wanted.topLeft();
    return {nearestStart(wanted.left(), wanted.width(), room.left(), room.width()),
            nearestStart(wanted.top(), wanted.height(), room.top(), room.height())};
}

QPoint besideTable(const QRect& table, QSize frame, BesideTable place, const QRect& room)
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
    return nearestInside(right, room);
}

void placeBesideTable(QWidget& window, const QWidget& table, BesideTable place)
{
    window.move(besideTable(table.frameGeometry(), frameSize(window, table), place, freeArea(table)));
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
