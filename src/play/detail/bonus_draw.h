#pragma once

// The extra draw of the bonus-draw games (play/bonus_draw.cpp). It rewrites
// the hand and its win, so only the draw step and the automatic game run it,
// in the middle of their own step.

namespace Module1 {

// Every natural card outside the made hand is replaced by one of the three
// extra cards dealt with the hand, and the new hand is evaluated and priced
// again.
void Play_BonusDraw();

}  // namespace Module1
