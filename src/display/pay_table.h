#pragma once

// The pay table on its canvas (760 x 310): the game's title, six wager
// columns (bets of 1 to 5 and the maximum bet) and a row per paying hand;
// over it the mark of the wager's column and the highlight of the won row.

#include "display/table_state.h"

#include <QRect>

#include <vector>

namespace display {

class TableSurface;

// The two size cases: 15 rows or fewer in 18-pixel rows and 16-point text,
// longer tables in 16-pixel rows and 14-point text with pays at a pitch of 8.
struct PayTableGeometry {
    int rowHeight;
    int payPitch;
    int textSize;

    static PayTableGeometry of(const PayTableState& state);

    static constexpr int kLabelPitch = 9;
    static constexpr int kColumnPitch = 80;
    static constexpr int kTableWidth = 760;

    // Row 0 is the header; pay-table row r is row r.
    int top(int row) const { return row * rowHeight + 2; }
    int baseline(int row) const { return row * rowHeight + rowHeight - 1; }
    QRect nameCell(int row) const { return {0, top(row), 240, rowHeight}; }
    // Bet cells 1 to 5; k = 6 stands for the max-bet cell.
    QRect betCell(int k, int row) const;
    int rightEdge(int k) const { return k <= 5 ? 80 * k + 236 : 755; }
    int wrapWidth(int k) const { return k <= 5 ? 78 : 120; }
    int frameHeight(int rows) const { return rows * rowHeight + 4; }
};

inline constexpr int kMaxBetColumn = 6;

// Where a pay table of `rows` rows (the header among them) shows on its
// canvas the name of each paying hand, and each of its figures: the
// header's wager labels and the pays, six to a row.
struct PayTableCells {
    std::vector<QRect> names;
    std::vector<QRect> figures;
};
PayTableCells payTableCells(int rows);

// The whole table from the current pay table, in one pass.
void drawHandsTable(TableSurface& s, const PayTableState& state);
// The mark of the wager's column over a freshly drawn table.
void drawOddsTable(TableSurface& s, const PayTableState& state);
// The same for Bet One, which raises the wager a credit at a time: the
// previous step's column gets its plain header back.
void drawOddsTablewClear(TableSurface& s, const PayTableState& state);
// The won row's name cell and the wager's cell in the highlight colour,
// with the name and the amount it pays at this wager.
void drawWinTable(TableSurface& s, const PayTableState& state);

// The column that stands for a wager when the row of that wager is lit:
// 1 to 5 their own, up to one below the maximum bet 5, above that the
// max-bet column.
int wagerColumn(int wager, int maxBet);

}  // namespace display
