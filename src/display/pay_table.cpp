/*
 * Paints the pay table onto a TableSurface in layers. drawHandsTable lays down every cell, the
 * title, the wager labels and the pays. drawOddsTable and drawOddsTablewClear repaint only the
 * columns a wager change touches and mark that wager's header, and drawWinTable lights the won
 * row. Each drawing entry point takes its sizes from PayTableGeometry::of, which chooses by row
 * count, and ends with drawFrame so the border lies over the cell edges. payTableCells yields the
 * same rectangles without drawing.
 */
#include "display/pay_table.h"

#include "display/colours_and_fonts.h"
#include "display/number_text.h"
#include "display/table_surface.h"

#include <string>

namespace display {

namespace {

constexpr int kArc = 4;

void fillCell(TableSurface& s, const QRect& cell)
{
    s.fillRoundRect(cell.x(), cell.y(), cell.width(), cell.height(), kArc, kArc);
}

// Right-aligned without measuring: each character in a cell of its own at
// a fixed pitch, the last one starting one pitch left of the right edge. A
// decimal point gets a cell of half a pitch: in a whole pitch its narrow
// glyph leaves a gap before the next digit, and 2.5 would read "2. 5".
int cellWidth(char c, int pitch) { return c == '.' ? pitch / 2 : pitch; }

// Two passes: the first sums the cell widths to find the starting x, and the second draws each
// character alone and advances by its width. Example: "2.5" at pitch 9 is 9 + 4 + 9 = 22 wide, so
// it starts 22 left of rightEdge; integer halving gives the point 4 at pitch 8 too.
void drawRightAligned(TableSurface& s, const std::string& text, int rightEdge, int pitch, int baseline, int wrap)
{
    int x = rightEdge;
    for (const char c : text)
        x -= cellWidth(c, pitch);
    for (std::size_t i = 0; i < text.size(); ++i) {
        s.drawString(text.substr(i, 1), x, baseline, wrap);
        x += cellWidth(text[i], pitch);
    }
}

std::string betLabel(long long wager) { return "BET " + std::to_string(wager); }

void setTextStyle(TableSurface& s, const PayTableState& state, const PayTableGeometry& g)
{
    s.setTextSize(g.textSize);
    s.setTextFont(state.font);
}

const rules::Rgb& rowColour(const PayTableState& state, int row) { return row % 2 == 1 ? state.oddRow : state.evenRow; }

void drawLabel(TableSurface& s, const PayTableGeometry& g, int column, long long wager)
{
    drawRightAligned(s, betLabel(wager), g.rightEdge(column), PayTableGeometry::kLabelPitch, g.baseline(0),
                     g.wrapWidth(column));
}

void drawPay(TableSurface& s, const PayTableState& state, const PayTableGeometry& g, int column, int row,
             long long wager)
{
    // The amount is the row's pay per credit times the wager, so a column redrawn for another
    // wager shows that wager's amounts; pays use the geometry's pitch, labels the fixed
    // kLabelPitch.
    drawRightAligned(s, payText(state.pay(row) * static_cast<double>(wager)), g.rightEdge(column), g.payPitch,
                     g.baseline(row), g.wrapWidth(column));
}

void drawFrame(TableSurface& s, const PayTableState& state, const PayTableGeometry& g)
{
    s.setForeColor(state.text);
    s.setPenWidth(2);
    s.drawRect(0, 0, PayTableGeometry::kTableWidth, g.frameHeight(state.rows));
}

// The cell of one column in every pay row, cleared to its stripe, then
// the pays of `wager` written into it.
void rewriteColumn(TableSurface& s, const PayTableState& state, const PayTableGeometry& g, int column, long long wager)
{
    // All stripes go down first so the text colour is set once for the pay pass; row 0, the
    // header, is left to markHeader and drawLabel.
    for (int r = 1; r < state.rows; ++r) {
        s.setForeColor(rowColour(state, r));
        fillCell(s, g.betCell(column, r));
    }
    s.setForeColor(state.text);
    for (int r = 1; r < state.rows; ++r)
        drawPay(s, state, g, column, r, wager);
}

void markHeader(TableSurface& s, const PayTableGeometry& g, int column, const rules::Rgb& colour)
{
    s.setForeColor(colour);
    fillCell(s, g.betCell(column, 0));
}

}  // namespace

PayTableGeometry PayTableGeometry::of(const PayTableState& state)
{
    // Example: 12 rows, the header included, get 18-pixel rows and pays at pitch 9, framed 12 × 18
    // + 4 = 220 high; 16 rows get 16-pixel rows and pitch 8.
    if (state.rows <= 15)
        return {18, 9, state.largeSize};
    return {16, 8, state.smallSize};
}

PayTableCells payTableCells(int rows)
{
    PayTableState state;
    state.rows = rows;
    const PayTableGeometry g = PayTableGeometry::of(state);
    PayTableCells cells;
    // Row-major with the header first: six figure rectangles per row and one name per pay row, so
    // 10 rows give 9 names and 60 figures.
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            cells.names.push_back(g.nameCell(row));
        for (int k = 1; k <= kMaxBetColumn; ++k)
            cells.figures.push_back(g.betCell(k, row));
    }
    return cells;
}

QRect PayTableGeometry::betCell(int k, int row) const
{
    // Columns 1 to 5 start 80 apart, column 1 at x 242 and column 5 at 562, each 78 wide; the
    // max-bet cell spans 642 to 760. rightEdge keeps text 4 pixels inside cells 1 to 5 (316
    // against 320 for column 1) and 5 inside the last (755).
    if (k <= 5)
        return {80 * k + 162, top(row), 78, rowHeight};
    return {642, top(row), 118, rowHeight};
}

int wagerColumn(int wager, int maxBet)
{
    // Example with a maximum bet of 10: wager 3 gives column 3, wager 7 column 5, wager 10 column
    // 6; a wager of zero or below also lands on column 6.
    if (wager >= 1 && wager <= 5)
        return wager;
    if (wager > 5 && wager < maxBet)
        return 5;
    return kMaxBetColumn;
}

void drawHandsTable(TableSurface& s, const PayTableState& state)
{
    const PayTableGeometry g = PayTableGeometry::of(state);
    setTextStyle(s, state, g);

    s.setForeColor(state.header);
    fillCell(s, g.nameCell(0));
    for (int k = 1; k <= kMaxBetColumn; ++k)
        fillCell(s, g.betCell(k, 0));

    for (int r = 1; r < state.rows; ++r) {
        s.setForeColor(rowColour(state, r));
        fillCell(s, g.nameCell(r));
        for (int k = 1; k <= kMaxBetColumn; ++k)
            fillCell(s, g.betCell(k, r));
    }

    s.setPenWidth(1);
    s.setForeColor(state.titleColour);
    s.drawStringCondensed(state.title, 4, g.baseline(0), 232);

    s.setForeColor(state.text);
    for (int k = 1; k <= 5; ++k)
        drawLabel(s, g, k, k);
    drawLabel(s, g, kMaxBetColumn, state.maxBet);

    for (int r = 1; r < state.rows; ++r) {
        s.drawStringCondensed(state.name(r), 4, g.baseline(r), 232);
        for (int k = 1; k <= 5; ++k)
            drawPay(s, state, g, k, r, k);
        drawPay(s, state, g, kMaxBetColumn, r, state.maxBet);
    }

    drawFrame(s, state, g);
}

void drawOddsTable(TableSurface& s, const PayTableState& state)
{
    const PayTableGeometry g = PayTableGeometry::of(state);
    setTextStyle(s, state, g);
    const int w = state.wager;
    const int m = state.maxBet;

    // Wagers 1 to 5 each have their own column: the previous wager's header is filled plain, the
    // new one marked, and both labels are redrawn because those fills cover them.
    if (w >= 1 && w <= 5) {
        if (w >= 2)
            markHeader(s, g, w - 1, state.header);
        markHeader(s, g, w, state.mark);
        s.setForeColor(state.text);
        if (w >= 2)
            drawLabel(s, g, w - 1, w - 1);
        drawLabel(s, g, w, w);
    } else if (w >= 6 && w < m) {
        markHeader(s, g, 5, state.header);
        markHeader(s, g, 5, state.mark);
        rewriteColumn(s, state, g, 5, w);
        drawLabel(s, g, 5, w);
    } else if (w >= m && w >= 1) {
        markHeader(s, g, kMaxBetColumn, state.mark);
        rewriteColumn(s, state, g, kMaxBetColumn, w);
        drawLabel(s, g, kMaxBetColumn, w);
    }
    drawFrame(s, state, g);
}

void drawOddsTablewClear(TableSurface& s, const PayTableState& state)
{
    const PayTableGeometry g = PayTableGeometry::of(state);
    setTextStyle(s, state, g);
    const int w = state.wager;
    const int m = state.maxBet;

    if ((w >= 1 && w <= 5) || (w >= 6 && w < m)) {
        drawOddsTable(s, state);
        return;
    }
    if (w == m && w >= 6) {
        // Bet One has reached the maximum: bet cell 5 goes back to plain,
        // showing the step before, and the max-bet cell is marked.
        markHeader(s, g, 5, state.header);
        markHeader(s, g, kMaxBetColumn, state.mark);
        // Example with a maximum of 10: at wager 10, column 5 returns to "BET 9" with nine times
        // each pay. Any wager above the maximum, or below 1, gets only the frame.
        rewriteColumn(s, state, g, 5, w - 1);
        drawLabel(s, g, 5, w - 1);
        drawLabel(s, g, kMaxBetColumn, m);
    }
    drawFrame(s, state, g);
}

void drawWinTable(TableSurface& s, const PayTableState& state)
{
    const PayTableGeometry g = PayTableGeometry::of(state);
    s.setTextSize(g.textSize);
    const int row = state.wonRow;
    const int column = wagerColumn(state.wager, state.maxBet);
    // Nothing is lit for the header row, a row below 1 or a hand paying nothing, but the frame is
    // redrawn anyway. Only the text size is set here, so the surface's current font is used.
    if (row >= 1 && state.pay(row) > 0.0) {
        s.setForeColor(state.won);
        fillCell(s, g.nameCell(row));
        fillCell(s, g.betCell(column, row));
        s.setForeColor(state.text);
        s.drawStringCondensed(state.name(row), 4, g.baseline(row), 232);
        drawPay(s, state, g, column, row, state.wager);
    }
    drawFrame(s, state, g);
}

}  // namespace display
