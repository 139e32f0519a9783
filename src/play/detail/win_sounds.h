#pragma once

// The sound of a win by its size, as the draw, the automatic game and the
// double-up each grade them.

namespace play::detail {

void drawWinSound(int win);
void automaticWinSound(int win);
void doubleWinSound(int win);

}  // namespace play::detail
