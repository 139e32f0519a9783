#pragma once

// Where the table's palettes and tool windows open: beside the table where
// they fit, else at the nearest place wholly inside the free area of the
// screen the table is on, so that no button of theirs is ever out of reach.
// The rule works on rectangles alone (the table's frame, the window's frame,
// the screen's free area), so any screen can be tried on it; the placing
// functions below apply it to real windows.

#include <QPoint>
#include <QRect>
#include <QSize>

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

// The top left of a window frame of `frame` size opened at `place` beside
// the table's frame `table`, inside `room`: on the table's right as long as
// it fits there, else on its left, moved up or down only as far as the room
// needs; where neither side has the width, the nearest place inside the
// room to the right-hand one (over the table, then).
QPoint besideTable(const QRect& table, QSize frame, BesideTable place, const QRect& room);

// The top left of `wanted` moved the least distance that puts it wholly
// inside `room`. A frame wider or taller than the room keeps its left or top
// edge (with the title bar) inside it.
QPoint nearestInside(const QRect& wanted, const QRect& room);

// Moves `window`, before it is first shown, to `place` beside `table` by the
// rule above, inside the free area of the table's screen.
void placeBesideTable(QWidget& window, const QWidget& table, BesideTable place);

// Moves `window`, before it is first shown, to the middle of `table`, kept
// wholly inside the free area of the table's screen.
void placeOverTable(QWidget& window, const QWidget& table);

}  // namespace ui
