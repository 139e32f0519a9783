#pragma once

// The multipliers of the multi-times games.

namespace play {

struct Multiplier {
    int factor;
    int label;  // the label shown: 0..8 for x1 x2 x3 x4 x5 x10 x20 x30 x50
};

// The multiplier that random number r in [0, 1) draws for wild card `code`.
// The first joker (53) gives x2 to x50, the second (54) x1 to x5.
Multiplier jokerMultiplier(int code, double r);

}  // namespace play

namespace Module1 {

// Each wild card of the final hand draws a multiplier, shown as a label
// counting up on the card, and the win is multiplied by each in turn.
void Play_JokerMultiTimes();

}  // namespace Module1
