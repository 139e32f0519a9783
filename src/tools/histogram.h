#pragma once

// The simulators' bar histogram: samples sorted into 32 columns, and the
// minimum, maximum and quartiles of a run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

inline constexpr int kColumns = 32;

// How a simulator's samples map onto the columns. Column 0 holds the
// samples up to `base`, columns 1..30 one `width` each, column 31 the rest.
// Figures are shown times `factor` with the unit `suffix`.
struct HistogramScale {
    double base;        // upper limit of column 0, in sample units
    double width;       // width of a column, in sample units
    double factor;      // sample units to shown units
    double shownBase;   // base x factor, as the column rule computes with it
    double shownWidth;  // width x factor
    std::string_view suffix;
};

// Session returns per credit bet (1.0 is 100 %), in 4-point columns from 40 %.
inline constexpr HistogramScale kSessionReturnScale{0.4, 0.04, 100.0, 40.0, 4.0, "%"};
// Games a bankroll lasted, in bankrolls, in columns of one from 1.
inline constexpr HistogramScale kBankrollScale{1.0, 1.0, 1.0, 1.0, 1.0, "BR"};

// The column of a sample, 0..31. A sample that is not a number goes to
// column 0.
int columnOf(double sample, const HistogramScale& scale);

struct Quartiles {
    double q1 = 0.0;
    double q2 = 0.0;  // the median
    double q3 = 0.0;
};

// The counts of a run and what it has seen.
class Histogram {
public:
    explicit Histogram(const HistogramScale& scale) : scale_(scale) {}

    void clear();
    // Counts the sample in its column and keeps the minimum and maximum.
    // Returns the column.
    int add(double sample);

    const std::array<int, kColumns>& counts() const { return counts_; }
    // The column of the sample added last (-1 before any).
    int lastColumn() const { return lastColumn_; }
    std::int64_t samples() const { return samples_; }
    const HistogramScale& scale() const { return scale_; }
    std::optional<double> minimum() const;
    std::optional<double> maximum() const;

    // The quartiles of the samples counted, each the sample of its rank
    // with the samples of a column spread evenly across it. None without
    // samples.
    std::optional<Quartiles> quartiles() const;

private:
    HistogramScale scale_;
    std::array<int, kColumns> counts_{};
    std::int64_t samples_ = 0;
    int lastColumn_ = -1;
    double min_ = 0.0;
    double max_ = 0.0;
};

// A figure of a run as shown: its first eight characters in shown units
// and the unit; "-" when there is none.
std::string statisticText(std::optional<double> value, const HistogramScale& scale);

}  // namespace tools
