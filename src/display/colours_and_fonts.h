#pragma once

// The table's colour tables and text style, and how the fonts the table
// names are found on this system.

#include "rules/rgb.h"

#include <QColor>
#include <QFont>

#include <string_view>

namespace display {

// Fills PenColor(0..20) and DrawColor(0..10) with their start-up colours
// (every game then sets DrawColor(2) and (3), its row colours).
void Set_Color();
// DrawTextFont(1) "Gill Sans", (2) "Verdana"; DrawTextSize(1..5) 12, 14, 16,
// 18, 24; italic on.
void Set_TextFont();

// Gives the fonts the table names their stand-ins on this system: DejaVu
// Sans for "System" and "Verdana", Linux Biolinum (a humanist sans) for
// "Gill Sans", P052 (a Palatino design) for "Palatino". A name the system
// does not know at all falls back to DejaVu Sans. Run once at start.
void installFontSubstitutions();

// The font of a table text. Sizes are in points of 1/72 inch on a screen of
// 72 dots per inch, as the table was laid out: a point is a pixel.
QFont tableFont(std::string_view family, int points, bool italic, bool bold);

inline QColor toQColor(rules::Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace display
