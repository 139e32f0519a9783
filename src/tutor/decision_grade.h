#pragma once

// The tutor's grade of a hold: how much expected return it gives up against
// the best hold, softened to "allowable" when a small loss buys at least as
// much chance of a paying hand. One definition for the tutor box, the
// warning dialog and the session tallies.

#include "tutor/hand_analysis.h"

#include <optional>

namespace tutor {

// Numeric values are those the statistics count by (N_Error index).
enum class DecisionGrade : int {
    Best = 0,       // no expected return given up
    Serious = 1,    // 0.2 or more given up
    Major = 2,      // 0.02 or more
    Moderate = 3,   // 0.002 or more
    Minor = 4,      // less than 0.002
    Allowable = 5,  // a moderate or minor loss that the better hit chance makes up
};

inline constexpr double kSeriousLoss = 0.2;
inline constexpr double kMajorLoss = 0.02;
inline constexpr double kModerateLoss = 0.002;

// The grade of a hold with return `yours` and hit chance `yourHit` against
// the best hold's `best` and `bestHit`. A loss equal to a threshold takes
// the more serious grade.
DecisionGrade gradeDecision(double yours, double yourHit, double best, double bestHit);

// One decision: the player's hold against the best, with the four values
// the tallies add up.
struct Decision {
    int yourHold = 0;
    int bestHold = 0;
    double yourReturn = 0.0;
    double yourHit = 0.0;
    double bestReturn = 0.0;
    double bestHit = 0.0;
    DecisionGrade grade = DecisionGrade::Best;
};

// The decision of holding `yourHold` in the analysed hand; nothing when the
// hand was not analysed or the index is no strategy index.
std::optional<Decision> judgeHold(const HandAnalysis& hand, int yourHold);

// The player's hold gives up expected return: the warning before the draw.
bool isInferiorHold(const HandAnalysis& hand, int yourHold);

}  // namespace tutor
