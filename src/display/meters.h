#pragma once

// The BET, WIN and CREDITS meters: a dark rounded box 28 pixels high across
// the canvas, and the value's digits each in a cell 9 pixels wide ending
// 4 pixels from the canvas's right edge, whatever the glyphs' own widths.
// A figure with more characters than the meter has cells (a ridden wager of
// a million credits on the BET meter) is drawn whole all the same: its
// cells narrow, and its glyphs with them, until it fits.

#include "display/table_state.h"

namespace display {

class TableSurface;

enum class Meter { Bet, Win, Credits };

struct MeterGeometry {
    int width;      // the canvas: 64, 96, 128
    int rightEdge;  // 60, 92, 124

    static MeterGeometry of(Meter meter);
    static constexpr int kBoxHeight = 28;
    static constexpr int kPitch = 9;
    static constexpr int kBaseline = 20;
    // The margin a narrowed figure keeps from the left edge, as wide as the
    // one every figure keeps from the right.
    static constexpr int kLeftMargin = 4;

    // How many characters stand in cells of the full width: 6, 10, 13.
    int cells() const { return rightEdge / kPitch; }
};

void drawMeter(TableSurface& s, Meter meter, long long value, const MeterStyle& style);

}  // namespace display
