#include "tools/histogram.h"

#include "tools/number_text.h"

#include <cmath>

namespace tools {

int columnOf(double sample, const HistogramScale& scale)
{
    // In shown units and in this order, so that a sample on a column limit
    // goes where the rounding of these operations puts it.
    const double t = (sample * scale.factor - scale.shownBase) / scale.shownWidth;
    const double column = std::ceil(t);
    if (!(column > 0.0))
        return 0;  // below the first limit, or not a number
    if (column >= kColumns - 1)
        return kColumns - 1;
    return static_cast<int>(column);
}

void Histogram::clear()
{
    counts_.fill(0);
    samples_ = 0;
    lastColumn_ = -1;
    min_ = max_ = 0.0;
}

int Histogram::add(double sample)
{
    const int column = columnOf(sample, scale_);
    ++counts_[column];
    lastColumn_ = column;
    if (samples_ == 0) {
        min_ = max_ = sample;
    } else {
        if (sample > max_)
            max_ = sample;
        if (sample < min_)
            min_ = sample;
    }
    ++samples_;
    return column;
}

std::optional<double> Histogram::minimum() const
{
    if (samples_ == 0)
        return std::nullopt;
    return min_;
}

std::optional<double> Histogram::maximum() const
{
    if (samples_ == 0)
        return std::nullopt;
    return max_;
}

std::optional<Quartiles> Histogram::quartiles() const
{
    const std::int64_t n = samples_;
    if (n == 0)
        return std::nullopt;
    // Ranks of the quartile samples, the first sample at the least: a rank
    // is then always reached in a column that holds samples.
    std::int64_t rank[3];
    for (int i = 0; i < 3; ++i) {
        rank[i] = static_cast<std::int64_t>(std::floor(static_cast<double>((i + 1) * n) / 4.0));
        if (rank[i] < 1)
            rank[i] = 1;
    }
    double q[3] = {};
    bool set[3] = {};
    std::int64_t cum = 0;
    for (int k = 0; k < kColumns; ++k) {
        const std::int64_t count = counts_[k];
        cum += count;
        for (int i = 0; i < 3; ++i) {
            if (set[i] || cum < rank[i])
                continue;
            // The rank-th sample, the column's samples spread evenly over it;
            // column 0 reaches one width below the base.
            const double lower = scale_.base + scale_.width * (k - 1);
            q[i] = lower
                   + scale_.width * static_cast<double>(2 * (count - (cum - rank[i])) - 1)
                         / static_cast<double>(2 * count);
            set[i] = true;
        }
    }
    return Quartiles{q[0], q[1], q[2]};
}

std::string statisticText(std::optional<double> value, const HistogramScale& scale)
{
    if (!value || !std::isfinite(*value * scale.factor))
        return std::string(kNoFigure);
    return shortNumberText(*value * scale.factor, 8) + std::string(scale.suffix);
}

}  // namespace tools
