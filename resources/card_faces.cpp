/*
 * Draws the card faces, each on a 104 x 144 sprite, and packs them into the face sheet.
 * drawCardFaceSheet walks codes 1 to 56. Codes up to 52 go to paintNaturalCard, which splits the
 * code into rank and suit, paints an ace, a pip layout or a court figure, then the corner index.
 * Codes 53 to 56 become rows 0 to 3 for paintWildCard, which paints a starburst or a jester. Every
 * face starts from paintCardBody, and every face is keyed with toColourKey before placeCell puts
 * it at the cell cardCell gives for its code.
 */
#include "card_faces.h"

#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <vector>

namespace gen {

namespace res = display::resources;

namespace {

// Card size in sprite pixels; its half, (52, 72), is the point turnAroundCentre turns about.
constexpr double kW = 104;
constexpr double kH = 144;

// Corner index: the rank above a suit pip, top left, and the same turned
// round at the bottom right.
constexpr QRectF kRankBox{3, 5, 18, 24};
// Sits just below the rank box, which ends at y 29, leaving a 4 px gap.
constexpr QRectF kIndexPipBox{4, 33, 16, 16};

// Centres of the pip columns and rows of the number cards.
constexpr double kLeft = 34, kMid = 52, kRight = 70;
// kTop and kBottom lie 45 px either side of kCentre, so a turned pip mirrors an upright one
// exactly.
constexpr double kTop = 27, kBottom = 117, kCentre = 72;
// The 90 px span is split in thirds: 27 + 30 and 27 + 60, for the nine and the ten.
constexpr double kRow2 = kTop + (kBottom - kTop) / 3;      // 57
constexpr double kRow3 = kTop + 2 * (kBottom - kTop) / 3;  // 87
constexpr double kPipH = 20;
constexpr double kPipW = 18;

// Centre of one pip, in card pixels.
struct Pip {
    double x;
    double y;
};

// Classic layouts of the number cards; pips below the middle are turned.
const std::vector<Pip>& pipLayout(int rank)
{
    // Indexed by rank. Slots 0 and 1 stay empty because aces are painted by paintAce, and each of
    // slots 2 to 10 holds exactly as many pips as its rank. rank must be 0 to 10.
    static const std::array<std::vector<Pip>, 11> layouts{{
        {},
        {},
        {{kMid, kTop}, {kMid, kBottom}},
        {{kMid, kTop}, {kMid, kCentre}, {kMid, kBottom}},
        {{kLeft, kTop}, {kRight, kTop}, {kLeft, kBottom}, {kRight, kBottom}},
        {{kLeft, kTop}, {kRight, kTop}, {kMid, kCentre}, {kLeft, kBottom}, {kRight, kBottom}},
        {{kLeft, kTop}, {kRight, kTop}, {kLeft, kCentre}, {kRight, kCentre}, {kLeft, kBottom}, {kRight, kBottom}},
        {{kLeft, kTop},
         {kRight, kTop},
         {kMid, (kTop + kCentre) / 2},
         {kLeft, kCentre},
         {kRight, kCentre},
         {kLeft, kBottom},
         {kRight, kBottom}},
        {{kLeft, kTop},
         {kRight, kTop},
         {kMid, (kTop + kCentre) / 2},
         {kLeft, kCentre},
         {kRight, kCentre},
         {kMid, (kCentre + kBottom) / 2},
         {kLeft, kBottom},
         {kRight, kBottom}},
        {{kLeft, kTop},
         {kRight, kTop},
         {kLeft, kRow2},
         {kRight, kRow2},
         {kMid, kCentre},
         {kLeft, kRow3},
         {kRight, kRow3},
         {kLeft, kBottom},
         {kRight, kBottom}},
        {{kLeft, kTop},
         {kRight, kTop},
         {kMid, (kTop + kRow2) / 2},
         {kLeft, kRow2},
         {kRight, kRow2},
         {kLeft, kRow3},
         {kRight, kRow3},
         {kMid, (kRow3 + kBottom) / 2},
         {kLeft, kBottom},
         {kRight, kBottom}},
    }};
    return layouts[static_cast<size_t>(rank)];
}

const char* rankText(int rank)
{
    // The empty first entry lets texts[rank] map ranks 1 to 13 straight to A to K.
    static const char* texts[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return texts[rank];
}

// A text as a path fitted into a box: its ink fills the box's height and is
// squeezed sideways only when it would be wider than the box.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box, bool centred = true)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The path is built at the baseline, so the ink box usually has a negative y; the last
    // translate below moves its top left to the origin.
    const QRectF ink = path.boundingRect();
    // Example: ink 20 x 30 into an 18 x 24 box gives sy = 0.8 and a width of 16, which fits, so sx
    // stays 0.8. Ink 44 x 30 would be 35.2 wide, so sx drops to 18 / 44, about 0.41.
    const double sy = box.height() / ink.height();
    double sx = sy;
    if (ink.width() * sx > box.width())
        sx = box.width() / ink.width();
    // QTransform applies the last call first: shift the ink to the origin, scale it, then place it
    // at the box's left and top.
    QTransform t;
    const double w = ink.width() * sx;
    const double left = centred ? box.x() + (box.width() - w) / 2 : box.x();
    t.translate(left, box.y());
    t.scale(sx, sy);
    t.translate(-ink.x(), -ink.y());
    return t.map(path);
}

// Maps (x, y) to (104 - x, 144 - y), so anything drawn at the top left lands upside down at the
// bottom right.
void turnAroundCentre(QPainter& p)
{
    p.translate(kW / 2, kH / 2);
    p.rotate(180);
    p.translate(-kW / 2, -kH / 2);
}

void paintIndex(QPainter& p, int rank, int suit)
{
    const QColor ink = suitColour(suit);
    const QFont font = pixelFont("DejaVu Sans", 40, QFont::Bold);
    const QFont tenFont = pixelFont("DejaVu Sans Condensed", 40, QFont::Bold);
    // Pass 0 draws the top left index; pass 1 draws the same thing through the turned painter.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn)
            turnAroundCentre(p);
        // The two-character 10 uses the condensed face so fittedText squeezes it less to fit the
        // 18 px width.
        p.fillPath(fittedText(rankText(rank), rank == 10 ? tenFont : font, kRankBox), ink);
        p.fillPath(suitPath(suit, kIndexPipBox), ink);
        p.restore();
    }
}

// The pip is drawn centred on the origin after the translate, so the rotation turns it about its
// own centre.
void paintPip(QPainter& p, int suit, double cx, double cy, double w, double h, bool turned)
{
    p.save();
    p.translate(cx, cy);
    if (turned)
        p.rotate(180);
    p.fillPath(suitPath(suit, QRectF(-w / 2, -h / 2, w, h)), suitColour(suit));
    p.restore();
}

void paintAce(QPainter& p, int suit)
{
    if (suit == kSpades) {
        // The ace of spades gets its traditional large, ringed pip.
        const QRectF big(52 - 29, 72 - 31, 58, 62);
        // Three fills of the same shape, each smaller than the last: dark gold grown by 3, gold
        // grown by 1.5, black at full size. They leave two thin rings. A small gold spade goes on
        // top.
        QPainterPath outer = suitPath(suit, big.adjusted(-3, -3, 3, 3));
        p.fillPath(outer, colour::kGoldDark);
        p.fillPath(suitPath(suit, big.adjusted(-1.5, -1.5, 1.5, 1.5)), colour::kGold);
        p.fillPath(suitPath(suit, big), colour::kBlack);
        p.fillPath(suitPath(suit, QRectF(52 - 8, 60, 16, 17)), colour::kGold);
        return;
    }
    // The other aces get one large pip at the card's centre.
    paintPip(p, suit, 52, 72, 48, 52, false);
}

void paintNumberCard(QPainter& p, int rank, int suit)
{
    // The crowded nine and ten get slightly smaller pips, so none touch.
    const double scale = rank >= 9 ? 0.9 : 1.0;
    // A pip is turned only if it lies below the middle row; the 0.5 margin keeps pips at exactly y
    // 72 upright.
    for (const Pip& pip : pipLayout(rank))
        paintPip(p, suit, pip.x, pip.y, kPipW * scale, kPipH * scale, pip.y > kCentre + 0.5);
}

}  // namespace

void paintCardBody(QPainter& p, const QRectF& box)
{
    // The second outline is inset by 0.6, half the 1.2 pen, so the edge stroke stays inside the
    // box.
    const double r = res::kCardCornerRadius;
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, colour::kCardBody.lighter(101));
    body.setColorAt(1, colour::kCardBody.darker(103));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(cardOutline(box, r));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kCardEdge, 1.2));
    p.drawPath(cardOutline(box.adjusted(0.6, 0.6, -0.6, -0.6), r - 0.6));
}

QImage paintNaturalCard(int code)
{
    // Example: code 27 gives rank 26 % 13 + 1 = 1 and suit 26 / 13 + 1 = 3, an ace; code 13 gives
    // rank 13 and suit 1.
    const int rank = (code - 1) % 13 + 1;
    const int suit = (code - 1) / 13 + 1;
    QImage img = newSprite(static_cast<int>(kW), static_cast<int>(kH));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintCardBody(p, QRectF(0, 0, kW, kH));
    if (rank == 1)
        paintAce(p, suit);
    else if (rank <= 10)
        paintNumberCard(p, rank, suit);
    else
        paintCourtFigure(p, rank, suit, QRectF(24.5, 8.5, 55, 127));
    // Painted last so the index lies over the court figure's frame.
    paintIndex(p, rank, suit);
    return img;
}

namespace {

// The joker's corner index: the word spelt downwards.
void paintJokerIndex(QPainter& p, const QColor& ink)
{
    // Each letter is fitted into a 13 x 10 box, stepping 12.5 px down: tops at 6, 18.5, 31, 43.5
    // and 56.
    const QFont font = pixelFont("DejaVu Sans", 20, QFont::Black);
    const char* letters = "JOKER";
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn)
            turnAroundCentre(p);
        for (int i = 0; i < 5; ++i)
            p.fillPath(fittedText(QString(QChar(letters[i])), font, QRectF(4, 6 + 12.5 * i, 13, 10)), ink);
        p.restore();
    }
}

void paintStar(QPainter& p, QPointF c, double outer, double inner, const QBrush& fill, const QColor& edge)
{
    QPainterPath star;
    // Ten points, 36 degrees apart, starting straight up, alternating between the outer and inner
    // radius.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(edge, 1.2));
    p.setBrush(fill);
    p.drawPath(star);
}

void paintWildWord(QPainter& p, const QRectF& box, const QColor& fill)
{
    const QPainterPath word = fittedText("WILD", pixelFont("DejaVu Sans", 40, QFont::Black), box);
    // The 3 px outline is stroked first and the fill goes over it, so only the outer half of the
    // stroke shows.
    p.setPen(QPen(colour::kOutline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    p.fillPath(word, fill);
}

}  // namespace

QImage paintWildCard(int row)
{
    QImage img = newSprite(static_cast<int>(kW), static_cast<int>(kH));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintCardBody(p, QRectF(0, 0, kW, kH));
    if (row == res::kWildRowPlain) {
        // A bright starburst with the word across it.
        QRadialGradient glow(QPointF(52, 72), 46);
        glow.setColorAt(0, QColor(255, 236, 120));
        glow.setColorAt(1, QColor(236, 120, 24));
        paintStar(p, QPointF(52, 70), 46, 20, glow, colour::kGoldDark);
        paintWildWord(p, QRectF(14, 60, 76, 24), colour::kRed);
        for (int turn = 0; turn < 2; ++turn) {
            p.save();
            if (turn)
                turnAroundCentre(p);
            paintStar(p, QPointF(13, 14), 9, 4, colour::kGold, colour::kGoldDark);
            p.restore();
        }
        return img;
    }
    // Joker row gives costume 0, doubling joker row gives 1, any other row gives 2; the index ink
    // follows the same choice.
    const int costume = row == res::kWildRowJoker ? 0 : row == res::kWildRowDoublingJoker ? 1 : 2;
    const QColor ink = costume == 0 ? colour::kRed : costume == 1 ? QColor(120, 40, 150) : colour::kCourtBlue;
    paintJester(p, QRectF(20, 8, 64, 128), costume);
    paintJokerIndex(p, ink);
    if (row == res::kWildRowDoublingJoker) {
        // The doubling joker wears its "2X" seal on the chest.
        p.setPen(QPen(colour::kGoldDark, 1.5));
        p.setBrush(colour::kRed);
        // The seal sits low on the card at (52, 118), over the jester's body.
        p.drawEllipse(QPointF(52, 118), 12, 12);
        p.fillPath(fittedText("2X", pixelFont("DejaVu Sans", 30, QFont::Black), QRectF(43, 111, 18, 14)),
                   QColor(255, 230, 90));
    }
    return img;
}

QImage drawCardFaceSheet()
{
    const auto& sheet = res::kCardFaces;
    QImage out(sheet.width(), sheet.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int code = 1; code <= 56; ++code) {
        // Codes 53 to 56 become wild rows 0 to 3.
        const QImage face = code <= 52 ? paintNaturalCard(code) : paintWildCard(code - 53);
        placeCell(p, sheet, res::cardCell(code), toColourKey(face));
    }
    return out;
}

}  // namespace gen
