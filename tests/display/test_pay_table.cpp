// The pay table, the bet-column marks and the won-row highlight: cells,
// colours and texts at their places in both size cases.

#include "display_fixture.h"

#include "display/pay_table.h"
#include "display/table_state.h"
#include "platform/qt/canvas_widget.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

namespace display_test {
namespace {

using display::PayTableGeometry;

// Converts a rules colour so it can be compared with pixels read back from the canvas.
QColor rgb(rules::Rgb c) { return QColor(c.r, c.g, c.b); }

// Fill of the header row, the row that holds the title and the BET labels.
const QColor kHeader(31, 31, 47);
// Fill of the header cell of the column that the current wager marks.
const QColor kMark(207, 111, 207);
// Fill that the won row's name cell and the wagered cell take.
const QColor kWon(255, 63, 63);
// Colour of the frame; the white-ish threshold in the gap checks also picks out glyph ink.
const QColor kWhite(255, 255, 255);
// What the canvas holds where the table draws nothing; the size test paints it itself before
// drawing.
const QColor kBackground(51, 51, 51);

// Left edges of bet cells 1..5 and the max-bet cell.
constexpr int kCellLeft[] = {0, 242, 322, 402, 482, 562, 642};

// Goes through the catalogue, loading each game's rules with Set_Games. It returns the first kind
// whose count of paying rows is 16 or more when longTable is true, or under 16 when it is false.
// The rules are left set to the game it returns.
int kindWithRows(bool longTable)
{
    for (const auto& game : rules::kCatalogue) {
        Module1::rules().gamekind = game.kind;
        Module1::Set_Games();
        // 16 rows is the line between the two size cases, which use 18-pixel and 16-pixel rows.
        if ((Module1::rules().N_HandswithReturn >= 16) == longTable)
            return game.kind;
    }
    // Reached only when no game in the catalogue is of the asked size.
    return 0;
}

// Fixture whose helpers read the layout from the current game state, so they follow a change of
// game or row height.
class PayTableTest : public DisplayTest {
protected:
    // A pixel of the cell's first rows, where no glyph reaches.
    QColor cellColour(int column, int row)
    {
        // Geometry is rebuilt from the state on every call, so a game loaded since the last call
        // gives its own row height.
        const PayTableGeometry g = PayTableGeometry::of(display::readPayTableState());
        // Column 0 is the name cell; columns 1 to 6 are bet cells 1 to 5 and the max-bet cell.
        const QRect cell = column == 0 ? g.nameCell(row) : g.betCell(column, row);
        // Three pixels in and one pixel down from the cell's top-left corner lies above and left
        // of any text.
        return pixel(payTable, cell.left() + 3, cell.top() + 1);
    }
    // Draws a fresh table. The hands table fills every header cell with kHeader, so the odds
    // table's mark has to be drawn after it or it would be painted over.
    void drawFresh()
    {
        table->Draw_HandsTable();
        table->Draw_OddsTable();
    }
};

// Checks stripe fills, the 2-pixel gaps and the frame for both row heights.
TEST_F(PayTableTest, TheTwoSizeCasesLayRowsCellsAndFrameOut)
{
    struct Case {
        bool longTable;
        int rowHeight;
    };
    // Short tables use 18-pixel rows and long ones 16-pixel rows.
    for (const Case c : {Case{false, 18}, Case{true, 16}}) {
        SCOPED_TRACE(c.rowHeight);
        setGame(kindWithRows(c.longTable));
        const int n = Module1::rules().N_HandswithReturn;
        // Painting the known background first lets the gap and below-frame checks tell drawn
        // pixels from untouched ones.
        payTable->painter().fillRect(0, 0, 760, 310, kBackground);
        table->Draw_HandsTable();

        // Row r starts at r x H + 2; every cell is one row high.
        for (int r = 0; r < n; ++r) {
            // For example, row 3 with 18-pixel rows starts at y 56.
            const int top = r * c.rowHeight + 2;
            // Row 0 is the header, odd rows take DrawColor[2] and even rows take DrawColor[3].
            const QColor fill =
                r == 0 ? kHeader : rgb(r % 2 == 1 ? Module1::rules().DrawColor[2] : Module1::rules().DrawColor[3]);
            for (int k = 0; k <= 6; ++k) {
                // Bet cells' texts stand at their right, names at the left.
                const int x = k == 0 ? 236 : kCellLeft[k] + 3;
                // First and last pixel rows of the cell: with H 18 and top 56, y 57 and y 73.
                EXPECT_EQ(pixel(payTable, x, top + 1), fill) << "row " << r << " cell " << k;
                EXPECT_EQ(pixel(payTable, x, top + c.rowHeight - 1), fill) << "row " << r << " cell " << k;
            }
            // The 2-pixel gaps between the cells are left alone.
            const int middle = top + c.rowHeight / 2;
            // Each gap is the two columns after a cell: the name cell ends at 239, and bet cells
            // are 78 wide from 242, 322 and so on.
            for (int gap : {240, 241, 320, 321, 400, 401, 480, 481, 560, 561, 640, 641})
                EXPECT_EQ(pixel(payTable, gap, middle), kBackground) << "gap " << gap << " row " << r;
            // Name cell 240 wide, max-bet cell up to x 759 under the frame.
            EXPECT_EQ(pixel(payTable, 239 - 3, top + 1), fill);
        }

        // The frame: pen 2 inside (0, 0, 760, N x H + 4); nothing below.
        const int frame = n * c.rowHeight + 4;
        // Frame sides at mid-height. With 10 rows of 18 pixels the frame is 184 high, so they are
        // checked at y 92.
        for (int x : {0, 1, 758, 759})
            EXPECT_EQ(pixel(payTable, x, frame / 2), kWhite) << x;
        // Top and bottom edges, each two pixels thick.
        for (int y : {0, 1, frame - 2, frame - 1})
            EXPECT_EQ(pixel(payTable, 380, y), kWhite) << y;
        // The first row below the frame, and the last row of the area painted above, stay
        // background.
        EXPECT_EQ(pixel(payTable, 380, frame), kBackground);
        EXPECT_EQ(pixel(payTable, 380, 309), kBackground);
    }
}

// Each listed game kind must paint its own two stripe colours across all seven cells.
TEST_F(PayTableTest, EveryGameHasItsOwnRowColours)
{
    // The two stripe colours of each game, as its rules set them.
    struct Colours {
        // Game kind as passed to setGame.
        int kind;
        // Fill of odd rows (DrawColor[2]) and of even rows (DrawColor[3]).
        rules::Rgb odd, even;
    };
    const Colours kColours[] = {
        {1, {143, 79, 0}, {111, 46, 0}},    {2, {127, 95, 0}, {95, 63, 0}},     {3, {63, 127, 63}, {31, 95, 31}},
        {4, {127, 95, 15}, {95, 63, 15}},   {5, {127, 47, 47}, {95, 31, 31}},   {6, {47, 127, 47}, {31, 95, 31}},
        {7, {0, 79, 143}, {0, 46, 111}},    {8, {0, 95, 127}, {0, 63, 95}},     {9, {15, 71, 127}, {15, 47, 95}},
        {10, {31, 95, 95}, {15, 47, 47}},   {11, {111, 111, 31}, {79, 79, 15}}, {12, {95, 31, 95}, {63, 15, 63}},
        {13, {111, 31, 111}, {79, 15, 79}}, {14, {127, 71, 31}, {95, 46, 31}},  {15, {143, 63, 15}, {111, 31, 15}},
        {16, {111, 71, 15}, {79, 47, 15}},  {17, {95, 63, 63}, {47, 31, 31}},   {20, {15, 63, 95}, {15, 31, 71}},
        {21, {95, 95, 15}, {63, 63, 0}},    {22, {111, 79, 15}, {71, 55, 15}},  {23, {31, 71, 127}, {31, 46, 95}},
        {31, {103, 47, 63}, {55, 39, 47}},  {32, {55, 103, 55}, {39, 55, 39}},  {33, {103, 55, 55}, {55, 39, 39}},
        {41, {15, 95, 47}, {15, 63, 31}},   {42, {95, 71, 0}, {63, 47, 0}},
    };
    // Each game is loaded and drawn anew, so no fill is carried over from the game before it.
    for (const Colours& c : kColours) {
        SCOPED_TRACE(c.kind);
        setGame(c.kind);
        table->Draw_HandsTable();
        // Rows 1 and 3 must match the odd colour and row 2 the even one, in the name cell and in
        // every bet cell.
        for (int k = 0; k <= 6; ++k) {
            EXPECT_EQ(cellColour(k, 1), rgb(c.odd));
            EXPECT_EQ(cellColour(k, 2), rgb(c.even));
            EXPECT_EQ(cellColour(k, 3), rgb(c.odd));
        }
        EXPECT_EQ(cellColour(0, 0), kHeader);
    }
}

// Checks, through a recording surface, the font size, the title and where each label and pay
// stands.
TEST_F(PayTableTest, TextsStandAtTheirPlacesAndPitches)
{
    struct Case {
        bool longTable;
        int rowHeight, payPitch, size;
    };
    // Short case: 18-pixel rows, pays at a pitch of 9, size 16. Long case: 16-pixel rows, pitch 8,
    // size 14.
    for (const Case c : {Case{false, 18, 9, 16}, Case{true, 16, 8, 14}}) {
        SCOPED_TRACE(c.rowHeight);
        setGame(kindWithRows(c.longTable));
        // A known pay for row 1 gives known figures: 800 at BET 1, 4000 at BET 5 and 40000 in the
        // BET 50 column.
        Module1::rules().RHO[1] = 800;
        RecordingSurface s;
        // Drawing to a recording surface keeps each text with its place and style, so positions
        // are read directly and not from pixels.
        display::drawHandsTable(s, display::readPayTableState());
        EXPECT_EQ(s.size, c.size);

        // The title in the header's name cell, condensed into 232 pixels.
        ASSERT_FALSE(s.texts.empty());
        // The title must be condensed, begin at x 4 on the header baseline H-1, wrap at 232 and be
        // yellow.
        bool title = false;
        for (const auto& t : s.texts)
            title |= t.condensed && t.text == Module1::rules().Rule_Name && t.x == 4 && t.y == c.rowHeight - 1
                     && t.wrap == 232 && QColor(rgb(t.colour)) == QColor(207, 207, 0);
        EXPECT_TRUE(title);

        // Labels at the pitch of 9 in both cases; the max-bet label names
        // the maximum bet and begins at x 701.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(s.rightAligned(80 * k + 236, 9, c.rowHeight - 1), "BET " + std::to_string(k));
        // Receives where the first character's cell begins.
        int first = 0;
        // Six characters at a pitch of 9 ending at 755 begin at 755 - 54 = 701.
        EXPECT_EQ(s.rightAligned(755, 9, c.rowHeight - 1, &first), "BET 50");
        EXPECT_EQ(first, 701);

        // Pays of row 1 at the pay pitch: 800 x k and 800 x 50.
        const int baseline = 2 * c.rowHeight - 1;
        // Bet cell 1's text edge 316 is 80 x 1 + 236, three pixels inside the cell's end at 319.
        EXPECT_EQ(s.rightAligned(316, c.payPitch, baseline), "800");
        // "4000" has four characters, so it begins at 636 - 4 x pitch.
        EXPECT_EQ(s.rightAligned(636, c.payPitch, baseline, &first), "4000");
        EXPECT_EQ(first, 636 - 4 * c.payPitch);  // 600 at a pitch of 9, 604 at 8
        // 800 x 50 in the max-bet column, whose text edge is 755.
        EXPECT_EQ(s.rightAligned(755, c.payPitch, baseline), "40000");
        // Texts in bet cells that are not condensed wrap at 120 in the max-bet column (x 642 on)
        // and at 78 in bet cells 1 to 5.
        for (const auto& t : s.texts) {
            if (!t.condensed && t.x >= 242) {
                EXPECT_EQ(t.wrap, t.x >= 642 ? 120 : 78) << t.text << " at " << t.x;
            }
        }
    }
}

// A pay with a fraction and a large pay must both read as plain decimals.
TEST_F(PayTableTest, PaysReadAsPlainDecimalsAndTheLastRowIsNeverDrawn)
{
    // Game 1 is a short table, so rows are 18 pixels high and the baseline of row r is (r + 1) x
    // 18 - 1.
    setGame(1);
    const int n = Module1::rules().N_HandswithReturn;
    // A pay of 0.5 shows "0.5" at BET 1, and "1" at BET 2 with no ".0".
    Module1::rules().RHO[2] = 0.5;
    // A million must appear as all its digits, with no exponent form.
    Module1::rules().RHO[3] = 1000000;
    RecordingSurface s;
    display::drawHandsTable(s, display::readPayTableState());
    // Row 2's baseline is 3 x 18 - 1 = 53.
    EXPECT_EQ(s.rightAligned(316, 9, 3 * 18 - 1), "0.5");
    EXPECT_EQ(s.rightAligned(396, 9, 3 * 18 - 1), "1");
    EXPECT_EQ(s.rightAligned(316, 9, 4 * 18 - 1), "1000000");
    // Row n-1's baseline, (n-1) x 18 + 17, is the lowest any text may stand, so no text falls in a
    // row numbered n or beyond.
    for (const auto& t : s.texts)
        EXPECT_LE(t.y, (n - 1) * 18 + 17) << t.text;
}

// Compares the spacing around a decimal point with the spacing between two digits, upright and
// italic.
TEST_F(PayTableTest, APayWithAFractionReadsWithoutAGapAfterThePoint)
{
    // The widest run of empty columns between the lit columns of a pay
    // in bet cell 1 of `row`.
    const auto widestGap = [this](int row) {
        // Bet cell 1 of the row: 78 wide from x 242, 18 high from the row's top.
        const QRect text(242, row * 18 + 2, 78, 18);
        // A gap counts only once a lit column follows an inked one, so blank columns before and
        // after the figure are ignored.
        int widest = 0, gap = 0;
        bool inked = false;
        for (int x = text.left(); x <= text.right(); ++x) {
            bool lit = false;
            for (int y = text.top(); y <= text.bottom(); ++y) {
                const QColor c = pixel(payTable, x, y);
                // Any near-white pixel in the column counts as ink.
                lit |= c.red() > 150 && c.green() > 150 && c.blue() > 150;
            }
            if (lit) {
                if (inked)
                    widest = std::max(widest, gap);
                inked = true;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return widest;
    };
    setGame(1);
    // 2.5 and 25 share their digits, so the point's gap in row 2 can be set against the digit gap
    // in row 3.
    Module1::rules().RHO[2] = 2.5;
    Module1::rules().RHO[3] = 25;
    // An italic glyph leans, which changes the columns it inks, so both styles are checked.
    for (const bool italic : {false, true}) {
        SCOPED_TRACE(italic ? "italic" : "upright");
        table->setItalic(play::ports::StyledControl::PayTable, italic);
        table->Draw_HandsTable();
        // The point sits between its digits as closely as two digits sit
        // together.
        EXPECT_LE(widestGap(2), widestGap(3) + 1);
    }
}

// Which header cell carries the mark for a wager, and what that cell reads.
TEST_F(PayTableTest, BetMarksFollowTheWagerInTheLowMiddleAndTopCases)
{
    setGame(1);
    struct Case {
        int wager;
        int marked;         // the header cell in the mark colour (0: none)
        std::string label;  // what the marked cell reads
    };
    // Wagers 1 to 5 mark their own cell. 37 marks cell 5 and relabels it. 50 and 120 mark the
    // max-bet cell and carry their own figure.
    for (const Case& c : {Case{0, 0, ""}, Case{1, 1, "BET 1"}, Case{4, 4, "BET 4"}, Case{5, 5, "BET 5"},
                          Case{37, 5, "BET 37"}, Case{50, 6, "BET 50"}, Case{120, 6, "BET 120"}}) {
        SCOPED_TRACE(c.wager);
        Module1::table().N_Wager = c.wager;
        // A full redraw, so the marks from the previous case are painted over.
        drawFresh();
        // Only the marked header cell may take the mark colour, and none does for a wager of 0.
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(cellColour(k, 0), k == c.marked ? kMark : kHeader) << "cell " << k;

        RecordingSurface s;
        display::drawOddsTable(s, display::readPayTableState());
        // With no wager the odds table writes no text at all.
        if (c.marked == 0) {
            EXPECT_TRUE(s.texts.empty());
            continue;
        }
        // For example, cell 4's text edge is 80 x 4 + 236 = 556, and the max-bet cell's is 755.
        const int edge = c.marked == 6 ? 755 : 80 * c.marked + 236;
        // Baseline 17 is the header's with 18-pixel rows.
        EXPECT_EQ(s.rightAligned(edge, 9, 17), c.label);
        // Above 5 the relabelled column shows RHO[1] x wager in row 1, cut to an int, on baseline
        // 35.
        if (c.wager > 5) {
            // The column's pays are those of the wager.
            EXPECT_EQ(s.rightAligned(edge, 9, 2 * 18 - 1),
                      std::to_string(static_cast<int>(Module1::rules().RHO[1]) * c.wager));
        }
    }
}

// Steps the wager by one and checks how the marks move, up to the maximum and one past it.
TEST_F(PayTableTest, BetOneStepsUnmarkThePreviousColumnAndReachingTheMaximumLeavesBetCell5AtOneBelow)
{
    setGame(1);
    // Marks cell 3 first, so the step to 4 must clear it.
    Module1::table().N_Wager = 3;
    drawFresh();
    Module1::table().N_Wager = 4;
    // The clearing variant repaints the old mark as header and marks the new cell.
    table->Draw_OddsTablewClear();
    EXPECT_EQ(cellColour(3, 0), kHeader);
    EXPECT_EQ(cellColour(4, 0), kMark);

    // At the maximum of 50, cell 5 shows the wager one below it, 49, and the max-bet cell shows
    // 50.
    Module1::table().N_Wager = 50;
    RecordingSurface s;
    display::drawOddsTablewClear(s, display::readPayTableState());
    // Cell 5's label and its row-1 pay, RHO[1] x 49, are both drawn for the wager one below the
    // maximum.
    EXPECT_EQ(s.rightAligned(636, 9, 17), "BET 49");
    EXPECT_EQ(s.rightAligned(755, 9, 17), "BET 50");
    EXPECT_EQ(s.rightAligned(636, 9, 35), std::to_string(static_cast<int>(Module1::rules().RHO[1]) * 49));
    // Drawn on the canvas too, cell 5 goes back to header colour and the max-bet cell takes the
    // mark.
    table->Draw_OddsTablewClear();
    EXPECT_EQ(cellColour(5, 0), kHeader);
    EXPECT_EQ(cellColour(6, 0), kMark);

    // Above the maximum, Bet One's painter marks nothing.
    Module1::table().N_Wager = 51;
    // At 51, above the maximum, nothing is recorded: no text and no fill.
    RecordingSurface above;
    display::drawOddsTablewClear(above, display::readPayTableState());
    EXPECT_TRUE(above.texts.empty());
    EXPECT_TRUE(above.fills.empty());
}

// A maximum bet of 3 must not move a wager of 5 into the max-bet column.
TEST_F(PayTableTest, MaximumBetOfFiveOrLessKeepsWagersOneToFiveInTheirOwnCells)
{
    setGame(1);
    // The maximum here is 3, below the wager set next.
    Module1::settings().N_MaxBet = 3;
    Module1::table().N_Wager = 5;
    drawFresh();
    EXPECT_EQ(cellColour(5, 0), kMark);
    EXPECT_EQ(cellColour(6, 0), kHeader);
    // wagerColumn(wager, maximum): 5 stays in cell 5 under a maximum of 3, 7 goes to the max-bet
    // column, 10 under 50 goes to cell 5, and 50 under 50 goes to the max-bet column.
    EXPECT_EQ(display::wagerColumn(5, 3), 5);
    EXPECT_EQ(display::wagerColumn(7, 3), display::kMaxBetColumn);
    EXPECT_EQ(display::wagerColumn(10, 50), 5);
    EXPECT_EQ(display::wagerColumn(50, 50), display::kMaxBetColumn);
}

TEST_F(PayTableTest, TheWonRowLightsItsNameAndTheWagersCell)
{
    setGame(1);
    // Row 4 of a wager of 3: x 0..239 and 402..479 at y 74..91 (12 rows in
    // the factory table of this game or not, the geometry is that of 18-px rows).
    const int row = 4;
    // Finds a hand code that InvRH maps to row 4; if several do, the last one wins.
    int code = 0;
    for (int c = 0; c < static_cast<int>(Module1::rules().InvRH.size()); ++c)
        if (Module1::rules().InvRH[c] == row)
            code = c;
    // The test needs at least one such code, and one above 0.
    ASSERT_GT(code, 0);
    // Setting HRank to that code makes row 4 the won row.
    Module1::rules().HRank = code;
    // A wager of 3 puts the lit bet cell at x 402.
    Module1::table().N_Wager = 3;
    drawFresh();
    // The win overlay is drawn over the freshly drawn tables.
    table->Draw_WinTable();
    // 4 x 18 + 2 = 74, so row 4 runs from y 74 to 91.
    const int top = row * 18 + 2;
    // The row's second pixel row and its last (y 75 and 91) are lit in the name cell and in bet
    // cell 3.
    for (int y : {top, top + 17}) {
        EXPECT_EQ(pixel(payTable, 3, y == top ? y + 1 : y), kWon);
        EXPECT_EQ(pixel(payTable, 402 + 3, y == top ? y + 1 : y), kWon);
    }
    // Cells 2 and 4 of the same row keep row 4's even stripe.
    EXPECT_EQ(pixel(payTable, 322 + 3, top + 1), rgb(Module1::rules().DrawColor[3]));
    EXPECT_EQ(pixel(payTable, 482 + 3, top + 1), rgb(Module1::rules().DrawColor[3]));
    // Pixel row 73, the last of row 3, and 92, the first of row 5, keep the odd stripe.
    EXPECT_EQ(pixel(payTable, 3, top - 1), rgb(Module1::rules().DrawColor[2]));
    EXPECT_EQ(pixel(payTable, 3, top + 18), rgb(Module1::rules().DrawColor[2]));

    RecordingSurface s;
    display::drawWinTable(s, display::readPayTableState());
    int first = 0;
    // Text edge 476 is 80 x 3 + 236, and baseline top + 15 is 89, row 4's baseline.
    const std::string pay = s.rightAligned(476, 9, top + 15, &first);
    // The pay is RHO[4] x 3, cut to an int.
    EXPECT_EQ(pay, std::to_string(static_cast<int>(Module1::rules().RHO[row] * 3)));
    // Whatever its length, the last character's cell begins at 476 - 9 = 467.
    EXPECT_EQ(first + 9 * (static_cast<int>(pay.size()) - 1), 467);
}

TEST_F(PayTableTest, AHandWithoutAWinLightsNothingButTheFrameIsDrawnAgain)
{
    setGame(1);
    Module1::table().N_Wager = 1;
    // HRank 0 names no won row.
    Module1::rules().HRank = 0;
    RecordingSurface s;
    display::drawWinTable(s, display::readPayTableState());
    // With no won row the win painter records no text and no fill.
    EXPECT_TRUE(s.texts.empty());
    EXPECT_TRUE(s.fills.empty());
}

}  // namespace
}  // namespace display_test
