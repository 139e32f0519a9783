#pragma once

// The figures of the bonus-deal statistics window as texts: its two value
// columns in each of the four measures and three modes, its totals, and the
// check of the stored main return. Pure functions of the sources.

#include "tools/module_statics.h"

#include <array>
#include <string>

namespace tools {

// Whose hands the experimental column counts (the window's second popup).
enum class StaticsMode { MainGame = 0, BonusGame = 1, TotalGame = 2 };

// The measure both columns show (the window's third popup).
enum class StaticsMeasure { Frequency = 0, Probability = 1, OccursEvery = 2, Return = 3 };

// One value column: hand rows 1..11 and "MAIN TOTAL" at 12; bonus-deal rows
// 1..5 (statistics rows 12..16) and "Bonus Game TOTAL" at 6. Index 0 unused.
struct ColumnTexts {
    std::array<std::string, 13> main;
    std::array<std::string, 7> bonus;
};

// The theoretical column of a measure. The frequencies depend on the mode;
// the other measures do not.
ColumnTexts theoreticalColumn(const StaticsSources& s, StaticsMeasure measure, StaticsMode mode);

// The experimental column of a measure; the return does not depend on the mode.
ColumnTexts experimentalColumn(const StaticsSources& s, StaticsMeasure measure, StaticsMode mode);

// The theoretical returns' rows disagree with the stored main return by more
// than one percentage point.
bool mainReturnMismatch(const StaticsSources& s);
inline constexpr std::string_view kMainReturnMismatch = "Error in calcuation of main p/o%";

// The theoretical totals written when the return figures are computed:
// "MAIN TOTAL" and "Bonus Game TOTAL" frequencies, "Grand TOTAL p/o%" and
// "Main hit%".
struct TheoreticalTotals {
    std::string mainTotal;
    std::string bonusTotal;
    std::string grandReturn;
    std::string mainHit;
};
TheoreticalTotals theoreticalTotals(const ReturnFigures& figures);

// The experimental "Grand TOTAL p/o%" and "Main hit%".
struct ExperimentalTotals {
    std::string grandReturn;
    std::string mainHit;
};
ExperimentalTotals experimentalTotals(const StaticsSources& s);

}  // namespace tools
