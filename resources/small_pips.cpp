// The small pips shown above a card during a bonus draw: a tiny tab with the
// card's rank and suit, one per natural card, laid out like the faces sheet.

#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainter>
#include <QPainterPath>

namespace gen {

namespace res = display::resources;

namespace {

// Codes run from 1 to 52 in thirteens per suit. For example, code 27 gives rank (26 % 13) + 1 = 1,
// an ace, and suit 26 / 13 + 1 = 3, clubs. The empty first rank string is never used.
QImage paintSmallPip(int code)
{
    static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const int rank = (code - 1) % 13 + 1;
    const int suit = (code - 1) / 13 + 1;
    const auto& sheet = res::kSmallPips;
    QImage img = newSprite(sheet.cellWidth, sheet.cellHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, sheet.cellWidth, sheet.cellHeight);
    p.setPen(QPen(colour::kCardEdge, 1.0));
    p.setBrush(colour::kCardBody);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    QPainterPath text;
    // Ten uses the condensed family so its two digits fit the 14 px column.
    text.addText(0, 0, pixelFont(rank == 10 ? "DejaVu Sans Condensed" : "DejaVu Sans", 14, QFont::Bold), ranks[rank]);
    const QRectF ink = text.boundingRect();
    // The rank is scaled to 11 px tall, narrowed if wider than 14 px, and centred in x 2.5 to
    // 16.5. The suit sits to its right from x 18.
    const double sy = 11.0 / ink.height();
    const double sx = std::min(sy, 14.0 / ink.width());
    QTransform t;
    t.translate(2.5 + (14 - ink.width() * sx) / 2, 3.5);
    t.scale(sx, sy);
    t.translate(-ink.x(), -ink.y());
    p.fillPath(t.map(text), suitColour(suit));
    p.fillPath(suitPath(suit, QRectF(18, 3, 11.5, 12)), suitColour(suit));
    return img;
}

}  // namespace

QImage drawSmallPips()
{
    const auto& sheet = res::kSmallPips;
    QImage out(sheet.width(), sheet.height(), QImage::Format_RGB32);
    // The white background is the transparency key, and cardCell puts each code where the faces
    // sheet has it.
    out.fill(Qt::white);
    QPainter p(&out);
    for (int code = 1; code <= 52; ++code) {
        placeCell(p, sheet, res::cardCell(code), toColourKey(paintSmallPip(code)));
    }
    return out;
}

}  // namespace gen
