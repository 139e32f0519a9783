#include "display/meters.h"

#include "display/table_surface.h"

#include <algorithm>
#include <string>

namespace display {

MeterGeometry MeterGeometry::of(Meter meter)
{
    switch (meter) {
    case Meter::Bet: return {64, 60};
    case Meter::Win: return {96, 92};
    case Meter::Credits: return {128, 124};
    }
    return {64, 60};
}

namespace {

// The cell width and text size a figure of `chars` characters is drawn
// with: the meter's own where it fits, else the widest cells that fit
// between the margins, with the text size narrowed in proportion so that
// neighbouring glyphs do not run into each other.
struct MeterFigure {
    int pitch;
    int textSize;
};

MeterFigure meterFigure(const MeterGeometry& g, int chars, int textSize)
{
    if (chars <= g.cells())
        return {MeterGeometry::kPitch, textSize};
    const int pitch = std::max(1, (g.rightEdge - MeterGeometry::kLeftMargin) / chars);
    return {pitch, std::max(1, textSize * pitch / MeterGeometry::kPitch)};
}

}  // namespace

void drawMeter(TableSurface& s, Meter meter, long long value, const MeterStyle& style)
{
    const MeterGeometry g = MeterGeometry::of(meter);
    s.setForeColor(style.box);
    s.fillRoundRect(0, 0, g.width, MeterGeometry::kBoxHeight, 4, 4);
    const std::string text = std::to_string(value);
    const int n = static_cast<int>(text.size());
    const MeterFigure figure = meterFigure(g, n, style.size);
    s.setTextFont(style.font);
    s.setTextSize(figure.textSize);
    s.setForeColor(style.digits);
    for (int p = 1; p <= n; ++p)
        s.drawString(text.substr(static_cast<std::size_t>(p - 1), 1), g.rightEdge - figure.pitch * (n - p + 1),
                     MeterGeometry::kBaseline, 20);
}

}  // namespace display
