// The factory background of the table: a dark casino carpet of deep green
// velvet (the card backs are red) with a faint diamond lattice and small gold studs, lit from above
// the pay table and falling off toward the corners. Low in contrast on
// purpose: the pay table, the cards and the meters stand on it and must stay
// the brightest things on screen.

#include "default_back.h"

#include "paint_kit.h"

#include <QPainter>
#include <QRadialGradient>

#include <cstdint>

namespace gen {

namespace {

// A small fixed-seed generator: the picture is the same at every build.
class Grain {
public:
    int next(int spread)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
    }

private:
    std::uint64_t state_ = 0x9e3779b97f4a7c15ULL;
};

int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

QImage drawDefaultBack(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Velvet, brighter under the lights above the pay table.
    QRadialGradient light(QPointF(width * 0.5, height * 0.28), width * 0.75);
    light.setColorAt(0.0, QColor(20, 84, 56));
    light.setColorAt(0.55, QColor(10, 54, 35));
    light.setColorAt(1.0, QColor(3, 22, 13));
    p.fillRect(QRectF(0, 0, width, height), light);

    // The carpet's lattice: diagonal lines both ways, x - y and x + y on
    // multiples of the step, so that they cross on a grid of half steps.
    const int step = 48;
    p.setPen(QPen(QColor(255, 190, 120, 18), 1.2));
    for (int x = -(height / step + 2) * step; x <= width + height + step; x += step) {
        p.drawLine(QPointF(x, 0), QPointF(x + height, height));
        p.drawLine(QPointF(x, 0), QPointF(x - height, height));
    }
    // A small gold stud on every other crossing.
    p.setPen(Qt::NoPen);
    for (int y = 0; y <= height; y += step)
        for (int x = 0; x <= width; x += step) {
            if (((x + y) / step) % 2 != 0)
                continue;
            const QPointF centre(x, y);
            QRadialGradient stud(centre, 3.0);
            stud.setColorAt(0, QColor(colour::kGold.red(), colour::kGold.green(), colour::kGold.blue(), 80));
            stud.setColorAt(1, QColor(colour::kGoldDark.red(), colour::kGoldDark.green(), colour::kGoldDark.blue(), 0));
            p.setBrush(stud);
            p.drawEllipse(centre, 3.0, 3.0);
        }
    p.end();

    // The pile of the velvet: a fine grain of light and dark, one pixel at a
    // time, so the large flat areas do not band.
    Grain grain;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int d = grain.next(3);
            const QRgb c = line[x];
            line[x] = qRgb(clampByte(qRed(c) + d / 2), clampByte(qGreen(c) + d), clampByte(qBlue(c) + d / 2));
        }
    }
    return img.convertToFormat(QImage::Format_RGB888);
}

}  // namespace gen
