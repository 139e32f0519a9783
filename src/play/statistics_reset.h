#pragma once

namespace Module1 {

// Clears the frequency counts, the game counter and the tutor's tallies,
// and redraws an open statistics window.
void Clear_Statics();

}  // namespace Module1
