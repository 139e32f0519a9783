#pragma once

// The card faces: 52 natural cards and the faces of the wild-card column,
// each on a 104 x 144 sprite; the sheet itself is drawn by drawCardFaceSheet.

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace gen {

// Off-white body, grey edge, rounded corners; what every face and the back
// start from.
void paintCardBody(QPainter& painter, const QRectF& box);

// A natural card by code 1..52 (transparent ARGB sprite, not yet keyed).
QImage paintNaturalCard(int code);
// A face of the wild-card column by row (see display::resources::kWildRow*).
QImage paintWildCard(int row);

// The court figure of a jack, queen or king (rank 11..13) inside its frame,
// drawn upright in the top half and turned in the bottom half.
void paintCourtFigure(QPainter& painter, int rank, int suit, const QRectF& frame);

// A jester's bust in the box, in one of three costumes (0 red, 1 gold, 2 blue).
void paintJester(QPainter& painter, const QRectF& box, int costume);

}  // namespace gen
