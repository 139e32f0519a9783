// The card back and the six frames of a card turning over.

#include "card_faces.h"
#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <cmath>

namespace gen {

namespace res = display::resources;

namespace {

const QColor kBackRed{158, 16, 34};
const QColor kBackRedDark{96, 6, 20};
const QColor kBackRedLight{196, 44, 60};

QImage paintBackSprite()
{
    QImage img = newSprite(104, 144);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintCardBody(p, QRectF(0, 0, 104, 144));

    // The printed field: deep red with a fine gold-on-red lattice.
    const QRectF field(6, 6, 92, 132);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 4, 4);
    QRadialGradient red(field.center(), 80);
    red.setColorAt(0, kBackRedLight);
    red.setColorAt(1, kBackRed);
    p.fillPath(fieldPath, red);
    p.save();
    p.setClipPath(fieldPath);
    p.setPen(QPen(QColor(226, 150, 120, 150), 1.0));
    for (double d = -150; d < 250; d += 9) {
        p.drawLine(QPointF(d, 0), QPointF(d + 150, 150));
        p.drawLine(QPointF(d + 150, 0), QPointF(d, 150));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 214, 120, 190));
    for (double y = 6; y < 140; y += 9)
        for (double x = 6 + (static_cast<int>((y - 6) / 9) % 2) * 4.5; x < 100; x += 9)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    p.restore();

    // Double gold frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kGold, 1.6));
    p.drawRoundedRect(field.adjusted(3, 3, -3, -3), 3, 3);
    p.setPen(QPen(colour::kGoldDark, 0.8));
    p.drawRoundedRect(field.adjusted(5.5, 5.5, -5.5, -5.5), 2, 2);

    // Medallion with the monogram, and a small star at each end.
    const QPointF c = field.center();
    QRadialGradient gold(c - QPointF(6, 8), 30);
    gold.setColorAt(0, QColor(255, 230, 140));
    gold.setColorAt(1, colour::kGoldDark);
    p.setPen(QPen(kBackRedDark, 1.2));
    p.setBrush(gold);
    p.drawEllipse(c, 27, 33);
    p.setBrush(kBackRedDark);
    p.setPen(QPen(colour::kGold, 1.0));
    p.drawEllipse(c, 22, 28);
    QPainterPath k;
    k.addText(0, 0, pixelFont("Linux Libertine O", 44, QFont::Bold), "K");
    const QRectF ink = k.boundingRect();
    QTransform t;
    t.translate(c.x() - ink.width() / 2 - ink.x(), c.y() - ink.height() / 2 - ink.y());
    p.fillPath(t.map(k), gold);
    for (double dy : {-50.0, 50.0}) {
        QPainterPath diamond;
        diamond.moveTo(c.x(), c.y() + dy - 6);
        diamond.lineTo(c.x() + 5, c.y() + dy);
        diamond.lineTo(c.x(), c.y() + dy + 6);
        diamond.lineTo(c.x() - 5, c.y() + dy);
        diamond.closeSubpath();
        p.setPen(QPen(kBackRedDark, 0.8));
        p.setBrush(colour::kGold);
        p.drawPath(diamond);
    }
    return img;
}

QImage paintBlankFace()
{
    QImage img = newSprite(104, 144);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintCardBody(p, QRectF(0, 0, 104, 144));
    return img;
}

// The card turned by an angle about its upright middle, seen in perspective
// from in front: the near edge grows taller, so it reaches into the strips
// above and below the card's place.
QImage paintTurnedCard(const QImage& back, const QImage& face, double degrees)
{
    constexpr double kDistance = 300;  // eye to card, in pixels
    constexpr double kCx = 52, kCy = 90, kHalfW = 52, kHalfH = 72;
    const double a = degrees * M_PI / 180;
    auto project = [&](double u, double v) {
        const double x = u * std::cos(a);
        const double z = u * std::sin(a);
        const double f = kDistance / (kDistance + z);
        return QPointF(kCx + x * f, kCy + v * f);
    };
    const bool showingBack = degrees < 90;
    const QImage& side = showingBack ? back : face;
    QPolygonF dst;
    dst << project(-kHalfW, -kHalfH) << project(kHalfW, -kHalfH) << project(kHalfW, kHalfH) << project(-kHalfW, kHalfH);
    QPolygonF src;
    if (showingBack)
        src << QPointF(0, 0) << QPointF(104, 0) << QPointF(104, 144) << QPointF(0, 144);
    else  // seen from the other side, the face is mirrored left to right
        src << QPointF(104, 0) << QPointF(0, 0) << QPointF(0, 144) << QPointF(104, 144);

    QImage frame = newSprite(res::kTurnFrames.cellWidth, res::kTurnFrames.cellHeight);
    QTransform t;
    if (!QTransform::quadToQuad(src, dst, t))
        return frame;
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(t);
    p.drawImage(0, 0, side);
    p.resetTransform();
    // Light falls from the front: the more the card turns away, the darker.
    const double shade = std::abs(std::sin(a));
    QPainterPath quad;
    quad.addPolygon(dst);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillPath(quad, QColor(0, 0, 0, static_cast<int>(60 * shade)));
    return frame;
}

}  // namespace

QImage drawCardBack() { return toColourKey(paintBackSprite()); }

QImage drawTurnFrames()
{
    // Frames are shown 5 down to 0 before the face is drawn: from nearly the
    // back, past edge-on, to nearly the (still blank) face.
    static constexpr std::array<double, 6> kAngles{152, 118, 94, 68, 44, 20};
    const QImage back = paintBackSprite();
    const QImage face = paintBlankFace();
    const auto& sheet = res::kTurnFrames;
    QImage out(sheet.width(), sheet.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int k = 0; k < sheet.columns; ++k)
        placeCell(p, sheet, {k, 0}, toColourKey(paintTurnedCard(back, face, kAngles[k])));
    return out;
}

}  // namespace gen
