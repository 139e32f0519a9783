// The message strips: a marquee of bulbs round a dark panel with one bright
// word or two, like the message window of an arcade cabinet.

#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace gen {

namespace res = display::resources;

namespace {

// One row of the messages sheet. The subline may be an empty string but never null, because
// paintStrip reads its first character; an empty subline gives a single, larger headline. The
// headline is shaded from top at its upper edge to bottom at its foot.
struct Strip {
    const char* headline;
    const char* subline;  // may be empty
    QColor top;           // the headline's colour, shading to
    QColor bottom;
};

// The strip palette: each strip pairs a light colour for the top of its headline with a deeper one
// for the foot and glow.
const QColor kYellow{255, 244, 120};
const QColor kOrange{255, 140, 0};
const QColor kRed{255, 70, 50};
const QColor kDeepRed{190, 0, 20};
const QColor kGreen{170, 255, 120};
const QColor kDeepGreen{20, 170, 40};
const QColor kCyan{160, 250, 255};
const QColor kBlue{40, 140, 255};
const QColor kPink{255, 170, 240};
const QColor kPurple{200, 60, 230};

// By strip index; the meaning of each is in the layout header.
const std::array<Strip, 13>& strips()
{
    // Row k of the messages sheet shows entry k, so the order must match the strip indices in the
    // layout header, and the sheet may have at most 13 rows.
    static const std::array<Strip, 13> table{{
        {"GAME OVER", "BET ONE OR BET MAX", kRed, kDeepRed},
        {"GOOD LUCK!", "", kYellow, kOrange},
        {"HOLD & DRAW", "CLICK THE CARDS TO HOLD", kCyan, kBlue},
        {"WINNER!", "COLLECT  \xE2\x80\xA2  RIDE  \xE2\x80\xA2  DOUBLE", kGreen, kDeepGreen},
        {"DOUBLE UP", "PICK A CARD TO BEAT THE DEALER", kPink, kPurple},
        {"PLEASE WAIT", "", kCyan, kBlue},
        {"WILD CARD!", "", kYellow, kRed},
        {"THANK YOU", "PLEASE PLAY AGAIN", kYellow, kOrange},
        {"PUSH", "A TIE  \xE2\x80\xA2  THE WIN STAYS", kCyan, kBlue},
        {"BIG WIN!", "", kYellow, kOrange},
        {"JACKPOT!", "OVER THE LIMIT  \xE2\x80\xA2  PAID IN FULL", kYellow, kRed},
        {"BONUS DRAW!", "ONE MORE DRAW ON THE HOUSE", kGreen, kDeepGreen},
        {"LUCKY CARD!", "SOMETHING WILD IS COMING", kPink, kRed},
    }};
    return table;
}

// Builds the text as a path at the origin and measures its ink box. The transform reads bottom-up:
// it moves the ink centre to the origin, squeezes horizontally only, then moves to centre. For
// example, ink 300 wide with maxWidth 270 gives sx 0.9, and the height is left alone.
QPainterPath centredText(const QString& text, const QFont& font, const QPointF& centre, double maxWidth)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double sx = ink.width() > maxWidth ? maxWidth / ink.width() : 1.0;
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(sx, 1.0);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

// The panel is darkest in the middle and lighter at its top and bottom edges. An 8-pixel chrome
// rail is laid along each edge and carries a row of bulbs.
void paintMarquee(QPainter& p, int w, int h)
{
    QLinearGradient panel(0, 0, 0, h);
    panel.setColorAt(0, QColor(20, 24, 70));
    panel.setColorAt(0.5, QColor(4, 4, 18));
    panel.setColorAt(1, QColor(20, 24, 70));
    p.fillRect(QRectF(0, 0, w, h), panel);
    // Chrome rails with bulbs, lit in a chase of warm and white.
    for (double y : {0.0, h - 8.0}) {
        QLinearGradient rail(0, y, 0, y + 8);
        rail.setColorAt(0, QColor(90, 90, 110));
        rail.setColorAt(0.5, QColor(200, 200, 215));
        rail.setColorAt(1, QColor(70, 70, 90));
        p.fillRect(QRectF(0, y, w, 8), rail);
        // There are 29 bulbs 11 px apart, with centres from 5.5 to 313.5. With their 5 px radius
        // they cover x 0.5 to 318.5 whatever w is. Odd positions are amber and even ones near
        // white, which gives the chase pattern.
        for (int i = 0; i < 29; ++i) {
            const QPointF c(5.5 + i * 11, y + 4);
            const QColor bulb = i % 2 ? QColor(255, 200, 60) : QColor(255, 250, 220);
            QRadialGradient glow(c, 5);
            glow.setColorAt(0, bulb);
            // Full bulb colour out to 55% of the radius, then fading to transparent at the rim.
            glow.setColorAt(0.55, bulb);
            glow.setColorAt(1, QColor(bulb.red(), bulb.green(), bulb.blue(), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(c, 5, 5);
        }
    }
}

// The glow is three passes, widest first, with pen widths 11.5, 9 and 6.5 at alpha 50, so the
// overlaps make it densest next to the letters. The fill covers the inner half of the 4-pixel dark
// outline, which leaves about 2 px of it showing outside the letters.
void paintHeadline(QPainter& p, const QPainterPath& text, const Strip& s, double top, double bottom)
{
    // A soft glow, a dark outline, then the shaded letters with a shine.
    for (int i = 3; i >= 1; --i) {
        QColor glow = s.bottom;
        glow.setAlpha(50);
        p.setPen(QPen(glow, 2.5 * i + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
    p.setPen(QPen(QColor(10, 6, 20), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, s.top.lighter(130));
    fill.setColorAt(0.45, s.top);
    fill.setColorAt(1, s.bottom);
    p.fillPath(text, fill);
}

QImage paintStrip(const Strip& s)
{
    const auto& sheet = res::kMessages;
    const int w = sheet.cellWidth, h = sheet.cellHeight;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintMarquee(p, w, h);

    // Picks the layout: a 27 px headline centred at y 24 with a 10 px subline at y 45, or a lone
    // 34 px headline at y 30. The width limits w - 30 and w - 40 keep 15 and 20 px clear on each
    // side.
    const bool twoLines = s.subline[0] != '\0';
    const QFont head = pixelFont("DejaVu Sans", twoLines ? 27 : 34, QFont::Black, true);
    const double headY = twoLines ? 24 : 30;
    const QPainterPath text = centredText(s.headline, head, QPointF(w / 2.0, headY), w - 30);
    const QRectF ink = text.boundingRect();
    paintHeadline(p, text, s, ink.top(), ink.bottom());
    if (twoLines) {
        const QPainterPath sub = centredText(QString::fromUtf8(s.subline), pixelFont("DejaVu Sans", 10, QFont::Bold),
                                             QPointF(w / 2.0, 45), w - 40);
        p.fillPath(sub, QColor(236, 236, 250));
    }
    return img;
}

}  // namespace

// One column, with strip k in cell (0, k). The marquee fills every cell completely, so the strips
// are placed without a colour key and the sheet is fully opaque.
QImage drawMessageStrips()
{
    const auto& sheet = res::kMessages;
    QImage out(sheet.width(), sheet.height(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    for (int k = 0; k < sheet.rows; ++k)
        placeCell(p, sheet, {0, k}, paintStrip(strips()[static_cast<size_t>(k)]));
    return out;
}

}  // namespace gen
