/*
 * Clears and animates the card canvases of an ImageSurface. The erase functions give regions back
 * to the window's background, and drawTurnFrame composes one Pict_ACard picture. openCard and
 * rotateCard step through those frames with waits between them. drawRibbon marks face cards on up
 * to five canvases and lets pending events run after each one.
 */
#include "display/card_animation.h"

#include "display/card_geometry.h"
#include "display/image_surface.h"
#include "display/pictures.h"
#include "platform/services.h"

namespace display {

namespace {

constexpr int kStripHeight = 18;
constexpr int kBottomStripTop = 162;

void nextFrame() { platform::waitTicks(1); }

// Codes 1 to 52 run in groups of 13, so code 24 gives (23 % 13) + 1 = 11 and counts; any code
// outside that range never does.
bool isFaceCard(int code)
{
    if (code < 1 || code > 52)
        return false;
    const int rank = (code - 1) % 13 + 1;
    return rank >= 11;
}

}  // namespace

void eraseCardStrips(ImageSurface& card)
{
    const int width = card.size().width();
    card.eraseToBackground(QRect(0, 0, width, kStripHeight));
    card.eraseToBackground(QRect(0, kBottomStripTop, width, kStripHeight));
}

void eraseCardCanvas(ImageSurface& card) { card.eraseToBackground(); }

void drawTurnFrame(ImageSurface& card, int k)
{
    const PictureRef frame = pictures().Pict_ACard[static_cast<std::size_t>(k)];
    // The frame is drawn with its white pixels left out, so the previous frame must be erased
    // first; when there is no picture, the canvas is left erased.
    card.eraseToBackground(QRect(0, 0, kCardWidth, kFrameHeight));
    if (!frame)
        return;
    frame->setTransparent(true);
    card.drawPicture(*frame, 0, 0);
}

void openCard(ImageSurface& card, int flipSpeed)
{
    for (int k = kTurnFrames - 1; k >= 0; --k) {
        drawTurnFrame(card, k);
        // Only k = 5 and k = 2 take the longer pause of flipSpeed + 1 ticks.
        if (k % 3 == 2)
            platform::waitTicks(flipSpeed + 1);
        else
            nextFrame();
    }
}

void rotateCard(ImageSurface& card)
{
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k < kTurnFrames; ++k) {
            drawTurnFrame(card, k);
            nextFrame();
        }
        platform::pump().yield();
    }
}

void drawRibbon(const std::array<ImageSurface*, 5>& cards, const std::array<int, 5>& codes, Picture& ribbon)
{
    ribbon.setTransparent(true);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] && isFaceCard(codes[i]))
            cards[i]->drawPicture(ribbon, 0, kCanvasCardTop);
        platform::pump().yield();
    }
}

}  // namespace display
