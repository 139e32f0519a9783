#pragma once

// Where the table's palettes and tool windows open: beside the table where
// they fit, else over it where they hide the least of what the player
// works with, judged thing by thing, and always wholly inside the free area
// of the screen the table is on, so that no button of theirs is ever out
// of reach. The rule works on rectangles alone (the table's frame and its
// things, the window's frame, the screen's free area, the other windows
// open), so any screen and any window manager's frames can be tried on it;
// the placing functions below apply it to real windows.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/qt/window_frame.h"

#include <QMargins>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

// Where a palette or tool window stands beside the table, from the table's
// frame: `right` columns to the right of its right edge (mirrored to the
// left of its left edge when the window goes there) and `down` rows below
// its top.
struct BesideTable {
    int right = 0;
    int down = 0;
};

// The places of the windows beside the table, down its right side: the
// Control palette (60 high) level with the table's top, the Game Counter
// (75 high) under it and the card palette under that, each a title bar and
// a little below the one above; the tool windows from a little lower than
// the Control palette, each one opened after another a step further right
// and down so that it does not hide it.
inline constexpr int kBelowPalette = 48;
inline constexpr BesideTable kControlPalettePlace{8, 0};
inline constexpr BesideTable kCounterPalettePlace{8, kControlPalettePlace.down + 60 + kBelowPalette};
inline constexpr BesideTable kCardPalettePlace{8, kCounterPalettePlace.down + 75 + kBelowPalette};
inline constexpr BesideTable kFirstToolWindowPlace{8, 140};
inline constexpr int kToolWindowStep = 28;
inline constexpr int kToolWindowSteps = 4;

// What a window opened over the table can hide, in the order of what the
// player keeps first: the title bars (with their close boxes) of the table
// and of the program's windows open, so that each can still be dragged and
// closed (the table's menu bar with its title); the BET, WIN and CREDITS
// figures; the cards with their marks, the message strip, the tutor's box
// and the palettes the player works with; the pay figures (the wager labels
// over them among them); the names of the rows, the instruction line, the
// meters' captions and the body of a tool window opened before, over which
// another may cascade.
enum class Keep { TitleBar, Meter, Play, PayFigure, Rest };
inline constexpr std::size_t kKeeps = 5;

struct Thing {
    QRect rect;
    Keep keep;
    bool windowBody = false;  // the body of one of the program's windows
};

// The things of the table's 800 x 600 area, in its own coordinates, with a
// pay table of `payRows` rows (its header among them), the cells of its
// outer rows and columns reaching out to the edge of the box drawn round
// them.
std::vector<Thing> thingsOfTheTable(int payRows);

// The table on the screen: its frame (title bar, menu bar and border
// included), where its 800 x 600 area starts, and the rows of the pay table
// it shows. Everything from the frame's top down to the area is the title
// and menu bar.
struct TableOnScreen {
    QRect frame;
    QPoint area;
    int payRows = 0;
};

// A window of the program open already: its frame, and the window inside
// it (the band between their tops is its title bar, the rest of the frame,
// borders included, its body); `palette` when the player works with it as
// with the cards, else a tool window or dialog.
struct OpenWindow {
    QRect frame;
    QRect inner;
    bool palette = false;
};

// Everything on the screen a window opened now could hide.
std::vector<Thing> thingsOnScreen(const TableOnScreen& table, const std::vector<OpenWindow>& others);

// What a window at `at` hides: how many things of each kind, a thing
// hidden even in part being lost. Compared kind by kind in the order above.
using Loss = std::array<int, kKeeps>;
Loss lost(const QRect& at, const std::vector<Thing>& things);

// The top left of a window frame of `frame` size opened at `place` beside
// the table's frame `table`, inside `room`: on the table's right as long as
// it fits there, else on its left, moved up or down only as far as the room
// needs. None where neither side has the width.
std::optional<QPoint> besideTable(const QRect& table, QSize frame, BesideTable place, const QRect& room);

// The top left of a window frame of `frame` size opened for `place`:
// beside the table (besideTable) where that hides nothing; else, of all the
// places inside `room`, one where it loses the least (lost); of those, one
// that hides the fewest pixels of title bars, then of the other windows'
// bodies (so that windows cascade rather than cover one another), and then
// the nearest to the right-hand place beside the table.
QPoint openingPlace(const TableOnScreen& table, QSize frame, BesideTable place, const QRect& room,
                    const std::vector<OpenWindow>& others = {});

// The top left of `wanted` moved the least distance that puts it wholly
// inside `room`. A frame wider or taller than the room keeps its left or top
// edge (with the title bar) inside it.
QPoint nearestInside(const QRect& wanted, const QRect& room);

enum class WindowRole { Palette, ToolWindow };

// Moves `window` to its opening place for `place` by the rule above, inside
// the free area of the table's screen, clear of the program's other windows
// there where it can be. The window's frame, as the window manager reports
// it, is taken for a frame like the ones it gave before until the window
// is first framed; then the window is placed again with its own. With
// KELVANE_TRACE_WINDOWS set, each placing is told on standard error: the
// window's title, its frame and how many things of each kind it hides.
void placeBesideTable(QWidget& window, const QWidget& table, BesideTable place, WindowRole role);

// Before a palette is shown: placed beside the table by the rule the first
// time; shown again after it was hidden, placed again by the rule, with the
// table and the windows as they are now, unless the player has moved it
// (then it stands where the player put it, pulled wholly onto the screen
// should it stand partly off it); while it is shown, left alone. Only a
// move the player made counts: a place the window takes while a window
// manager frames it, lets go of it or takes over the screen is not one.
void placePaletteBeforeShowing(QWidget& window, const QWidget& table, BesideTable place);

// After a change of game: the palettes shown placed again by the rule,
// those the player has moved left where they are.
void placePalettesAgainUnlessMoved();

// Whether `window` has been found in a window manager's frame where the
// program put it, or the window manager has had the last word on its place:
// a move found from then on is the player's.
bool placeSettled(const QWidget& window);

// What the window manager tells of the windows it frames, as placing hears
// it: the frame around a window, and where a window stands in its frame
// (none while it is not framed). From the window system unless set; tests
// set their own to play a window manager. An empty member: the window
// system's again. Frames learnt before are forgotten.
struct WindowManagerView {
    std::function<std::optional<QMargins>(const QWidget&)> frame;
    std::function<std::optional<platform::qt::FramedPlace>(const QWidget&)> placeWhileFramed;
};
void setWindowManagerView(WindowManagerView view);

// Moves `window`, before it is first shown, to the middle of `table`, kept
// wholly inside the free area of the table's screen.
void placeOverTable(QWidget& window, const QWidget& table);

}  // namespace ui
