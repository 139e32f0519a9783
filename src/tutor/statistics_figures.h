#pragma once

// The figures of the statistics window: the observed frequency of every
// pay-table row with the session's payback, hit share and variance, and the
// accuracy of the player's decisions. Computed from explicit inputs; every
// figure with nothing to divide by reads "-".

#include "tutor/session_tallies.h"

#include <array>
#include <string>
#include <vector>

namespace tutor {

// --- hand frequencies ---------------------------------------------------------------

// One pay-table row: its hand name, pay per credit and extra multiplier,
// and the final hands counted in it without a wild card, with exactly one,
// and with two or more.
struct FrequencyRow {
    std::string name;
    double pay = 0.0;
    int multiplier = 1;
    double plain = 0.0;
    double oneWild = 0.0;
    double manyWild = 0.0;
};

inline constexpr int kFrequencyLines = 18;  // lines of the window, for rows 1..18

struct FrequencyFigures {
    double total = 0.0;     // hands counted
    double payback = 0.0;   // per credit
    double hitShare = 0.0;  // 0..1
    double variance = 0.0;
    bool paybackShown = true;  // false in the games whose pays vary by hand
    // Texts of lines 1..18 (index 0 unused): the row's name and its count,
    // empty beyond the table's rows.
    std::array<std::string, kFrequencyLines + 1> names;
    std::array<std::string, kFrequencyLines + 1> counts;
    std::string totalText, paybackText, hitText, varianceText;
};

// `rows` in pay-table order, the row without a win last; `gamekind` the
// current game, whose record says how it pays a win made with a wild card:
// in the doubling joker's games (WildWin::JokerMultiplied) a hand holding
// the one wild card counts at twice its row's pay; where the first joker
// doubles a win, and in the multi-times games, the rows do not tell what was
// paid and the payback and the variance read "-".
FrequencyFigures frequencyFigures(int gamekind, const std::vector<FrequencyRow>& rows);

// --- decision accuracy ----------------------------------------------------------------

struct AccuracyFigures {
    long long decisions = 0;
    long long errors = 0;                    // grades 1..5, allowable ones included
    std::array<std::string, 6> gradeCounts;  // texts of grades 1..5 (index 0 unused)
    std::string errorsText;
    std::string accuracyText;                                              // share of best plays, percent
    std::string yourReturnText, yourHitText, bestReturnText, bestHitText;  // averages, percent
};

AccuracyFigures accuracyFigures(const SessionTallies& tallies);

}  // namespace tutor
