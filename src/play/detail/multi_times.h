#pragma once

// The multipliers drawn at the end of a multi-times hand (play/multi_times.cpp).
// They rewrite the win, so only the draw step and the automatic game run
// them, in the middle of their own step.

namespace Module1 {

// Each wild card of the final hand draws a multiplier, shown as a label
// counting up on the card, and the win is multiplied by each in turn.
void Play_JokerMultiTimes();

}  // namespace Module1
