#pragma once

// The simulators' bar chart in its window: a canvas of 192 x 120 pixels that
// shows its backing image, and the axes drawn around it.

#include "tools/chart_image.h"

#include <QImage>
#include <QWidget>

namespace tools::qt {

// The cells of the chart: the program's bar-cell pictures (their top-left
// 6 x 3 pixels) when they can be read, else cells drawn here.
struct ChartCells {
    CellPicture lit;
    CellPicture unlit;
};
// Read once, on first use, and kept for the run.
ChartCells chartCells();
// Read from the files at every call.
ChartCells readChartCells();

class ChartCanvas final : public QWidget {
public:
    explicit ChartCanvas(QWidget* parent);

    // Every cell drawn anew from the counts.
    void showCounts(const std::array<int, kColumns>& counts);
    // The cells a sample added to a column.
    void grow(int column, int before, int after);

    // The backing image, as it will be shown.
    const QImage& backing() const { return backing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartImage chart_;
    QImage backing_;  // shares the chart's pixels
};

// The axes around a canvas whose top-left corner is at `canvas` in `parent`:
// bars under and beside it, the scale, the column limits and the titles.
enum class ChartAxes { SessionReturn, Bankrolls };
void addChartAxes(QWidget* parent, QPoint canvas, ChartAxes axes);

}  // namespace tools::qt
