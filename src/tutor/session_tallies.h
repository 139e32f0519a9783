#pragma once

// The tutor's record of the player's decisions since the session statistics
// were last cleared: how many holds fell into each grade, and the sums of
// the expected returns and hit chances of the player's and the best holds.
// Kept in memory only.

#include "tutor/decision_grade.h"

#include <array>

namespace tutor {

struct SessionTallies {
    std::array<int, 6> N_Error{};  // decisions of each grade, by DecisionGrade value
    double Your_E_po = 0.0;        // sum of the returns of the player's holds
    double Your_E_hit = 0.0;       // sum of their hit chances
    double Best_E_po = 0.0;        // the same for the best holds
    double Best_E_hit = 0.0;

    // Adds one decision: one grade count and the four sums. A count stops
    // at the top of its range rather than wrapping round.
    void record(const Decision& decision);
    void clear() { *this = SessionTallies{}; }
};

}  // namespace tutor

namespace Module_StatSession {

// The session's tallies, from start-up to quit; cleared with the rest of
// the session statistics. `Module_StatSession::tallies() = {}` empties them.
// (The object itself; reach it through tallies(), which inlines to it.)
extern tutor::SessionTallies theTallies;
inline tutor::SessionTallies& tallies() { return theTallies; }

}  // namespace Module_StatSession
