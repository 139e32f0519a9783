#pragma once

// The end of the draw: the hand counted, the streaks and records kept, the
// outcome shown.

namespace play::detail {

// Counts the final hand in the session frequencies by its wild cards.
void countFrequency();
// The draw's and the double-up's win above N_DoubleMax, paid at once.
void overLimitPayout();
void handAccounting();

}  // namespace play::detail
