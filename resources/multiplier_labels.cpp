// The multiplier labels of the multi-times games: a small enamel badge per
// value, shown doubled (nearest-neighbour) at a card's top left, so it is
// drawn crisp at its own small size.

#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace gen {

namespace res = display::resources;

namespace {

// The badge colour grows hotter with the value.
QColor badgeColour(int value)
{
    // Values 1 to 5, 10, 20 and 30 each have their own colour; any other value falls back to the
    // dark gold default.
    switch (value) {
    case 1: return QColor(70, 84, 110);
    case 2: return QColor(20, 130, 50);
    case 3: return QColor(0, 128, 140);
    case 4: return QColor(30, 80, 200);
    case 5: return QColor(120, 40, 190);
    case 10: return QColor(220, 110, 0);
    case 20: return QColor(210, 20, 30);
    case 30: return QColor(200, 0, 130);
    default: return QColor(190, 140, 0);
    }
}

// The badge rim is a 1 px gold line set in by half a pixel so it falls on pixel centres. The text
// "x" plus the value is scaled to 11 px of ink height, with its top 2.5 px from the top of the
// badge.
QImage paintLabel(int value)
{
    const auto& sheet = res::kMultiplierLabels;
    const int w = sheet.cellWidth, h = sheet.cellHeight;
    QImage img = newSprite(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = badgeColour(value);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, base.lighter(140));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1, base.darker(140));
    p.setPen(QPen(colour::kGold, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);

    QPainterPath text;
    text.addText(0, 0, pixelFont("DejaVu Sans", 13, QFont::Black), QString("x%1").arg(value));
    const QRectF ink = text.boundingRect();
    // The horizontal scale never exceeds the vertical one, so text is only ever narrowed. Text
    // wider than w - 8 is squeezed to fit, which keeps 4 px clear on each side.
    const double sy = 11.0 / ink.height();
    const double sx = std::min(sy, (w - 8.0) / ink.width());
    QTransform t;
    t.translate((w - ink.width() * sx) / 2, 2.5);
    t.scale(sx, sy);
    t.translate(-ink.x(), -ink.y());
    const QPainterPath placed = t.map(text);
    // The 1.6 px outline is stroked before the fill, so only its outer half stays visible.
    p.setPen(QPen(QColor(20, 10, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(placed);
    p.fillPath(placed, QColor(255, 240, 120));
    return img;
}

}  // namespace

QImage drawMultiplierLabels()
{
    const auto& sheet = res::kMultiplierLabels;
    QImage out(sheet.width(), sheet.height(), QImage::Format_RGB32);
    // White is the transparent key, so any space not covered by a label stays invisible. Each
    // label is keyed before it is placed in row k, next to multiplier k.
    out.fill(Qt::white);
    QPainter p(&out);
    for (int k = 0; k < sheet.rows; ++k)
        placeCell(p, sheet, {0, k}, toColourKey(paintLabel(res::kMultipliers[static_cast<size_t>(k)])));
    return out;
}

}  // namespace gen
