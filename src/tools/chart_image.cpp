/*
 * Paints a chart of columns of stacked cells into a pixel buffer. Each column shows lit cells up
 * to its count and unlit cells above. draw repaints every column, while drawGrowth lights only the
 * cells a column has gained, so it relies on the picture already showing the earlier count.
 */
#include "tools/chart_image.h"

#include <algorithm>

namespace tools {

namespace {

CellPicture block(std::uint32_t face, std::uint32_t edge)
{
    CellPicture p;
    p.fill(face);
    for (int x = 0; x < kCellWidth; ++x) {
        // The bottom row and right column of each cell take the edge colour, which separates it
        // from the cells below and beside it.
        p[(kCellHeight - 1) * kCellWidth + x] = edge;  // bottom line
    }
    for (int y = 0; y < kCellHeight; ++y)
        p[y * kCellWidth + kCellWidth - 1] = edge;  // right line
    return p;
}

}  // namespace

CellPicture litCell() { return block(0xFFFFD23Cu, 0xFF9C6A00u); }
CellPicture unlitCell() { return block(0xFF3A3A3Au, 0xFF202020u); }

ChartImage::ChartImage() : ChartImage(litCell(), unlitCell()) {}

ChartImage::ChartImage(const CellPicture& lit, const CellPicture& unlit)
    : lit_(lit), unlit_(unlit), pixels_(static_cast<std::size_t>(kChartWidth) * kChartHeight, 0xFF000000u)
{
    // Empty counts are all zero, so the chart starts with every cell unlit.
    draw({});
}

void ChartImage::drawCell(int column, int cell, const CellPicture& picture)
{
    // Cell j (1 at the bottom) spans y = 120 - 3j .. 122 - 3j.
    const int left = column * kCellWidth;
    const int top = kChartHeight - kCellHeight * cell;
    for (int y = 0; y < kCellHeight; ++y)
        std::copy_n(picture.data() + y * kCellWidth, kCellWidth,
                    pixels_.data() + static_cast<std::size_t>(top + y) * kChartWidth + left);
}

void ChartImage::draw(const std::array<int, kColumns>& counts)
{
    for (int k = 0; k < kColumns; ++k) {
        // Counts are held to 0..kCellsHigh: a negative count shows an empty column, and a count
        // that is too large shows a full one.
        const int lit = std::clamp(counts[k], 0, kCellsHigh);
        for (int j = 1; j <= kCellsHigh; ++j)
            drawCell(k, j, j <= lit ? lit_ : unlit_);
    }
}

void ChartImage::drawGrowth(int column, int before, int after)
{
    if (column < 0 || column >= kColumns)
        return;
    // For example, before 2 and after 5 lights cells 3, 4 and 5. When after is not above before,
    // nothing is drawn, so only draw can show a column shrinking.
    const int from = std::clamp(before, 0, kCellsHigh);
    const int to = std::clamp(after, 0, kCellsHigh);
    for (int j = from + 1; j <= to; ++j)
        drawCell(column, j, lit_);
}

}  // namespace tools
