#include "ui/window_placement.h"

#include "display/pay_table.h"
#include "platform/qt/window_frame.h"
#include "rules/rules_state.h"
#include "ui/main_layout.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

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

WindowManagerView& view()
{
    static WindowManagerView current;
    return current;
}

// The frame the window manager reports around `w`, if it has framed it.
std::optional<QMargins> reportedFrame(const QWidget& w)
{
    return view().frame ? view().frame(w) : platform::qt::reportedFrame(w);
}

// Where `w` stands in its frame, if a window manager has it framed. With no
// window system that frames windows (offscreen), a shown window stands
// where Qt has it.
std::optional<platform::qt::FramedPlace> placeWhileFramed(const QWidget& w)
{
    if (view().placeWhileFramed)
        return view().placeWhileFramed(w);
    if (!platform::qt::placesComeFromX11())
        return w.isVisible() ? std::optional(platform::qt::FramedPlace{w.geometry().topLeft(), 1}) : std::nullopt;
    return platform::qt::placeWhileFramed(w);
}

// The frame the window manager put around `w`: as it reports it, else as
// Qt has measured it.
QMargins frameOf(const QWidget& w)
{
    if (const std::optional<QMargins> reported = reportedFrame(w))
        return *reported;
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frames the window manager has given the program's windows, by their
// type: a window not framed yet will be framed as those of its type were.
std::map<Qt::WindowType, QMargins>& framesSeen()
{
    static std::map<Qt::WindowType, QMargins> seen;
    return seen;
}

// The frame `window` has, or will have once it is framed: as one of its
// type got before, else as the table's.
QMargins expectedFrame(const QWidget& window, const QWidget& table)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const std::optional<QMargins> reported = reportedFrame(window)) {
        framesSeen()[window.windowType()] = *reported;
        return *reported;
    }
    const auto seen = framesSeen().find(window.windowType());
    return seen != framesSeen().end() ? seen->second : frameOf(table);
}

// The window's own size: a window laid out by its layout takes it only then.
QSize innerSize(QWidget& window)
{
    if (QLayout* layout = window.layout())
        layout->activate();
    return window.size();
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
    PlaceWhenTableShown(QWidget& window, const QWidget& table) : QObject(&window), window_(window), table_(table)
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
            QTimer::singleShot(0, this, [this] { placeAgain(); });
            // A move later than this is the player's own.
            QTimer::singleShot(kSettlingMs, this, [this] { done(); });
        } else if (event->type() == QEvent::Move && shown_) {
            table_.windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                placeAgain();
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

    void placeAgain();

    QWidget& window_;
    const QWidget& table_;
    bool shown_ = false;
};

// The starts along one axis worth trying for a span of `length` inside
// [low, low + room): the one wanted, the room's ends, and for every span
// given the last start before the two meet, the first at which they do, the
// same where they part, and the starts at which one of them begins to hold
// the other. Which spans it meets, and how much of each it covers (evenly
// with the start between two of these), change only there; so the best
// start is always among these, as is the one nearest the wanted start
// between two of them.
std::vector<int> startsToTry(int wanted, int length, int low, int room, const std::vector<std::pair<int, int>>& spans)
{
    std::vector<int> starts{wanted, low, low + room - length};
    for (const auto& [begin, end] : spans)
        for (int s : {begin - length, begin - length + 1, begin, end - length, end - 1, end})
            starts.push_back(s);
    for (int& s : starts)
        s = nearestStart(s, length, low, room);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

// Which placed windows are palettes: the placement of each window placed
// beside the table.
class Placement;
Placement* placementOf(const QWidget& window);
bool isPalette(const QWidget& window);

// The program's other windows on the screen, which a new one should not
// hide either where it can help it.
std::vector<OpenWindow> otherWindows(const QWidget& window, const QWidget& table,
                                     const std::vector<const QWidget*>& placedLater = {})
{
    std::vector<OpenWindow> open;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || w == &table || !w->isVisible() || w->isMinimized())
            continue;
        if (std::find(placedLater.begin(), placedLater.end(), w) != placedLater.end())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        open.push_back({w->geometry().marginsAdded(frameOf(*w)), w->geometry(), isPalette(*w)});
    }
    return open;
}

// The table window on its screen, with the pay rows of the current game.
TableOnScreen onScreen(const QWidget& table)
{
    TableOnScreen t;
    t.frame = table.geometry().marginsAdded(frameOf(table));
    const auto* main = qobject_cast<const QMainWindow*>(&table);
    const QWidget* area = main && main->centralWidget() ? main->centralWidget() : &table;
    t.area = area->mapToGlobal(QPoint(0, 0));
    t.payRows = Module1::rules().N_HandswithReturn;
    return t;
}

// Where a window is placed beside the table, and whether the player has
// moved it since. Until the player moves it, it follows the frame the
// window manager gives it, the game, and its own showing again; once moved,
// it stays where the player put it.
//
// Only a move the player made counts as the player's. Qt's record of the
// window's place follows what the window manager sends, and while it frames
// the window or lets go of it (a hiding, a showing, a window manager that
// quits or takes over) that can be a passing place: the corner of the
// screen, the frame's corner. So the window is judged only where the X
// server has it in a window manager's frame, and only once it has been
// found standing where the program last put it in that frame: until then
// the place is the program's and the window manager's doing. A place found
// after that is the player's.
class Placement final : public QObject {
public:
    Placement(QWidget& window, const QWidget& table, BesideTable place, WindowRole role)
        : QObject(&window), window_(window), table_(table), place_(place), role_(role)
    {
        setObjectName(kName);
        lookAgain_.setSingleShot(true);
        connect(&lookAgain_, &QTimer::timeout, this, [this] { lookWhereItStands(); });
        platform::qt::onFrameReported(window, [this] { frameReported(); });
        window_.installEventFilter(this);
    }

    WindowRole role() const { return role_; }
    bool settled() const { return !settling_; }
    BesideTable besideTable() const { return place_; }
    bool movedByPlayer() const { return playerAt_.has_value(); }

    // Placed by the rule, clear of the windows open but those `placedLater`.
    void place(const std::vector<const QWidget*>& placedLater = {})
    {
        const QMargins frame = expectedFrame(window_, table_);
        const QSize inner = innerSize(window_);
        const QPoint corner = openingPlace(onScreen(table_), inner.grownBy(frame), place_, freeArea(table_),
                                           otherWindows(window_, table_, placedLater));
        // The window inside the frame is what is moved (Qt moves a window
        // made already so, a frame corner only before that): the frame
        // expected around it stands at the corner, and a frame of another
        // size, once reported, has the window placed again.
        placedWith_ = frame;
        placed_ = corner + QPoint(frame.left(), frame.top());
        moveTo(*placed_, inner);
        if (std::getenv("KELVANE_TRACE_WINDOWS"))
            trace(QRect(corner, inner.grownBy(frame)));
    }

    // Before it is shown again, and after a change of game: by the rule,
    // unless the player has moved it; then where the player put it, kept
    // wholly on the screen with its frame.
    void placeAgainUnlessMoved()
    {
        if (!playerAt_) {
            place();
            return;
        }
        const QMargins frame = expectedFrame(window_, table_);
        const QSize inner = innerSize(window_);
        const QPoint topLeft(frame.left(), frame.top());
        playerAt_ = nearestInside(QRect(*playerAt_ - topLeft, inner.grownBy(frame)), freeArea(table_)) + topLeft;
        moveTo(*playerAt_, inner);
    }

    static constexpr const char* kName = "kelvane-placement";

protected:
    // Looked at where it may have come to stand: moved, shown, and mapped on
    // the screen (the window manager maps a window once it has framed it).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != handle_) {
            handle_ = window_.windowHandle();
            handle_->installEventFilter(this);
        }
        if ((watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show))
            || (watched == handle_ && event->type() == QEvent::Expose))
            lookWhereItStands();
        return false;
    }

private:
    // Where the window should stand: where the player put it, else where
    // the rule did.
    std::optional<QPoint> standsAt() const { return playerAt_ ? playerAt_ : placed_; }

    void moveTo(QPoint at, QSize inner)
    {
        startSettling();
        overruled_.reset();
        window_.setGeometry(QRect(at, inner));
        lookWhereItStands();
    }

    void startSettling()
    {
        settling_ = true;
        asked_ = 0;
        lookAgain_.stop();
    }

    // A frame reported: the window placed again by the rule if the frame is
    // not the one it was placed with.
    void frameReported()
    {
        if (!playerAt_ && placed_ && reportedFrame(window_) != placedWith_)
            place();
        else
            lookWhereItStands();
    }

    void lookWhereItStands()
    {
        const std::optional<platform::qt::FramedPlace> now = placeWhileFramed(window_);
        const std::optional<QPoint> wanted = standsAt();
        if (!now || !wanted)
            return;
        // In a frame it was not found in before: the window manager's
        // doing, until it stands where it was put.
        if (now->frame != frame_) {
            frame_ = now->frame;
            startSettling();
        }
        // Found where it was asked to stand after the window manager had
        // been given the last word (a busy one may come round to it late):
        // the program's place after all, not one the player chose.
        if (overruled_ && now->at == *overruled_) {
            overruled_.reset();
            settleAt(now->at);
            return;
        }
        if (!settling_) {
            if (now->at != *wanted) {
                playerAt_ = now->at;
                overruled_.reset();
            }
            return;
        }
        if (now->at == *wanted) {
            settling_ = false;
            lookAgain_.stop();
            return;
        }
        // Framed elsewhere (a window manager that takes a window shown again
        // in haste, or takes over the screen, may frame it where it likes):
        // asked again, and looked at again a while later, since Qt may have
        // been told a place the window has left already. A window manager
        // that keeps it elsewhere all the same has the last word: the place
        // is taken as the program's, so that the next move is the player's.
        if (lookAgain_.isActive())
            return;
        if (asked_ == kAsks) {
            overruled_ = *wanted;
            settleAt(now->at);
            return;
        }
        lookAgain_.start(kLookAgainMs << asked_++);
        if (platform::qt::placesComeFromX11())
            platform::qt::askToMoveTo(window_, *wanted);
        else
            window_.setGeometry(QRect(*wanted, window_.size()));
    }

    // Taken to stand where it is found, as the program's place (or the
    // player's, where the player had put it).
    void settleAt(QPoint at)
    {
        settling_ = false;
        lookAgain_.stop();
        (playerAt_ ? playerAt_ : placed_) = at;
        if (std::getenv("KELVANE_TRACE_WINDOWS")) {
            const QMargins frame = frameOf(window_);
            trace(QRect(at - QPoint(frame.left(), frame.top()), window_.size().grownBy(frame)));
        }
    }

    // For the end-to-end tests: where the frame goes, and what it hides.
    void trace(const QRect& frame) const
    {
        const Loss loss = lost(frame, thingsOnScreen(onScreen(table_), otherWindows(window_, table_)));
        std::cerr << "kelvane: placed " << window_.windowTitle().toStdString() << " frame " << frame.x() << ' '
                  << frame.y() << ' ' << frame.width() << ' ' << frame.height() << " hides";
        for (const int n : loss)
            std::cerr << ' ' << n;
        std::cerr << '\n';
    }

    QWidget& window_;
    const QWidget& table_;
    BesideTable place_;
    WindowRole role_;
    std::optional<QPoint> placed_;
    std::optional<QMargins> placedWith_;
    std::optional<QPoint> playerAt_;
    // The frame the window was last found in, and whether it has yet been
    // found there where it was put.
    std::uintptr_t frame_ = 0;
    bool settling_ = true;
    int asked_ = 0;
    // Where it was last asked to stand in vain, until it is placed again.
    std::optional<QPoint> overruled_;
    QTimer lookAgain_;
    QPointer<QWindow> handle_;
    // Asked again up to four times, a tenth of a second after the first and
    // twice as long after each other: a second and a half in all.
    static constexpr int kAsks = 4;
    static constexpr int kLookAgainMs = 100;
};

Placement* placementOf(const QWidget& window)
{
    return window.findChild<Placement*>(Placement::kName, Qt::FindDirectChildrenOnly);
}

bool isPalette(const QWidget& window)
{
    const Placement* p = placementOf(window);
    return p && p->role() == WindowRole::Palette;
}

void PlaceWhenTableShown::placeAgain()
{
    if (Placement* placement = placementOf(window_))
        placement->place();
}

}  // namespace

std::vector<Thing> thingsOfTheTable(int payRows)
{
    std::vector<Thing> things;
    QPoint payTable;
    for (const MainControl& c : kMainControls) {
        const QRect r(c.left, c.top, c.width, c.height);
        // Below the window, never seen.
        if (r.top() >= kTableHeight)
            continue;
        if (c.name == "Canvas6")
            payTable = r.topLeft();
        else if (c.name == "Canvas3" || c.name == "Canvas4" || c.name == "Canvas5")
            things.push_back({r, Keep::Meter});
        else if (c.name == "Canvas1" || c.name == "Canvas2" || c.name == "Canvas7")
            things.push_back({r, Keep::Play});  // the cards with their marks, the strip, the tutor's box
        else
            things.push_back({r, Keep::Rest});  // the instruction line and the meters' captions
    }
    // The box round the pay rows is drawn inside its rectangle, two pixels
    // beyond the cells of the outer rows: a window over the box's border
    // hides the cells it runs along, so those count out to the box's edge.
    display::PayTableState state;
    state.rows = payRows;
    const QRect box(0, 0, display::PayTableGeometry::kTableWidth,
                    display::PayTableGeometry::of(state).frameHeight(payRows));
    const display::PayTableCells cells = display::payTableCells(payRows);
    QRect reach;
    for (const auto* list : {&cells.figures, &cells.names})
        for (const QRect& cell : *list)
            reach |= cell;
    const auto toTheBox = [&](QRect cell) {
        if (cell.left() == reach.left())
            cell.setLeft(box.left());
        if (cell.top() == reach.top())
            cell.setTop(box.top());
        if (cell.right() == reach.right())
            cell.setRight(box.right());
        if (cell.bottom() == reach.bottom())
            cell.setBottom(box.bottom());
        return cell.translated(payTable);
    };
    for (const QRect& figure : cells.figures)
        things.push_back({toTheBox(figure), Keep::PayFigure});
    for (const QRect& name : cells.names)
        things.push_back({toTheBox(name), Keep::Rest});
    return things;
}

std::vector<Thing> thingsOnScreen(const TableOnScreen& table, const std::vector<OpenWindow>& others)
{
    std::vector<Thing> things{
        {QRect(table.frame.left(), table.frame.top(), table.frame.width(), table.area.y() - table.frame.top()),
         Keep::TitleBar}};
    for (const Thing& t : thingsOfTheTable(table.payRows))
        things.push_back({t.rect.translated(table.area), t.keep});
    for (const OpenWindow& w : others) {
        // The title bar across the frame's width; the rest of the frame,
        // the window inside with its borders, is the body: a window over a
        // border would cover the edge of the one it belongs to.
        const int bodyTop = std::clamp(w.inner.top(), w.frame.top(), w.frame.bottom() + 1);
        const QRect title(w.frame.left(), w.frame.top(), w.frame.width(), bodyTop - w.frame.top());
        if (!title.isEmpty())
            things.push_back({title, Keep::TitleBar});
        const QRect body(QPoint(w.frame.left(), bodyTop), w.frame.bottomRight());
        if (!body.isEmpty())
            things.push_back({body, w.palette ? Keep::Play : Keep::Rest, true});
    }
    return things;
}

Loss lost(const QRect& at, const std::vector<Thing>& things)
{
    Loss loss{};
    for (const Thing& t : things)
        if (at.intersects(t.rect))
            ++loss[static_cast<std::size_t>(t.keep)];
    return loss;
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
                    const std::vector<OpenWindow>& others)
{
    const std::vector<Thing> things = thingsOnScreen(table, others);
    const std::optional<QPoint> beside = besideTable(table.frame, frame, place, room);
    if (beside && (!room.isValid() || lost(QRect(*beside, frame), things) == Loss{}))
        return *beside;
    const QPoint wanted =
        nearestInside(QRect(QPoint(table.frame.right() + place.right, table.frame.top() + place.down), frame), room);

    std::vector<std::pair<int, int>> across, down;
    for (const Thing& t : things) {
        across.emplace_back(t.rect.left(), t.rect.right() + 1);
        down.emplace_back(t.rect.top(), t.rect.bottom() + 1);
    }
    const std::vector<int> xs = startsToTry(wanted.x(), frame.width(), room.left(), room.width(), across);
    const std::vector<int> ys = startsToTry(wanted.y(), frame.height(), room.top(), room.height(), down);

    // Which things each start meets along each axis, a bit for each: a
    // thing is hidden where the window meets it along both.
    using Bits = std::vector<std::uint64_t>;
    const std::size_t words = (things.size() + 63) / 64;
    const auto bit = [](Bits& bits, std::size_t t) { bits[t / 64] |= std::uint64_t{1} << (t % 64); };
    const auto meets = [&](const std::vector<int>& starts, int length, const std::vector<std::pair<int, int>>& spans) {
        std::vector<Bits> met(starts.size(), Bits(words));
        for (std::size_t i = 0; i < starts.size(); ++i)
            for (std::size_t t = 0; t < spans.size(); ++t)
                if (starts[i] < spans[t].second && starts[i] + length > spans[t].first)
                    bit(met[i], t);
        return met;
    };
    const std::vector<Bits> metAcross = meets(xs, frame.width(), across);
    const std::vector<Bits> metDown = meets(ys, frame.height(), down);
    std::array<Bits, kKeeps> ofKind;
    ofKind.fill(Bits(words));
    Bits counted(words);  // title bars and windows, whose pixels hidden count
    for (std::size_t t = 0; t < things.size(); ++t) {
        bit(ofKind[static_cast<std::size_t>(things[t].keep)], t);
        if (things[t].keep == Keep::TitleBar || things[t].windowBody)
            bit(counted, t);
    }

    // Where the loss is the same, the place that leaves the most of the
    // title bars it must hide in sight, then the most of the other windows
    // (windows that cascade show more of each other), then the nearest to
    // the one wanted.
    using Cost = std::tuple<Loss, long long, long long, long long>;
    Cost best{Loss{}, 0, 0, 0};
    std::get<0>(best).fill(std::numeric_limits<int>::max());
    QPoint bestAt = wanted;
    Bits hidden(words);
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (std::size_t j = 0; j < ys.size(); ++j) {
            for (std::size_t w = 0; w < words; ++w)
                hidden[w] = metAcross[i][w] & metDown[j][w];
            Loss loss{};
            for (std::size_t k = 0; k < kKeeps; ++k)
                for (std::size_t w = 0; w < words; ++w)
                    loss[k] += std::popcount(hidden[w] & ofKind[k][w]);
            if (loss > std::get<0>(best))
                continue;
            const QRect at(QPoint(xs[i], ys[j]), frame);
            std::array<long long, 2> pixels{};  // of title bars, of the windows' bodies
            for (std::size_t w = 0; w < words; ++w)
                for (std::uint64_t left = hidden[w] & counted[w]; left != 0; left &= left - 1) {
                    const Thing& t = things[w * 64 + static_cast<std::size_t>(std::countr_zero(left))];
                    const QRect over = t.rect.intersected(at);
                    pixels[t.windowBody ? 1 : 0] += static_cast<long long>(over.width()) * over.height();
                }
            const long long dx = xs[i] - wanted.x(), dy = ys[j] - wanted.y();
            const Cost cost{loss, pixels[0], pixels[1], dx * dx + dy * dy};
            if (cost < best) {
                best = cost;
                bestAt = at.topLeft();
            }
        }
    return bestAt;
}

void placeBesideTable(QWidget& window, const QWidget& table, BesideTable place, WindowRole role)
{
    Placement* placement = placementOf(window);
    if (!placement)
        placement = new Placement(window, table, place, role);
    placement->place();
    if (tableNotYetShown(table) && table.windowHandle())
        new PlaceWhenTableShown(window, table);
}

void placePaletteBeforeShowing(QWidget& window, const QWidget& table, BesideTable place)
{
    if (Placement* placement = placementOf(window)) {
        if (!window.isVisible())
            placement->placeAgainUnlessMoved();
    } else {
        placeBesideTable(window, table, place, WindowRole::Palette);
    }
}

void placePalettesAgainUnlessMoved()
{
    std::vector<std::pair<Placement*, const QWidget*>> again;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (Placement* p = placementOf(*w);
            p && p->role() == WindowRole::Palette && w->isVisible() && !p->movedByPlayer())
            again.emplace_back(p, w);
    // As if opened again one after the other, in their order down the
    // table's side: each clear of those placed before it.
    std::sort(again.begin(), again.end(),
              [](const auto& a, const auto& b) { return a.first->besideTable().down < b.first->besideTable().down; });
    std::vector<const QWidget*> placedLater;
    for (const auto& [p, w] : again)
        placedLater.push_back(w);
    for (const auto& [p, w] : again) {
        placedLater.erase(placedLater.begin());
        p->place(placedLater);
    }
}

bool placeSettled(const QWidget& window)
{
    const Placement* p = placementOf(window);
    return !p || p->settled();
}

void setWindowManagerView(WindowManagerView v)
{
    // Another window manager: the frames learnt of the last one go.
    view() = std::move(v);
    framesSeen().clear();
}

void placeOverTable(QWidget& window, const QWidget& table)
{
    const QMargins frame = expectedFrame(window, table);
    const QSize inner = innerSize(window);
    QRect wanted(QPoint(0, 0), inner.grownBy(frame));
    wanted.moveCenter(table.geometry().center());
    window.setGeometry(QRect(nearestInside(wanted, freeArea(table)) + QPoint(frame.left(), frame.top()), inner));
}

}  // namespace ui
