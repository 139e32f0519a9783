#pragma once

// The picture of the simulators' bar histogram: 32 columns of 6 pixels by
// 40 cells of 3 pixels, one lit cell per sample from the bottom up. Drawn
// into a plain pixel buffer (0xAARRGGBB, rows top to bottom), which the
// window shows as its canvas.

#include "tools/histogram.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tools {

inline constexpr int kChartWidth = 192;
inline constexpr int kChartHeight = 120;
inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 3;
inline constexpr int kCellsHigh = 40;

// A cell's picture: 6 x 3 pixels, rows top to bottom.
using CellPicture = std::array<std::uint32_t, kCellWidth * kCellHeight>;

// Our own cells: a lit cell is a warm yellow block with a darker bottom
// line, an unlit one a dark grey block, so that stacked cells stay apart.
CellPicture litCell();
CellPicture unlitCell();

class ChartImage {
public:
    ChartImage();
    ChartImage(const CellPicture& lit, const CellPicture& unlit);

    // Redraws every cell from the counts: cells 1..count lit, the rest
    // unlit; a column of more than 40 samples shows 40 lit cells.
    void draw(const std::array<int, kColumns>& counts);
    // The cells of one column whose count has grown from `before` to `after`.
    void drawGrowth(int column, int before, int after);

    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * kChartWidth + x]; }
    const std::uint32_t* data() const { return pixels_.data(); }
    std::uint32_t* data() { return pixels_.data(); }

private:
    void drawCell(int column, int cell, const CellPicture& picture);

    CellPicture lit_;
    CellPicture unlit_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace tools
