// The lit and unlit cells of the simulators' bar charts: one 6 x 3 LED each,
// with a dark line at its right and bottom so stacked cells stay apart.

#include "display/resource_layout.h"
#include "sheets.h"

namespace gen {

QImage drawBarCell(bool lit)
{
    const auto& sheet = lit ? display::resources::kBarCellOn : display::resources::kBarCellOff;
    QImage img(sheet.width(), sheet.height(), QImage::Format_RGB32);
    const QRgb top = lit ? qRgb(150, 255, 130) : qRgb(62, 66, 76);
    const QRgb body = lit ? qRgb(40, 210, 60) : qRgb(48, 52, 60);
    const QRgb gap = lit ? qRgb(10, 70, 20) : qRgb(22, 24, 28);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool edge = x == img.width() - 1 || y == img.height() - 1;
            img.setPixel(x, y, edge ? gap : (y == 0 ? top : body));
        }
    return img;
}

}  // namespace gen
