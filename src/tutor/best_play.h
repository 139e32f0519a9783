#pragma once

// The best hold on the table: which cards get a best-play mark, and the
// automatic hold that selects the best hold's cards.

#include "tutor/hand_analysis.h"
#include "tutor/strategy_index.h"
#include "tutor/tutor_box.h"

namespace tutor {

// The card positions that get a mark: none when the hand was not analysed;
// every card of the best hold, or only those the player also held.
HoldFlags markedPositions(const HandAnalysis& hand, BestPlayMarks marks, const HoldFlags& held);

// Adds the best hold's cards to the hold flags and releases none; changes
// nothing when the hand was not analysed.
void autoHold(const HandAnalysis& hand, HoldFlags& held);

// The mark: a bar over the card face, in the top strip of the card canvas.
namespace mark {
inline constexpr int kX = 0, kY = 10, kWidth = 104, kHeight = 6;
}

}  // namespace tutor
