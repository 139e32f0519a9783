#include "display/meters.h"

#include "display/table_surface.h"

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

void drawMeter(TableSurface& s, Meter meter, long long value, const MeterStyle& style)
{
    const MeterGeometry g = MeterGeometry::of(meter);
    s.setForeColor(style.box);
    s.fillRoundRect(0, 0, g.width, MeterGeometry::kBoxHeight, 4, 4);
    s.setTextFont(style.font);
    s.setTextSize(style.size);
    s.setForeColor(style.digits);
    const std::string text = std::to_string(value);
    const int n = static_cast<int>(text.size());
    for (int p = 1; p <= n; ++p)
        s.drawString(text.substr(static_cast<std::size_t>(p - 1), 1), g.rightEdge - MeterGeometry::kPitch * (n - p + 1),
                     MeterGeometry::kBaseline, 20);
}

}  // namespace display
