// Pictures drawn over a card: the seal that marks a wild deuce, and the
// ribbon over a face card. Everything but the mark itself is pure white, so
// the card beneath shows through.

#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace gen {

namespace res = display::resources;

namespace {

QPainterPath starburst(QPointF c, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage drawWildOverlay()
{
    // A red seal in the middle of the deuce, clear of its two pips and the
    // corner indices, so the card still reads as the deuce it is.
    const auto& sheet = res::kWildOverlay;
    QImage img = newSprite(sheet.width(), sheet.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(52, 72);
    p.setPen(QPen(colour::kGoldDark, 1.5));
    p.setBrush(colour::kGold);
    p.drawPath(starburst(c, 33, 26, 16));
    QRadialGradient red(c - QPointF(5, 6), 28);
    red.setColorAt(0, QColor(240, 60, 60));
    red.setColorAt(1, QColor(150, 0, 16));
    p.setPen(QPen(colour::kGoldDark, 1.2));
    p.setBrush(red);
    p.drawEllipse(c, 24, 24);

    QPainterPath word;
    word.addText(0, 0, pixelFont("DejaVu Sans", 40, QFont::Black), "WILD");
    const QRectF ink = word.boundingRect();
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(-12);
    t.scale(40.0 / ink.width(), 15.0 / ink.height());
    t.translate(-ink.center().x(), -ink.center().y());
    const QPainterPath placed = t.map(word);
    p.setPen(QPen(QColor(60, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(placed);
    p.fillPath(placed, QColor(255, 236, 110));
    p.end();
    return toColourKey(img);
}

QImage drawRibbon()
{
    // A gold-edged red sash across the card's top right corner, kept inside
    // the card's rounded outline.
    const auto& sheet = res::kRibbon;
    QImage img = newSprite(sheet.width(), sheet.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(cardOutline(QRectF(0, 0, 104, 144), res::kCardCornerRadius).translated(0, 0));
    QPainterPath sash;
    sash.moveTo(50, 0);
    sash.lineTo(68, 0);
    sash.lineTo(104, 36);
    sash.lineTo(104, 54);
    sash.closeSubpath();
    p.setPen(QPen(colour::kGoldDark, 1.0));
    p.setBrush(colour::kGold);
    p.drawPath(sash);
    QPainterPath inner;
    inner.moveTo(55, 0);
    inner.lineTo(63, 0);
    inner.lineTo(104, 41);
    inner.lineTo(104, 49);
    inner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 16, 36));
    p.drawPath(inner);
    p.setPen(QPen(colour::kGoldDark, 0.8));
    p.setBrush(QColor(255, 236, 120));
    p.drawPath(starburst(QPointF(81, 22), 6, 2.6, 5));
    p.end();
    return toColourKey(img);
}

}  // namespace gen
