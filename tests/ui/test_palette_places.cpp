// Where the palettes stand as they are shown, hidden, moved and framed:
// what counts as the player's move, what follows the game, what comes back
// where it stood. A window manager is played here by a fake that frames the
// shown windows and tells where they stand, as the X server tells it.

#include "program_fixture.h"

#include "play/commands/game_switch.h"
#include "rules/game_kind.h"
#include "rules/rules_state.h"
#include "ui/card_palette.h"
#include "ui/control_palette.h"
#include "ui/counter_palette.h"
#include "ui/window_host.h"
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMargins>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }
QT_END_NAMESPACE

namespace {

using M = play::MenuItem;
using platform::qt::FramedPlace;

// A window manager, as placing hears of it: each window shown is taken into
// a frame of its own (a new one at each showing), and stands where Qt has
// it; the window manager may let go of a window it shows (as one does that
// quits) or take it into a new frame (as one does that takes over), and
// report a frame around a window.
class FakeWindowManager {
public:
    FakeWindowManager()
    {
        ui::setWindowManagerView(
            {[this](const QWidget& w) { return reported(w); }, [this](const QWidget& w) { return placeOf(w); }});
    }
    ~FakeWindowManager() { ui::setWindowManagerView({}); }
    FakeWindowManager(const FakeWindowManager&) = delete;
    FakeWindowManager& operator=(const FakeWindowManager&) = delete;

    void letGo(const QWidget& w) { windows_[&w].held = false; }
    // Keeps `w` at `at` whatever it is asked, until told otherwise.
    void keepAt(const QWidget& w, std::optional<QPoint> at) { keptAt_[&w] = at; }
    void takeOn(const QWidget& w) { windows_[&w] = Held{++frames_, true}; }
    void report(const QWidget& w, QMargins frame) { reports_[&w] = frame; }

private:
    struct Held {
        std::uintptr_t frame = 0;
        bool held = false;
    };

    std::optional<FramedPlace> placeOf(const QWidget& w)
    {
        Held& h = windows_[&w];
        if (!w.isVisible()) {
            h = Held{};  // taken on anew at the next showing
            return std::nullopt;
        }
        if (h.frame == 0)
            h = Held{++frames_, true};
        if (!h.held)
            return std::nullopt;
        const auto kept = keptAt_.find(&w);
        return FramedPlace{kept != keptAt_.end() && kept->second ? *kept->second : w.geometry().topLeft(), h.frame};
    }
    std::optional<QMargins> reported(const QWidget& w) const
    {
        const auto r = reports_.find(&w);
        return r == reports_.end() ? std::nullopt : std::optional(r->second);
    }

    std::map<const QWidget*, Held> windows_;
    std::map<const QWidget*, QMargins> reports_;
    std::map<const QWidget*, std::optional<QPoint>> keptAt_;
    std::uintptr_t frames_ = 0;
};

class PalettePlaces : public ui_test::ProgramFixture {
protected:
    PalettePlaces()
    {
        startProgram();
        window().show();
        window().move(room().topLeft());
    }
    ~PalettePlaces() override { stopProgram(); }

    QRect room() { return window().screen()->availableGeometry(); }
    ui::TableOnScreen table()
    {
        return {window().frameGeometry(), window().centralWidget()->mapToGlobal(QPoint(0, 0)),
                Module1::rules().N_HandswithReturn};
    }
    // Where the rule puts the frame of `w`, clear of the windows opened
    // before it: its frame as Qt has it, or `frame` around it.
    QPoint ruled(const QWidget* w, ui::BesideTable place, const std::vector<ui::OpenWindow>& before,
                 std::optional<QMargins> frame = {})
    {
        const QSize size = frame ? w->size().grownBy(*frame) : w->frameGeometry().size();
        return ui::openingPlace(table(), size, place, room(), before);
    }
    static ui::OpenWindow opened(const QWidget* w, std::optional<QMargins> frame = {})
    {
        return {frame ? w->geometry().marginsAdded(*frame) : w->frameGeometry(), w->geometry(), true};
    }
    QWidget* control() { return program->windows().controlPalette(); }
    QWidget* counter() { return program->windows().counterPalette(); }
    void switchTo(rules::GameKind kind) { ASSERT_TRUE(play::commands::Game_Action(kind)); }

    FakeWindowManager wm;
};

// Places the window takes while no window manager frames it, or while one
// takes it on, are nobody's choice: the palette is asked back where it was
// put and still follows the game. A move in its frame once it stood there
// is the player's, and stays.
TEST_F(PalettePlaces, OnlyAMoveThePlayerMadeCountsAsThePlayers)
{
    choose(M::Control_Palette);
    QWidget* c = control();
    ASSERT_TRUE(c && c->isVisible());
    const QPoint placed = c->geometry().topLeft();

    // The window manager quits: the window is handed back to the screen's
    // corner; another takes it on a title bar higher.
    wm.letGo(*c);
    c->move(room().topLeft());
    wm.takeOn(*c);
    c->move(placed - QPoint(0, 35));
    EXPECT_EQ(c->geometry().topLeft(), placed) << "asked back where it was put";

    switchTo(rules::game_kind::DoubleDoubleQuadsBonus);
    EXPECT_EQ(c->frameGeometry().topLeft(), ruled(c, ui::kControlPalettePlace, {})) << "it follows the game";
    EXPECT_NE(c->geometry().topLeft(), placed);

    const QPoint moved = room().topLeft() + QPoint(7, 9);
    c->move(moved);
    switchTo(rules::game_kind::JacksOrBetter);
    EXPECT_EQ(c->frameGeometry().topLeft(), moved) << "the player's place stays through a switch";
    choose(M::Control_Palette);
    choose(M::Control_Palette);
    EXPECT_EQ(c->frameGeometry().topLeft(), moved) << "and through a hiding";
}

// A window manager that frames a palette elsewhere than it was put, and
// keeps it there however often it is asked back, has the last word: the
// palette is asked a few times, then taken to stand where it is, so that
// the player's next move is the player's.
TEST_F(PalettePlaces, AWindowManagerThatKeepsAPaletteElsewhereHasTheLastWord)
{
    choose(M::Control_Palette);
    QWidget* c = control();
    ASSERT_TRUE(c && ui::placeSettled(*c));
    const QPoint kept = c->geometry().topLeft() + QPoint(0, 40);
    wm.takeOn(*c);
    wm.keepAt(*c, kept);
    c->move(c->frameGeometry().topLeft() + QPoint(0, 40));
    EXPECT_FALSE(ui::placeSettled(*c)) << "asked back first";
    // Asked back a few times, a second and a half in all on an idle machine.
    ASSERT_TRUE(QTest::qWaitFor([c] { return ui::placeSettled(*c); }, 60000));

    const QPoint moved = room().topLeft() + QPoint(11, 13);
    wm.keepAt(*c, std::nullopt);
    c->move(moved);
    switchTo(rules::game_kind::DoubleDoubleQuadsBonus);
    EXPECT_EQ(c->frameGeometry().topLeft(), moved);
}

// A busy window manager may come round to the place asked for after it was
// given the last word: found there, the palette stands where the program
// put it, and still follows the game.
TEST_F(PalettePlaces, APlaceAskedForAndReachedLateIsTheProgramsAfterAll)
{
    choose(M::Control_Palette);
    QWidget* c = control();
    ASSERT_TRUE(c && ui::placeSettled(*c));
    const QPoint asked = c->geometry().topLeft();
    wm.takeOn(*c);
    wm.keepAt(*c, asked + QPoint(0, 40));
    c->move(c->frameGeometry().topLeft() + QPoint(0, 40));
    ASSERT_TRUE(QTest::qWaitFor([c] { return ui::placeSettled(*c); }, 60000));

    // There at last, as Qt hears of it.
    wm.keepAt(*c, asked);
    QMoveEvent arrived(asked, asked + QPoint(0, 40));
    QCoreApplication::sendEvent(c, &arrived);
    wm.keepAt(*c, std::nullopt);
    switchTo(rules::game_kind::DoubleDoubleQuadsBonus);
    EXPECT_EQ(c->frameGeometry().topLeft(), ruled(c, ui::kControlPalettePlace, {})) << "it follows the game";
    EXPECT_NE(c->geometry().topLeft(), asked);
}

// A palette the player left partly off the screen comes back wholly on it,
// title bar and all, at the place nearest the one the player chose.
TEST_F(PalettePlaces, APaletteLeftPartlyOffTheScreenComesBackWhollyOnIt)
{
    choose(M::Control_Palette);
    QWidget* c = control();
    ASSERT_TRUE(c);
    c->move(room().right() - 100, room().top() - 20);
    choose(M::Control_Palette);
    choose(M::Control_Palette);
    ASSERT_TRUE(c->isVisible());
    EXPECT_TRUE(room().contains(c->frameGeometry()));
    EXPECT_EQ(c->frameGeometry().topLeft(), QPoint(room().right() + 1 - c->frameGeometry().width(), room().top()));
    // Still the player's: it stays through a switch.
    const QPoint kept = c->geometry().topLeft();
    switchTo(rules::game_kind::DoubleDoubleQuadsBonus);
    EXPECT_EQ(c->geometry().topLeft(), kept);
}

// A palette hidden while the game changes is placed for the game on the
// table when it is shown again; palettes shown during a switch are placed
// again in their order down the table's side, each clear of the ones
// placed before it.
TEST_F(PalettePlaces, PalettesFollowASwitchShownOrHidden)
{
    choose(M::Control_Palette);
    choose(M::Option_Counter);
    QWidget* c = control();
    QWidget* g = counter();
    ASSERT_TRUE(c && g);

    choose(M::Control_Palette);
    ASSERT_FALSE(c->isVisible());
    switchTo(rules::game_kind::DoubleDoubleQuadsBonus);
    choose(M::Control_Palette);
    EXPECT_EQ(c->frameGeometry().topLeft(), ruled(c, ui::kControlPalettePlace, {opened(g)}));

    // The two placed again in their order: Control first, with the Game
    // Counter as if not yet open, then the Game Counter clear of it. The
    // other order gives other places on this screen.
    switchTo(rules::game_kind::JacksOrBetter);
    const QPoint controlFirst = ruled(c, ui::kControlPalettePlace, {});
    EXPECT_EQ(c->frameGeometry().topLeft(), controlFirst);
    EXPECT_EQ(g->frameGeometry().topLeft(), ruled(g, ui::kCounterPalettePlace, {opened(c)}));
    const QPoint counterFirst = ruled(g, ui::kCounterPalettePlace, {});
    const QRect counterAlone(counterFirst, g->frameGeometry().size());
    EXPECT_TRUE(counterAlone.intersects(c->frameGeometry()) || g->frameGeometry().topLeft() != counterFirst)
        << "the order makes no difference here: the case shows nothing";
}

// A window not framed yet is placed for the frame the window manager gave
// the last window of its kind, not for none.
TEST_F(PalettePlaces, AWindowIsPlacedForTheFrameItsKindGot)
{
    const QMargins frame(4, 30, 4, 4);
    choose(M::Control_Palette);
    QWidget* c = control();
    ASSERT_TRUE(c);
    wm.report(*c, frame);
    // Placed again with the frame it got: the frame its kind gets.
    choose(M::Control_Palette);
    choose(M::Control_Palette);
    EXPECT_EQ(c->geometry().topLeft() - QPoint(frame.left(), frame.top()),
              ruled(c, ui::kControlPalettePlace, {}, frame));

    choose(M::Option_Counter);
    QWidget* g = counter();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->geometry().topLeft() - QPoint(frame.left(), frame.top()),
              ruled(g, ui::kCounterPalettePlace, {opened(c, frame)}, frame));
}

// The Game Counter and the card palette, like Control, are placed by the
// rule before each showing: hidden while the game changed, and let go of
// by the window manager wherever it liked, each comes back where the rule
// puts it for the game on the table.
TEST_F(PalettePlaces, EveryPaletteIsPlacedForTheGameOnTheTableAsItIsShown)
{
    const auto hiddenThroughASwitch = [&](QWidget* w, auto hide, auto show, ui::BesideTable place) {
        for (const rules::GameKind game : {rules::game_kind::DoubleDoubleQuadsBonus, rules::game_kind::JacksOrBetter}) {
            hide();
            ASSERT_FALSE(w->isVisible());
            w->move(w->frameGeometry().topLeft() - QPoint(0, 35));
            switchTo(game);
            show();
            ASSERT_TRUE(w->isVisible());
            EXPECT_EQ(w->frameGeometry().topLeft(), ruled(w, place, {})) << w->windowTitle().toStdString();
        }
    };

    choose(M::Option_Counter);
    QWidget* g = counter();
    ASSERT_TRUE(g && g->isVisible());
    hiddenThroughASwitch(
        g, [&] { choose(M::Option_Counter); }, [&] { choose(M::Option_Counter); }, ui::kCounterPalettePlace);
    choose(M::Option_Counter);

    QWidget* cards = ui::openCardPalette(&window());
    ASSERT_TRUE(cards && cards->isVisible());
    QPushButton* close = nullptr;
    for (QPushButton* b : cards->findChildren<QPushButton*>())
        if (b->text() == "Close")
            close = b;
    ASSERT_TRUE(close);
    hiddenThroughASwitch(
        cards, [&] { close->click(); }, [&] { ui::openCardPalette(&window()); }, ui::kCardPalettePlace);
    cards->close();
}

}  // namespace
