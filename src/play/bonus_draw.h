#pragma once

namespace Module1 {

// The extra draw of the bonus-draw games, for the draw step and the
// automatic game: every natural card outside the made hand is replaced by
// one of the three extra cards dealt with the hand, and the new hand is
// evaluated and priced again.
void Play_BonusDraw();

}  // namespace Module1
