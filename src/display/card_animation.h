#pragma once

// The card canvases' erasures and animations: the strips above and below a
// card, the whole canvas, the card turn before a face or back is shown, the
// suspense spin and the face-card ribbon. Every erase gives a rectangle back
// the window's look behind it (its backdrop picture or background colour).
//
// Frames are paced at one tick of 1/60 s each, so that they can be seen; the
// card turn adds its own pause after frames 5 and 2.

#include "display/picture.h"

#include <array>

namespace display {

class ImageSurface;

inline constexpr int kTurnFrames = 6;

// The top strip (y 0..17) and the bottom strip (y 162..179).
void eraseCardStrips(ImageSurface& card);
// The whole 104 x 180 canvas.
void eraseCardCanvas(ImageSurface& card);
// Frame k composed over the canvas's background, white pixels left out.
void drawTurnFrame(ImageSurface& card, int k);
// Frames 5 down to 0; after frames 5 and 2 a pause of flipSpeed + 1 ticks.
void openCard(ImageSurface& card, int flipSpeed);
// Frames 0 to 5, three times; the canvas ends on frame 5.
void rotateCard(ImageSurface& card);
// The ribbon over the canvases whose card is a jack, queen or king.
void drawRibbon(const std::array<ImageSurface*, 5>& cards, const std::array<int, 5>& codes, Picture& ribbon);

}  // namespace display
