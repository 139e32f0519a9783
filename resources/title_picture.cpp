// The About window's picture: a fanned royal flush beside the program's
// name on a dark felt panel.

#include "card_faces.h"
#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainter>
#include <QPainterPath>

namespace gen {

namespace res = display::resources;

QImage drawTitle()
{
    const int w = res::kTitle.width(), h = res::kTitle.height();
    // Painted in ARGB32 and converted to RGB32 on return, which drops the alpha channel.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    QRadialGradient felt(QPointF(w * 0.35, h * 0.4), w * 0.7);
    felt.setColorAt(0, QColor(24, 66, 150));
    felt.setColorAt(1, QColor(6, 16, 52));
    p.fillRect(QRectF(0, 0, w, h), felt);
    p.setPen(QPen(colour::kGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 6, 6);
    p.setPen(QPen(colour::kGoldDark, 1));
    p.drawRoundedRect(QRectF(6.5, 6.5, w - 13, h - 13), 4, 4);

    // Ten to ace of hearts, fanned from a point below the panel and kept
    // inside the frame.
    const int codes[] = {49, 50, 51, 52, 40};
    const QPointF pivot(66, 160);
    p.save();
    // The clip keeps the rotated card corners inside the inner gold frame.
    p.setClipRect(QRectF(8, 8, w - 16, h - 16));
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        // The five cards turn through -24, -12, 0, 12 and 24 degrees about a pivot below them.
        // Each card is centred on x = 66, so the fan is symmetric.
        p.rotate(-24 + i * 12);
        p.translate(-pivot);
        p.drawImage(QRectF(66 - 24, 14, 48, 66), paintNaturalCard(codes[i]));
        p.restore();
    }
    p.restore();

    QPainterPath name;
    name.addText(0, 0, pixelFont("DejaVu Serif", 44, QFont::Black), "KELVANE");
    const QRectF ink = name.boundingRect();
    QTransform t;
    const QRectF target(128, 22, 172, 40);
    t.translate(target.x(), target.y());
    // Width and height are scaled independently, so the word's ink fills the 172 × 40 target
    // exactly. The last translate, applied to points first, moves the ink's top-left corner to the
    // origin.
    t.scale(target.width() / ink.width(), target.height() / ink.height());
    t.translate(-ink.x(), -ink.y());
    const QPainterPath placed = t.map(name);
    // The dark 4-pixel stroke is drawn before the fill, so only its outer half shows as an outline
    // around the gold letters.
    p.setPen(QPen(QColor(40, 20, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(placed);
    QLinearGradient gold(0, target.top(), 0, target.bottom());
    gold.setColorAt(0, QColor(255, 246, 190));
    gold.setColorAt(0.5, colour::kGold);
    gold.setColorAt(1, colour::kGoldDark);
    p.fillPath(placed, gold);

    p.setFont(pixelFont("DejaVu Sans", 12, QFont::Bold));
    p.setPen(QColor(220, 230, 255));
    p.drawText(QRectF(128, 68, 172, 16), Qt::AlignCenter, QString::fromUtf8("VIDEO POKER \xE2\x80\xA2 TUTOR"));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace gen
