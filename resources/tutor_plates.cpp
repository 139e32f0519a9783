// The plates of the tutor box: a quiet neutral plate and one per decision
// grade, coloured from alarm red down to calm blue. Opaque, square-cornered,
// since they are drawn over the box's own fill.

#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace gen {

namespace res = display::resources;

namespace {

struct Plate {
    const char* text;
    QColor face;
    QColor ink;
    const char* badge;  // the sign in the round badge at the left
};

const std::array<Plate, 6>& plates()
{
    static const std::array<Plate, 6> table{{
        {"TUTOR", QColor(44, 44, 54), QColor(120, 120, 138), ""},
        {"SERIOUS ERROR", QColor(200, 24, 30), QColor(255, 246, 236), "!"},
        {"MAJOR ERROR", QColor(226, 104, 10), QColor(255, 248, 236), "!"},
        {"MODERATE ERROR", QColor(230, 190, 30), QColor(40, 26, 0), "!"},
        {"MINOR ERROR", QColor(112, 170, 48), QColor(16, 36, 0), "?"},
        {"ALLOWABLE", QColor(30, 130, 190), QColor(236, 248, 255), "\xE2\x9C\x93"},
    }};
    return table;
}

}  // namespace

QImage drawTutorPlate(int grade)
{
    const Plate& plate = plates()[static_cast<size_t>(grade)];
    const auto& sheet = res::kTutorPlates[static_cast<size_t>(grade)];
    const int w = sheet.width(), h = sheet.height();
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, plate.face.lighter(125));
    fill.setColorAt(0.5, plate.face);
    fill.setColorAt(1, plate.face.darker(135));
    p.fillRect(QRectF(0, 0, w, h), fill);
    // Bevel: light top and left edge, dark bottom and right.
    p.setPen(QPen(plate.face.lighter(160), 1));
    p.drawLine(QPointF(0.5, 0.5), QPointF(w - 0.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, h - 0.5));
    p.setPen(QPen(plate.face.darker(200), 1));
    p.drawLine(QPointF(0.5, h - 0.5), QPointF(w - 0.5, h - 0.5));
    p.drawLine(QPointF(w - 0.5, 0.5), QPointF(w - 0.5, h - 0.5));

    double textLeft = 6;
    if (plate.badge[0] != '\0') {
        const QPointF c(15, h / 2.0);
        p.setPen(QPen(plate.face.darker(180), 1.2));
        p.setBrush(plate.ink);
        p.drawEllipse(c, 9, 9);
        p.setFont(pixelFont("DejaVu Sans", 14, QFont::Black));
        p.setPen(plate.face.darker(130));
        p.drawText(QRectF(c.x() - 9, c.y() - 9, 18, 18), Qt::AlignCenter, QString::fromUtf8(plate.badge));
        textLeft = 28;
    }
    // The words, squeezed sideways if they would not fit.
    QPainterPath words;
    words.addText(0, 0, pixelFont("DejaVu Sans Condensed", 14, QFont::Bold), plate.text);
    const QRectF ink = words.boundingRect();
    const double room = w - textLeft - 6;
    const double sx = std::min(1.0, room / ink.width());
    const double left = plate.badge[0] ? textLeft : (w - ink.width() * sx) / 2;
    QTransform t;
    t.translate(left, (h - ink.height()) / 2);
    t.scale(sx, 1.0);
    t.translate(-ink.x(), -ink.y());
    const QPainterPath placed = t.map(words);
    p.fillPath(placed.translated(1, 1), plate.face.darker(220));
    p.fillPath(placed, plate.ink);
    return img;
}

}  // namespace gen
