/*
 * Both functions test positions 0..4 against the best hold through holdsPosition and act only on a
 * usable analysis; markedPositions builds fresh flags, while autoHold only ever sets flags.
 */
#include "tutor/best_play.h"

namespace tutor {

HoldFlags markedPositions(const HandAnalysis& hand, BestPlayMarks marks, const HoldFlags& held)
{
    HoldFlags marked{};
    if (!hand.usable() || marks == BestPlayMarks::None)
        return marked;
    for (int p = 0; p < 5; ++p)
        marked[p] = holdsPosition(hand.best, p) && (marks == BestPlayMarks::BestHold || held[p]);
    return marked;
}

void autoHold(const HandAnalysis& hand, HoldFlags& held)
{
    if (!hand.usable())
        return;
    for (int p = 0; p < 5; ++p)
        if (holdsPosition(hand.best, p))
            held[p] = true;
}

}  // namespace tutor
