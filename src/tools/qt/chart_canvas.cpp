/*
 * Fills the chart canvas and lays out the axes around it. The cell pictures are read once from the
 * program's resources, and the chart's own cells are used if either cannot be read. The canvas
 * draws into its ChartImage, whose pixel buffer is also the backing QImage, so each draw changes
 * what the next paint shows. addChartAxes places bars and labels in the parent, set by the
 * canvas's corner.
 */
#include "tools/qt/chart_canvas.h"

#include "display/resources.h"
#include "platform/services.h"
#include "tools/qt/tool_layout.h"

#include <QLabel>
#include <QPainter>

#include <iostream>

namespace tools::qt {

namespace {

bool readCell(const char* file, CellPicture& cell)
{
    const auto path = platform::dataFolder().readOnlyFile(std::string("Resources/") + file);
    QImage picture = display::readPictureFile(path);
    // A picture smaller than one cell, an unreadable one among them, cannot give the 6 x 3 pixels
    // needed.
    if (picture.width() < kCellWidth || picture.height() < kCellHeight) {
        std::cerr << "kelvane: cannot read " << path.string() << "; the chart draws its own cells\n";
        return false;
    }
    // After conversion, pixel() gives 0xffRRGGBB, the same layout as the chart buffer. Only the
    // top-left cell is copied.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x)
            cell[y * kCellWidth + x] = picture.pixel(x, y);
    return true;
}

}  // namespace

ChartCells readChartCells()
{
    ChartCells c{litCell(), unlitCell()};
    CellPicture lit, unlit;
    // Both files must read, or both fallback cells are kept, so a lit and an unlit cell never come
    // from different sources. The unlit file is not read if the lit one fails.
    if (readCell("501.pict", lit) && readCell("500.pict", unlit)) {
        c.lit = lit;
        c.unlit = unlit;
    }
    return c;
}

ChartCells chartCells()
{
    static const ChartCells cells = readChartCells();
    return cells;
}

ChartCanvas::ChartCanvas(QWidget* parent)
    : QWidget(parent), chart_(chartCells().lit, chartCells().unlit),
      backing_(reinterpret_cast<uchar*>(chart_.data()), kChartWidth, kChartHeight, kChartWidth * 4,
               QImage::Format_RGB32)
{
    setFixedSize(kChartWidth, kChartHeight);
    // paintEvent covers the whole widget with the image, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartCanvas::showCounts(const std::array<int, kColumns>& counts)
{
    chart_.draw(counts);
    update();
}

void ChartCanvas::grow(int column, int before, int after)
{
    chart_.drawGrowth(column, before, after);
    update();
}

void ChartCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, backing_);
}

void addChartAxes(QWidget* parent, QPoint canvas, ChartAxes axes)
{
    const QColor grey(0x88, 0x88, 0x88), low(0x5b, 0x87, 0xf2), high(0x5d, 0xba, 0xca);
    const int cx = canvas.x(), cy = canvas.y();
    // The vertical bar, a gap every ten cells.
    for (int i = 0; i < 4; ++i)
        layout::band(parent, grey, cx - 11, cy + 30 * i, 10, 29);
    layout::band(parent, grey, cx - 11, cy + 120, 10, 11);
    // The horizontal bar: column 0, five columns at a time, column 31.
    layout::band(parent, low, cx, cy + 121, 5, 10);
    // Columns 1..30 are six groups of five 6-pixel columns. Column 0 and column 31 get their own
    // colours, matching the "under" and "over" labels.
    for (int i = 0; i < 6; ++i)
        layout::band(parent, grey, cx + 6 + 30 * i, cy + 121, 29, 10);
    layout::band(parent, high, cx + 186, cy + 121, 5, 10);

    const bool session = axes == ChartAxes::SessionReturn;
    const int h = session ? 14 : 18;
    const auto text = [&](const QString& s, int x, int y, int w, int height, Qt::Alignment align, const QColor& c) {
        QLabel* l = layout::label(parent, s, cx + x, cy + y, w, height, align);
        l->setFont(layout::systemFont(10, session));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
        return l;
    };
    const char* scale[] = {"30", "20", "10", "0"};
    // One label at each ten-cell step of the vertical bar.
    for (int i = 0; i < 4; ++i)
        text(scale[i], -43, 20 + 30 * i, 30, h, Qt::AlignRight | Qt::AlignVCenter, grey);
    text("Frequency", -105, 50, 70, h, Qt::AlignRight | Qt::AlignVCenter, grey);
    const char* limits[5];
    if (session) {
        const char* l[] = {"60", "80", "100", "120", "140%"};
        std::copy(l, l + 5, limits);
    } else {
        const char* l[] = {"6", "11", "16", "21", "26"};
        std::copy(l, l + 5, limits);
    }
    const int limitTop = session ? 133 : 132;
    // Each limit is centred on the border after five more columns. For example, 40% plus 5 x 4
    // gives 60 and 1BR plus 5 gives 6.
    for (int i = 0; i < 5; ++i)
        text(limits[i], 20 + 30 * i, limitTop, 30, h, Qt::AlignHCenter | Qt::AlignVCenter, grey);
    text(session ? "under 40%" : "under 1BR", -38, limitTop, 70, h, Qt::AlignLeft | Qt::AlignVCenter, low);
    text(session ? "over 160%" : "over 31BR", 121, session ? 145 : 143, 70, h, Qt::AlignRight | Qt::AlignVCenter, high);
    if (session) {
        text("Session p/o%", -24, 154, 120, 14, Qt::AlignHCenter | Qt::AlignVCenter, grey);
    } else {
        QLabel* title =
            text("n/o games played before bankruptcy", -32, 148, 134, 36, Qt::AlignHCenter | Qt::AlignTop, grey);
        title->setWordWrap(true);
    }
}

}  // namespace tools::qt
