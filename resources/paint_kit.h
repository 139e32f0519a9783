#pragma once

// Shared tools of the picture generator: sprite canvases, the colour-key
// flattening that makes pure white the only transparent colour, suit shapes,
// fonts and the colours every picture draws with.

#include "display/resource_layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <string_view>

namespace gen {

// Suits in the order of the card codes.
enum Suit : int { kSpades = 1, kDiamonds = 2, kClubs = 3, kHearts = 4 };

namespace colour {
inline const QColor kCardBody{250, 248, 240};
inline const QColor kCardEdge{120, 118, 112};
inline const QColor kRed{204, 18, 36};
inline const QColor kBlack{22, 22, 28};
inline const QColor kGold{232, 184, 42};
inline const QColor kGoldDark{150, 104, 16};
inline const QColor kCourtRed{196, 30, 40};
inline const QColor kCourtBlue{28, 64, 160};
inline const QColor kSkin{250, 214, 170};
inline const QColor kOutline{24, 20, 20};
inline const QColor kNearWhite{254, 254, 254};
}  // namespace colour

// A transparent ARGB canvas to draw a sprite on with full anti-aliasing.
QImage newSprite(int width, int height);

// Turns a sprite into the program's colour-key form: pixels less than half
// covered become pure white (left out when drawn), all others opaque in
// their own colour, and a visible pixel that happens to be pure white is
// nudged to 254 so it stays visible.
QImage toColourKey(const QImage& sprite);

// An opaque picture (drawn with white included) in 24-bit RGB.
QImage toOpaque(const QImage& picture);

QColor suitColour(int suit);

// The suit's shape filling the box (spade and club stems included), upright.
QPainterPath suitPath(int suit, const QRectF& box);

// A font from the Debian font packages by family, at a pixel size.
QFont pixelFont(const QString& family, int pixelSize, int weight = QFont::Bold, bool italic = false);

// The rounded outline of a card in a box.
QPainterPath cardOutline(const QRectF& box, double radius);

// Draws a finished cell picture into its place on a sheet.
void placeCell(QPainter& painter, const display::resources::Sheet& sheet, display::resources::Cell cell,
               const QImage& picture);

// Writes a picture as PNG data under the given file name; false on failure.
bool savePicture(const QImage& image, const QString& folder, std::string_view file);

}  // namespace gen
