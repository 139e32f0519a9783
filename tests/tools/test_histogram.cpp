#include "tools/chart_image.h"
#include "tools/histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using tools::columnOf;
using tools::Histogram;
using tools::kBankrollScale;
using tools::kSessionReturnScale;

// The return of a 100-game session that ended `won` credits up.
double session(int won) { return static_cast<double>(won) / 100.0 + 1.0; }

TEST(HistogramColumns, SessionReturnsAtTheLimits)
{
    EXPECT_EQ(columnOf(0.0, kSessionReturnScale), 0);
    EXPECT_EQ(columnOf(0.4, kSessionReturnScale), 0);
    EXPECT_EQ(columnOf(0.41, kSessionReturnScale), 1);
    EXPECT_EQ(columnOf(1.0, kSessionReturnScale), 15);
    EXPECT_EQ(columnOf(1.6, kSessionReturnScale), 30);
    EXPECT_EQ(columnOf(1.61, kSessionReturnScale), 31);
    EXPECT_EQ(columnOf(500.0, kSessionReturnScale), 31);
    EXPECT_EQ(columnOf(-3.0, kSessionReturnScale), 0);
    // Exactly on a limit, the rounding of the rule may move a sample up.
    EXPECT_EQ(columnOf(session(-44), kSessionReturnScale), 5);   // 56 %
    EXPECT_EQ(columnOf(session(12), kSessionReturnScale), 19);   // 112 %
    EXPECT_EQ(columnOf(session(-100), kSessionReturnScale), 0);  // lost everything
}

TEST(HistogramColumns, BankrollsAtTheLimits)
{
    EXPECT_EQ(columnOf(50.0 / 50.0, kBankrollScale), 0);
    EXPECT_EQ(columnOf(100.0 / 50.0, kBankrollScale), 1);
    EXPECT_EQ(columnOf(101.0 / 50.0, kBankrollScale), 2);
    EXPECT_EQ(columnOf(31.0, kBankrollScale), 30);
    EXPECT_EQ(columnOf(1551.0 / 50.0, kBankrollScale), 31);
    EXPECT_EQ(columnOf(0.1, kBankrollScale), 0);
}

TEST(HistogramColumns, FiguresThatAreNoNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(columnOf(std::nan(""), kBankrollScale), 0);
    EXPECT_EQ(columnOf(inf, kBankrollScale), 31);
    EXPECT_EQ(columnOf(-inf, kBankrollScale), 0);
}

Histogram withCounts(const tools::HistogramScale& scale, std::initializer_list<std::pair<int, int>> columns)
{
    Histogram h(scale);
    for (auto [column, count] : columns)
        for (int i = 0; i < count; ++i) {
            // A sample in the middle of the column.
            const double sample = scale.base + scale.width * (column - 0.5);
            EXPECT_EQ(h.add(sample), column);
        }
    return h;
}

TEST(Quartiles, NoSamplesNoQuartiles)
{
    Histogram h(kSessionReturnScale);
    EXPECT_FALSE(h.quartiles());
    EXPECT_FALSE(h.minimum());
    EXPECT_EQ(tools::statisticText(h.minimum(), h.scale()), "-");
}

// Quartiles over the samples taken: ranks n/4, n/2 and 3n/4, at least the
// first sample, each the rank-th sample with a column's samples spread
// evenly across it.
TEST(Quartiles, SmallRuns)
{
    // One sample: every quartile in the middle of its column.
    {
        const Histogram h = withCounts(kBankrollScale, {{3, 1}});
        const auto q = h.quartiles();
        ASSERT_TRUE(q);
        EXPECT_DOUBLE_EQ(q->q1, 3.5);
        EXPECT_DOUBLE_EQ(q->q2, 3.5);
        EXPECT_DOUBLE_EQ(q->q3, 3.5);
    }
    // Column 0 empty, two samples: ranks 1, 1, 1; never a division by an empty column.
    {
        const Histogram h = withCounts(kBankrollScale, {{2, 1}, {5, 1}});
        const auto q = h.quartiles();
        EXPECT_DOUBLE_EQ(q->q1, 2.5);
        EXPECT_DOUBLE_EQ(q->q3, 2.5);
    }
    // Three samples: ranks 1, 1, 2.
    {
        const Histogram h = withCounts(kBankrollScale, {{0, 1}, {4, 2}});
        const auto q = h.quartiles();
        EXPECT_DOUBLE_EQ(q->q1, 0.5);  // column 0 reaches from 0 to 1
        EXPECT_DOUBLE_EQ(q->q2, 0.5);
        EXPECT_DOUBLE_EQ(q->q3, 4.25);  // the first of two samples in (4, 5]
    }
    // Four samples in one column: ranks 1, 2, 3.
    {
        const Histogram h = withCounts(kBankrollScale, {{10, 4}});
        const auto q = h.quartiles();
        EXPECT_DOUBLE_EQ(q->q1, 10.125);
        EXPECT_DOUBLE_EQ(q->q2, 10.375);
        EXPECT_DOUBLE_EQ(q->q3, 10.625);
    }
}

TEST(Quartiles, SevenSessions)
{
    // Three sessions in (84 %, 88 %], two in (96 %, 100 %], two in (108 %, 112 %];
    // ranks 1, 3 and 5.
    const Histogram h = withCounts(kSessionReturnScale, {{12, 3}, {15, 2}, {18, 2}});
    const auto q = h.quartiles();
    EXPECT_NEAR(q->q1, 0.84 + 0.04 * 1 / 6, 1e-15);
    EXPECT_NEAR(q->q2, 0.84 + 0.04 * 5 / 6, 1e-15);
    EXPECT_NEAR(q->q3, 0.96 + 0.04 * 3 / 4, 1e-15);
    EXPECT_EQ(tools::statisticText(q->q3, h.scale()), "99%");
    EXPECT_EQ(tools::statisticText(q->q1, h.scale()), "84.66666%");
}

TEST(Quartiles, HundredSamplesSpreadOverTenColumns)
{
    Histogram h(kBankrollScale);
    for (int column = 1; column <= 10; ++column)
        for (int i = 0; i < 10; ++i)
            h.add(column + 0.5);
    const auto q = h.quartiles();  // ranks 25, 50, 75
    EXPECT_DOUBLE_EQ(q->q1, 3.45);
    EXPECT_DOUBLE_EQ(q->q2, 5.95);
    EXPECT_DOUBLE_EQ(q->q3, 8.45);
    EXPECT_EQ(*h.minimum(), 1.5);
    EXPECT_EQ(*h.maximum(), 10.5);
    EXPECT_EQ(tools::statisticText(h.maximum(), h.scale()), "10.5BR");
}

TEST(ChartImage, CellsLitFromTheBottom)
{
    tools::ChartImage chart;
    const std::uint32_t lit = tools::litCell()[0];
    const std::uint32_t unlit = tools::unlitCell()[0];
    // Before any run every cell is unlit.
    for (int x = 0; x < tools::kChartWidth; x += 6)
        for (int y = 0; y < tools::kChartHeight; y += 3)
            EXPECT_EQ(chart.pixel(x, y), unlit);

    std::array<int, tools::kColumns> counts{};
    counts[0] = 1;
    counts[15] = 3;
    counts[31] = 45;  // more than the 40 cells
    chart.draw(counts);
    EXPECT_EQ(chart.pixel(0, 117), lit);     // column 0, cell 1 spans y 117..119
    EXPECT_EQ(chart.pixel(0, 114), unlit);   // its cell 2
    EXPECT_EQ(chart.pixel(90, 111), lit);    // column 15, cell 3
    EXPECT_EQ(chart.pixel(90, 108), unlit);  // its cell 4
    EXPECT_EQ(chart.pixel(186, 0), lit);     // column 31 full to the top
    EXPECT_EQ(chart.pixel(6, 117), unlit);   // column 1 empty
}

TEST(ChartImage, GrowingAColumnDrawsWhatAWholeDrawingDraws)
{
    tools::ChartImage grown, whole;
    Histogram h(kBankrollScale);
    for (double sample : {0.5, 3.2, 3.9, 40.0, 3.5, 1.0}) {
        h.add(sample);
        const int k = h.lastColumn();
        grown.drawGrowth(k, h.counts()[k] - 1, h.counts()[k]);
    }
    whole.draw(h.counts());
    for (int y = 0; y < tools::kChartHeight; ++y)
        for (int x = 0; x < tools::kChartWidth; ++x)
            ASSERT_EQ(grown.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
}

}  // namespace
