/*
 * Builds the table display's test bench: an 800 x 600 backdrop window holding five card canvases,
 * the message, bet, win, credits, pay-table and tutor canvases and two labels at fixed places, all
 * handed to a display::Table that reads its pictures from the fake platform's data folder under
 * "Resources". writeSheets fills that folder with synthetic sheets. Each cell of a sheet has a
 * colour that cardCellColour, messageColour or frameColour can work out, so a test can tell which
 * cell was cut by reading one pixel. pixel and litPixels read a canvas's image back.
 * RecordingSurface::rightAligned rebuilds texts that were drawn one character per cell.
 */
#include "display_fixture.h"

#include "display/colours_and_fonts.h"
#include "display/resource_layout.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "support/qt_test_app.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <filesystem>

namespace display_test {

// Codes 1..52 fill columns 0..12 row by row: code 14 is column 0, row 1, giving (10, 70, 100).
// Codes 53..56 all fall in column 13, rows 0..3: code 55 gives (231, 120, 100).
QColor cardCellColour(int code)
{
    const int column = code <= 52 ? (code - 1) % 13 : 13;
    const int row = code <= 52 ? (code - 1) / 13 : code - 53;
    return QColor(10 + column * 17, 20 + row * 50, 100);
}

// The message sheet has k 0..12, so red is at most 240.
QColor messageColour(int k) { return QColor(20 * k, 100, 40); }

// The six turn frames have k 0..5, so green is at most 150.
QColor frameColour(int k) { return QColor(200, 30 * k, 0); }

namespace {

// A sheet of cells, each filled with its colour inside a 3-pixel border of
// pure white.
QImage gridSheet(int cellWidth, int cellHeight, int columns, int rows, const std::function<QColor(int, int)>& colour)
{
    // The white fill under the cells is what leaves each cell's 3-pixel margin pure white.
    QImage sheet(cellWidth * columns, cellHeight * rows, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            p.fillRect(c * cellWidth + 3, r * cellHeight + 3, cellWidth - 6, cellHeight - 6, colour(c, r));
    return sheet;
}

}  // namespace

DisplayTest::DisplayTest()
{
    // The application has to exist before any widget is made.
    testing_support::qtApp();
    // The canvases and labels below are Qt children of this window, so they go with it when the
    // fixture ends.
    window = std::make_unique<platform::qt::BackdropWidget>(nullptr, QSize(800, 600));
    window->setBackColor(QColor(51, 51, 51));
    auto canvas = [&](int x, int y, int w, int h) {
        return new platform::qt::CanvasWidget(window.get(), {x, y, w, h});
    };
    // Cards are 114 pixels apart from x 120 and are 104 x 180 each. The 144-row face sits between
    // an 18-row strip above and one below, which is why the tests read at y 18 + n. Card 4 is at x
    // 576.
    for (int i = 0; i < 5; ++i)
        cards[static_cast<std::size_t>(i)] = canvas(120 + 114 * i, 320, 104, 180);
    message = canvas(178, 510, 320, 60);
    bet = canvas(10, 530, 64, 40);
    win = canvas(78, 530, 96, 40);
    credits = canvas(662, 530, 128, 40);
    payTable = canvas(20, 4, 760, 310);
    tutorBox = canvas(501, 510, 157, 60);
    instruction = new QLabel("POWER", window.get());
    instruction->setGeometry(10, 572, 780, 18);
    winCaption = new QLabel("WIN", window.get());
    winCaption->setGeometry(106, 515, 40, 16);

    display::TableControls controls;
    controls.window = window.get();
    controls.cards = cards;
    controls.message = message;
    controls.bet = bet;
    controls.win = win;
    controls.credits = credits;
    controls.payTable = payTable;
    controls.tutorBox = tutorBox;
    controls.instruction = instruction;
    controls.winCaption = winCaption;
    // Resources is built from the folder path before any sheet is written. Tests that need the
    // sheets call writeSheets first and only then load pictures.
    resources = std::make_unique<display::Resources>(platform.dir.path() / "Resources");
    table = std::make_unique<display::Table>(controls, *resources);

    table->Set_Color();
    table->Set_TextFont();
    // Every canvas starts as the grey (51, 51, 51) that the card tests compare against as the
    // background.
    for (auto* c : {cards[0], cards[1], cards[2], cards[3], cards[4], message, bet, win, credits, payTable, tutorBox})
        c->painter().fillRect(QRect(QPoint(0, 0), c->size()), QColor(51, 51, 51));
}

DisplayTest::~DisplayTest() = default;

void DisplayTest::writeSheets()
{
    const std::filesystem::path folder = platform.dir.path() / "Resources";
    std::filesystem::create_directories(folder);
    auto save = [&](const std::string& file, const QImage& image) {
        // An ASSERT inside this lambda returns from the lambda only, so a failed save is reported
        // and the remaining sheets are still written.
        ASSERT_TRUE(image.save(QString::fromStdString((folder / file).string()), "PNG"));
    };
    // Columns 0..12 hold codes r * 13 + c + 1, and column 13 holds codes 53..56 by row, so each
    // cell matches cardCellColour of its code. The sheet is 14 x 104 by 4 x 144 = 1456 x 576.
    save("card_104.pict",
         gridSheet(104, 144, 14, 4, [](int c, int r) { return cardCellColour(c < 13 ? r * 13 + c + 1 : 53 + r); }));
    save("cardback_0.pict", gridSheet(104, 144, 1, 1, [](int, int) { return kBackColour; }));
    // The pip cell at column c, row r is (15c, 60r, 255). Thirteen columns of 32 make the sheet
    // 416 wide.
    save("smallpips2.pict", gridSheet(32, 18, 13, 4, [](int c, int r) { return QColor(c * 15, r * 60, 255); }));
    // Thirteen 320 x 60 strips are stacked, so the sheet is 780 tall.
    save("messages12.pict", gridSheet(320, 60, 1, 13, [](int, int r) { return messageColour(r); }));
    // Six card-sized frames stand side by side, 104 wide each. Only a 64 x 144 middle at x 20, y
    // 18 of each frame is coloured; the rest is white.
    QImage frames(624, 180, QImage::Format_RGB32);
    frames.fill(Qt::white);
    {
        QPainter p(&frames);
        for (int k = 0; k < 6; ++k)
            p.fillRect(k * 104 + 20, 18, 64, 144, frameColour(k));
    }
    save("bcb.pict", frames);
    // Nine 52 x 16 labels, 144 tall in all. Row r is (255, 20r, 20r), so row 4 is (255, 80, 80).
    save("multip.pct", gridSheet(52, 16, 1, 9, [](int, int r) { return QColor(255, 20 * r, 20 * r); }));
    QImage overlay(104, 144, QImage::Format_RGB32);
    overlay.fill(Qt::white);
    {
        QPainter p(&overlay);
        p.fillRect(0, 60, 104, 20, kOverlayColour);
    }
    save("wildcard.pict", overlay);
    // The pictures that are not cut, plain.
    for (const display::resources::Sheet& layout : display::resources::kPictures)
        if (!std::filesystem::exists(folder / std::string(layout.file))) {
            QImage plain(layout.width(), layout.height(), QImage::Format_RGB32);
            plain.fill(QColor(90, 90, 90));
            save(std::string(layout.file), plain);
        }
}

void DisplayTest::setGame(int kind)
{
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    // The limits and the wager are written after Set_Games, so they hold whatever it leaves.
    Module1::settings().N_MaxBet = 50;
    Module1::settings().N_RideMax = 500;
    Module1::settings().N_DoubleMax = 5000;
    Module1::table().N_Wager = 0;
    Module1::rules().HRank = 0;
}

QColor DisplayTest::pixel(platform::qt::CanvasWidget* canvas, int x, int y)
{
    return QColor(canvas->image().pixel(x, y));
}

QRect DisplayTest::litPixels(platform::qt::CanvasWidget* canvas, const QRect& area, int level)
{
    const QImage& image = canvas->image();
    // A default QRect is null, and uniting a null rect with another gives the other, so the box
    // starts at the first lit pixel. It stays null when no pixel is lit.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            // Every channel must be strictly above level. With level 150, (151, 151, 151) counts
            // but (255, 255, 150) does not.
            if (c.red() > level && c.green() > level && c.blue() > level)
                box = box.united(QRect(x, y, 1, 1));
        }
    return box;
}

std::string RecordingSurface::rightAligned(int rightEdge, int pitch, int y, int* firstX) const
{
    // Walk leftwards from the last cell while single characters stand in
    // consecutive cells (a decimal point in a cell of half a pitch); the
    // most recent drawing of a cell counts.
    std::string spelled;
    // Worked example with rightEdge 100 and pitch 10: a '5' at x 90 is taken, then a '.' at 85,
    // then a '1' at 75. That spells "1.5" with firstX 75.
    int edge = rightEdge;
    // If nothing stands in the last cell, the result is empty and firstX is 0.
    int first = 0;
    while (true) {
        const Text* found = nullptr;
        // The loop keeps the last match, so a cell drawn again later wins. Condensed texts and
        // texts longer than one character are never taken.
        for (const Text& t : texts)
            if (!t.condensed && t.text.size() == 1 && t.y == y && t.x == edge - (t.text[0] == '.' ? pitch / 2 : pitch))
                found = &t;
        if (!found)
            break;
        spelled.insert(spelled.begin(), found->text[0]);
        first = edge = found->x;
    }
    if (firstX)
        *firstX = first;
    return spelled;
}

}  // namespace display_test
