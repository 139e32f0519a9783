#pragma once

// Where the table's palettes and tool windows open: beside the table where
// they fit, else over it where they hide none of what the player watches and
// clicks (its title and menu bar, the pay rows, the cards with their marks,
// the meters, the message strip and the tutor's box), and where no such
// place exists, where they hide the least of it. Always wholly inside the
// free area of the screen the table is on, so that no button of theirs is
// ever out of reach. The rule works on rectangles alone (the table's frame
// and parts, the window's frame, the screen's free area, the other windows
// open), so any screen can be tried on it; the placing functions below apply
// it to real windows.

#include <QPoint>
#include <QRect>
#include <QSize>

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

// A part of the 800 x 600 table a window opened over it should leave in
// sight, in the table's own coordinates, and what hiding one of its pixels
// weighs.
struct TablePart {
    QRect rect;
    int weight = 1;
};

// The parts of the table: the pay rows of a pay table of `payRows` rows
// (its header among them), the five cards with the strips of their marks,
// and the band of the meters, the message strip and the tutor's box. The
// instruction line below them may be hidden. Where something must be
// hidden, a pixel of the cards or of that band weighs three of the pay
// rows: a pay can be read in the columns and rows still in sight, a card or
// a credit figure nowhere else.
std::vector<TablePart> tablePartsInSight(int payRows);

// The table on the screen: its frame (title bar, menu bar and border
// included), where its 800 x 600 area starts, and the parts of that area
// to leave in sight. Everything from the frame's top down to the area is
// the title and menu bar, never to be hidden while another place exists.
struct TableOnScreen {
    QRect frame;
    QPoint area;
    std::vector<TablePart> parts;
};

// The top left of a window frame of `frame` size opened at `place` beside
// the table's frame `table`, inside `room`: on the table's right as long as
// it fits there, else on its left, moved up or down only as far as the room
// needs. None where neither side has the width.
std::optional<QPoint> besideTable(const QRect& table, QSize frame, BesideTable place, const QRect& room);

// The top left of a window frame of `frame` size opened for `place`: beside
// the table where it fits (besideTable); else the place inside `room`
// nearest the right-hand one that hides no part of the table, nor any of
// the windows `others` open already; else, hiding none of the table, the one
// that hides the least of the others; else the one that hides the least of
// the table's title bar, then of its parts (by their weights), then of the
// others. Nearest the right-hand place among equals.
QPoint openingPlace(const TableOnScreen& table, QSize frame, BesideTable place, const QRect& room,
                    const std::vector<QRect>& others = {});

// The top left of `wanted` moved the least distance that puts it wholly
// inside `room`. A frame wider or taller than the room keeps its left or top
// edge (with the title bar) inside it.
QPoint nearestInside(const QRect& wanted, const QRect& room);

// Moves `window`, before it is first shown, to its opening place for
// `place` by the rule above, inside the free area of the table's screen,
// clear of the program's other windows on the screen where it can be.
void placeBesideTable(QWidget& window, const QWidget& table, BesideTable place);

// Moves `window`, before it is first shown, to the middle of `table`, kept
// wholly inside the free area of the table's screen.
void placeOverTable(QWidget& window, const QWidget& table);

}  // namespace ui
