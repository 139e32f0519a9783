#pragma once

// Where a card lies on its canvas and the sizes of what is drawn over it.

namespace display {

inline constexpr int kCardWidth = 104;
inline constexpr int kCardHeight = 144;
inline constexpr int kCanvasCardTop = 18;  // the card's top in its 104 x 180 canvas
inline constexpr int kFrameHeight = 180;   // a card-turn frame covers the whole canvas
// A multiplier label is shown at nearly twice its size, 102 x 32, at the
// top left of a card-sized picture.
inline constexpr int kLabelShownWidth = 102;
inline constexpr int kLabelShownHeight = 32;

}  // namespace display
