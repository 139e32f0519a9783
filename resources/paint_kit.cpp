/*
 * Painting helpers shared by the picture generator: blank ARGB canvases, conversion of an
 * anti-aliased sprite into an opaque image keyed on pure white, suit outlines defined in a unit
 * box and scaled into any box, fonts, card outlines, placing a cell on its sheet, and PNG output.
 * A picture is usually drawn on newSprite, flattened by toColourKey, placed on a sheet by
 * placeCell and written by savePicture. None of these functions keeps state between calls.
 */
#include "paint_kit.h"

#include <QDir>
#include <QFontDatabase>
#include <QImageWriter>
#include <QTransform>

#include <cstdio>

namespace gen {

QImage newSprite(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Alpha is the only test: 127 becomes white and is left out, 128 becomes opaque. ARGB32 stores
// straight colour, so a kept edge pixel takes its full colour instead of a blend with the
// background.
QImage toColourKey(const QImage& sprite)
{
    const QImage argb = sprite.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = in[x];
            if (qAlpha(p) < 128) {
                row[x] = qRgb(255, 255, 255);
                continue;
            }
            // Flatten what is left of the edge's coverage onto the pixel's own
            // colour: the edge gets crisp, no light halo on a dark table.
            QRgb c = qRgb(qRed(p), qGreen(p), qBlue(p));
            // Pure white would be read as the transparent key, so a visible white pixel is nudged
            // to 254.
            if (c == qRgb(255, 255, 255))
                c = qRgb(254, 254, 254);
            row[x] = c;
        }
    }
    return out;
}

QImage toOpaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// Only diamonds and hearts are red; every other value, including one outside 1 to 4, is black.
QColor suitColour(int suit) { return (suit == kDiamonds || suit == kHearts) ? colour::kRed : colour::kBlack; }

namespace {

// Suit shapes in a unit box, y down.
QPainterPath unitHeart()
{
    // The unit shapes fill the box from 0 to 1 with y pointing down. The heart's tip is at (0.5,
    // 1.0) and its notch at (0.5, 0.17).
    QPainterPath p;
    p.moveTo(0.5, 1.0);
    p.cubicTo(0.42, 0.86, 0.0, 0.62, 0.0, 0.30);
    p.cubicTo(0.0, 0.11, 0.13, 0.0, 0.28, 0.0);
    p.cubicTo(0.40, 0.0, 0.47, 0.07, 0.5, 0.17);
    p.cubicTo(0.53, 0.07, 0.60, 0.0, 0.72, 0.0);
    p.cubicTo(0.87, 0.0, 1.0, 0.11, 1.0, 0.30);
    p.cubicTo(1.0, 0.62, 0.58, 0.86, 0.5, 1.0);
    p.closeSubpath();
    return p;
}

QPainterPath unitDiamond()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.66, 0.28, 0.92, 0.5);
    p.quadTo(0.66, 0.72, 0.5, 1.0);
    p.quadTo(0.34, 0.72, 0.08, 0.5);
    p.quadTo(0.34, 0.28, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath unitStem()
{
    QPainterPath p;
    p.moveTo(0.47, 0.62);
    p.cubicTo(0.46, 0.84, 0.38, 0.94, 0.24, 1.0);
    p.lineTo(0.76, 1.0);
    p.cubicTo(0.62, 0.94, 0.54, 0.84, 0.53, 0.62);
    p.closeSubpath();
    return p;
}

QPainterPath unitSpade()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.42, 0.14, 0.0, 0.36, 0.0, 0.60);
    p.cubicTo(0.0, 0.76, 0.12, 0.85, 0.26, 0.85);
    p.cubicTo(0.37, 0.85, 0.45, 0.79, 0.5, 0.70);
    p.cubicTo(0.55, 0.79, 0.63, 0.85, 0.74, 0.85);
    p.cubicTo(0.88, 0.85, 1.0, 0.76, 1.0, 0.60);
    p.cubicTo(1.0, 0.36, 0.58, 0.14, 0.5, 0.0);
    p.closeSubpath();
    // The spade body ends at y 0.85 and the stem starts at 0.62, so the two overlap and unite into
    // a single outline.
    return p.united(unitStem());
}

QPainterPath unitClub()
{
    QPainterPath p;
    // Three lobes of radius 0.235 leave a gap at the centre, which the smaller middle circle
    // fills. Winding fill and simplified() merge every overlap into one outline without holes.
    const double r = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    p.addEllipse(QPointF(0.25, 0.58), r, r);
    p.addEllipse(QPointF(0.75, 0.58), r, r);
    QPainterPath middle;
    middle.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
    p = p.united(middle).united(unitStem());
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

}  // namespace

// Any suit value other than 1, 2 or 3 draws a heart. Scaling maps the unit box onto the box, so
// the shape stretches to the box's proportions. For example, the box (18, 3, 11.5, 12) sends the
// heart's tip to (23.75, 15).
QPainterPath suitPath(int suit, const QRectF& box)
{
    QPainterPath unit;
    switch (suit) {
    case kSpades: unit = unitSpade(); break;
    case kDiamonds: unit = unitDiamond(); break;
    case kClubs: unit = unitClub(); break;
    default: unit = unitHeart(); break;
    }
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(box.width(), box.height());
    return t.map(unit);
}

QFont pixelFont(const QString& family, int pixelSize, int weight, bool italic)
{
    // A missing family only prints a warning, and drawing continues with whatever font Qt
    // substitutes.
    if (!QFontDatabase::families().contains(family))
        std::fprintf(stderr, "resource generator: font \"%s\" missing, using a substitute\n",
                     family.toUtf8().constData());
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(italic);
    // Callers turn text into paths and rescale them, so unhinted, anti-aliased outlines keep their
    // shapes true under any scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPainterPath cardOutline(const QRectF& box, double radius)
{
    QPainterPath p;
    p.addRoundedRect(box, radius, radius);
    return p;
}

void placeCell(QPainter& painter, const display::resources::Sheet& sheet, display::resources::Cell cell,
               const QImage& picture)
{
    const display::resources::PixelRect r = display::resources::cellRect(sheet, cell);
    // The picture is drawn unscaled at the cell's top left, so it should already be the cell's
    // size.
    painter.drawImage(r.x, r.y, picture);
}

bool savePicture(const QImage& image, const QString& folder, std::string_view file)
{
    // The file name is converted with its explicit length, since a string_view need not end in a
    // null.
    const QString path = QDir(folder).filePath(QString::fromUtf8(file.data(), static_cast<int>(file.size())));
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "resource generator: cannot write %s: %s\n", path.toUtf8().constData(),
                     writer.errorString().toUtf8().constData());
        return false;
    }
    return true;
}

}  // namespace gen
