/*
 * Defines the session's one tallies object and adds a graded decision to its four sums and its
 * grade counts.
 */
#include "tutor/session_tallies.h"

#include <limits>

tutor::SessionTallies Module_StatSession::theTallies;

namespace tutor {

void SessionTallies::record(const Decision& decision)
{
    Your_E_po += decision.yourReturn;
    Your_E_hit += decision.yourHit;
    Best_E_po += decision.bestReturn;
    Best_E_hit += decision.bestHit;
    // The grade's enum value indexes the six counts directly.
    int& count = N_Error[static_cast<int>(decision.grade)];
    if (count < std::numeric_limits<int>::max())
        ++count;
}

}  // namespace tutor
