// The figures of the court cards and the joker's jester, drawn from simple
// paths in bold flat colours with dark outlines, like a printed deck: they
// must read at a glance from across the room, not reward a close look.

#include "card_faces.h"
#include "paint_kit.h"

#include <QPainterPath>

#include <cmath>

namespace gen {

namespace {

// Four colours shared by the court-figure painters; robeLeft and robeRight fill the two halves of
// the robe.
struct CourtPalette {
    QColor robeLeft;
    QColor robeRight;
    QColor trim;
    QColor hair;
};

const QColor kGreen{34, 128, 60};
const QColor kLinen{240, 232, 206};
const QColor kSteel{196, 204, 214};
const QColor kPurple{118, 38, 148};

// Rank sets the figure's colours; the black suits swap the robe's halves so
// that no two courts of one rank look alike.
CourtPalette courtPalette(int rank, int suit)
{
    CourtPalette c;
    // 13 is the king, 12 the queen, and any other rank takes the jack's colours.
    switch (rank) {
    case 13: c = {colour::kCourtRed, colour::kCourtBlue, colour::kGold, QColor(140, 100, 56)}; break;
    case 12: c = {colour::kCourtBlue, colour::kCourtRed, colour::kGold, QColor(150, 78, 30)}; break;
    default: c = {colour::kCourtRed, colour::kGold, colour::kCourtBlue, QColor(110, 62, 26)}; break;
    }
    // Spades and clubs swap the halves, so for example the red king of hearts and the black king
    // of spades mirror each other's robe.
    if (suit == kSpades || suit == kClubs)
        std::swap(c.robeLeft, c.robeRight);
    return c;
}

// Round caps and joins keep the dark outlines smooth at sharp corners.
QPen outlinePen(double width = 1.6)
{
    return QPen(colour::kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Outline and fill in a single drawPath; it leaves this pen and brush set on the painter, so later
// code sets its own before drawing.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double pen = 1.6)
{
    p.setPen(outlinePen(pen));
    p.setBrush(fill);
    p.drawPath(path);
}

// The first point starts the subpath and closeSubpath joins the last point back to it; an empty
// list gives an empty path.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// --- the court figure, in a half box of 100 x 115 units ------------------

void paintRobe(QPainter& p, int rank, const CourtPalette& c)
{
    // In half-box units. The robe starts at y 66; paintCourtHalf shifts it down a further 10.
    QPainterPath robe;
    robe.moveTo(4, 116);
    robe.lineTo(4, 88);
    robe.cubicTo(4, 76, 16, 68, 30, 66);
    robe.lineTo(70, 66);
    robe.cubicTo(84, 68, 96, 76, 96, 88);
    robe.lineTo(96, 116);
    robe.closeSubpath();

    p.save();
    // The same path is drawn twice, clipped first to x below 50 and then to the rest, so one
    // outline surrounds two fill colours.
    p.setClipRect(QRectF(0, 0, 50, 120));
    shape(p, robe, c.robeLeft);
    p.setClipRect(QRectF(50, 0, 50, 120));
    shape(p, robe, c.robeRight);
    p.restore();

    // Gold bands across the robe, then the patterned placket down its middle.
    p.save();
    // The bands and placket are clipped to the robe so their ends follow its curved shoulders.
    p.setClipPath(robe);
    p.setPen(outlinePen(1.0));
    p.setBrush(c.trim);
    p.drawRect(QRectF(0, 94, 100, 5));
    p.drawRect(QRectF(0, 106, 100, 4));
    p.drawRect(QRectF(42, 66, 16, 52));
    // Lozenges every 9 units from 72: 72, 81, 90, 99 and 108. The jack's are in his left robe
    // colour, the others' in court red.
    for (double y = 72; y < 116; y += 9)
        shape(p, polygon({{50, y - 3.5}, {54, y}, {50, y + 3.5}, {46, y}}), rank == 11 ? c.robeLeft : colour::kCourtRed,
              0.8);
    if (rank == 13) {
        // The king's ermine over his shoulders.
        QPainterPath ermine;
        ermine.moveTo(4, 90);
        ermine.cubicTo(6, 76, 18, 70, 30, 68);
        ermine.lineTo(70, 68);
        ermine.cubicTo(82, 70, 94, 76, 96, 90);
        ermine.lineTo(96, 82);
        ermine.cubicTo(90, 76, 80, 74, 70, 76);
        ermine.lineTo(30, 76);
        ermine.cubicTo(20, 74, 10, 76, 4, 82);
        ermine.closeSubpath();
        shape(p, ermine, kLinen, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::kOutline);
        // Eight ermine spots at x 12 to 82. Each rises 0.08 units per unit away from the middle,
        // so the spot at x 12 sits at y 80 - 38 * 0.08, about 77, following the curve of the fur.
        for (double x = 12; x < 92; x += 10)
            p.drawEllipse(QPointF(x, x < 50 ? 80 - (50 - x) * 0.08 : 80 - (x - 50) * 0.08), 1.2, 2.0);
    }
    p.restore();
}

void paintCollar(QPainter& p, int rank, const CourtPalette& c)
{
    if (rank == 11) {
        // The jack's pointed collar.
        QPainterPath collar;
        // Nine zigzag points 5.5 units apart from x 28 to 72, alternating between y 64 and y 74 to
        // form the points.
        collar.moveTo(28, 62);
        for (int i = 0; i <= 8; ++i) {
            const double x = 28 + i * 5.5;
            collar.lineTo(x, i % 2 ? 74 : 64);
        }
        collar.lineTo(72, 62);
        collar.closeSubpath();
        shape(p, collar, c.trim, 1.2);
        return;
    }
    // A pleated ruff: a band of linen scallops.
    shape(p, ellipse(50, 65, rank == 12 ? 24 : 21, 7.5), kLinen, 1.3);
    p.setPen(outlinePen(0.8));
    for (double x = 34; x <= 66; x += 5)
        p.drawLine(QPointF(x, 61), QPointF(x + (x - 50) * 0.15, 70));
}

void paintFace(QPainter& p, int rank, const CourtPalette& c)
{
    // Neck, then the hair behind the head.
    shape(p, QPainterPath(polygon({{45, 50}, {55, 50}, {55, 62}, {45, 62}})), colour::kSkin, 1.2);
    if (rank == 12) {
        // Long hair falling in waves to the shoulders.
        QPainterPath hair;
        hair.moveTo(38, 24);
        hair.cubicTo(28, 30, 31, 42, 28, 50);
        hair.cubicTo(25, 57, 30, 62, 35, 62);
        hair.lineTo(65, 62);
        hair.cubicTo(70, 62, 75, 57, 72, 50);
        hair.cubicTo(69, 42, 72, 30, 62, 24);
        hair.closeSubpath();
        shape(p, hair, c.hair, 1.3);
        p.setPen(QPen(c.hair.darker(150), 0.8));
        p.setBrush(Qt::NoBrush);
        for (double side : {-1.0, 1.0}) {
            QPainterPath wave;
            wave.moveTo(50 + side * 15, 34);
            wave.cubicTo(50 + side * 19, 42, 50 + side * 15, 50, 50 + side * 19, 58);
            p.drawPath(wave);
        }
    } else {
        shape(p, ellipse(50, 38, 16, 15), c.hair, 1.3);
    }

    // The head ellipse is smaller than the short hair, so the hair shows as a rim above and around
    // it.
    shape(p, ellipse(50, 40, 12, 14), colour::kSkin, 1.4);
    // Eyes, brows, nose and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kOutline);
    p.drawEllipse(QPointF(45.5, 39), 1.7, 1.5);
    p.drawEllipse(QPointF(54.5, 39), 1.7, 1.5);
    p.setPen(outlinePen(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(42.5, 35.5), QPointF(48, 35));
    p.drawLine(QPointF(52, 35), QPointF(57.5, 35.5));
    QPainterPath nose;
    nose.moveTo(50, 39);
    nose.lineTo(48.5, 45.5);
    nose.lineTo(51, 46);
    p.drawPath(nose);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 140));
    p.drawEllipse(QPointF(43.5, 45), 2.4, 1.6);
    p.drawEllipse(QPointF(56.5, 45), 2.4, 1.6);
    p.setBrush(colour::kCourtRed);
    p.drawEllipse(QPointF(50, 50), 3.2, 1.3);

    // Drawn after the mouth and cheeks, so the beard covers the lower face.
    if (rank == 13) {
        // Beard and moustache.
        QPainterPath beard;
        beard.moveTo(38, 42);
        beard.cubicTo(38, 52, 42, 58, 50, 64);
        beard.cubicTo(58, 58, 62, 52, 62, 42);
        beard.cubicTo(60, 50, 56, 53, 50, 53);
        beard.cubicTo(44, 53, 40, 50, 38, 42);
        beard.closeSubpath();
        shape(p, beard, c.hair, 1.1);
        QPainterPath moustache;
        moustache.moveTo(42, 49);
        moustache.cubicTo(46, 46, 49, 47, 50, 48);
        moustache.cubicTo(51, 47, 54, 46, 58, 49);
        moustache.cubicTo(54, 49, 51, 50, 50, 49.5);
        moustache.cubicTo(49, 50, 46, 49, 42, 49);
        shape(p, moustache, c.hair, 0.9);
    }
}

void paintHeadwear(QPainter& p, int rank, const CourtPalette& c)
{
    if (rank == 11) {
        // A flat cap with a plume.
        QPainterPath plume;
        // The plume goes first so the cap's crown and brim cover its base.
        plume.moveTo(58, 20);
        plume.cubicTo(70, 4, 84, 6, 90, 14);
        plume.cubicTo(82, 12, 72, 14, 62, 24);
        plume.closeSubpath();
        shape(p, plume, c.robeLeft, 1.1);
        shape(p, polygon({{37, 25}, {39, 14}, {61, 14}, {63, 25}}), c.trim, 1.3);
        shape(p, ellipse(50, 26, 18, 4), c.robeLeft, 1.3);
        return;
    }
    // Crown: a band with points, jewels on the band and pearls on the tips.
    const bool king = rank == 13;
    // King's crown has sharp points and the queen's has curved dips between hers; the pearl
    // positions below repeat each path's three peaks.
    QPainterPath crown;
    crown.moveTo(35, 28);
    if (king) {
        crown.lineTo(33, 8);
        crown.lineTo(41, 18);
        crown.lineTo(50, 4);
        crown.lineTo(59, 18);
        crown.lineTo(67, 8);
    } else {
        crown.lineTo(35, 12);
        crown.quadTo(42, 20, 43, 12);
        crown.lineTo(50, 6);
        crown.lineTo(57, 12);
        crown.quadTo(58, 20, 65, 12);
    }
    crown.lineTo(65, 28);
    crown.closeSubpath();
    shape(p, crown, colour::kGold, 1.3);
    shape(p, QPainterPath(polygon({{35, 22}, {65, 22}, {65, 28}, {35, 28}})), colour::kGoldDark, 1.1);
    p.setPen(outlinePen(0.7));
    p.setBrush(colour::kCourtRed);
    p.drawEllipse(QPointF(50, 25), 2.2, 2.2);
    p.setBrush(colour::kCourtBlue);
    p.drawEllipse(QPointF(41, 25), 1.8, 1.8);
    p.drawEllipse(QPointF(59, 25), 1.8, 1.8);
    p.setBrush(kLinen);
    if (king) {
        for (const QPointF& tip : {QPointF(33, 8), QPointF(50, 4), QPointF(67, 8)})
            p.drawEllipse(tip, 2.2, 2.2);
    } else {
        for (const QPointF& tip : {QPointF(35, 12), QPointF(50, 6), QPointF(65, 12)})
            p.drawEllipse(tip, 2.0, 2.0);
    }
    (void)c;
}

void paintEmblem(QPainter& p, int rank, const CourtPalette& c)
{
    // The king's sword stands at x 81 to 87, the queen's tulip and the jack's halberd stand at the
    // left. In each case a skin-coloured hand is drawn last, over the hilt or stem.
    if (rank == 13) {
        // A sword held up at his side.
        shape(p, polygon({{84, 6}, {87, 12}, {87, 84}, {81, 84}, {81, 12}}), kSteel, 1.1);
        shape(p, polygon({{74, 84}, {94, 84}, {94, 88}, {74, 88}}), colour::kGold, 1.1);
        shape(p, polygon({{82, 88}, {86, 88}, {86, 98}, {82, 98}}), colour::kGoldDark, 1.0);
        shape(p, ellipse(84, 92, 5, 4.5), colour::kSkin, 1.1);
    } else if (rank == 12) {
        // A tulip.
        p.setPen(QPen(kGreen.darker(130), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 64), QPointF(18, 96));
        shape(p, ellipse(12, 80, 5, 2.2), kGreen, 0.8);
        QPainterPath bloom;
        bloom.moveTo(10, 52);
        bloom.lineTo(14, 58);
        bloom.lineTo(18, 50);
        bloom.lineTo(22, 58);
        bloom.lineTo(26, 52);
        bloom.cubicTo(27, 62, 24, 68, 18, 68);
        bloom.cubicTo(12, 68, 9, 62, 10, 52);
        bloom.closeSubpath();
        shape(p, bloom, colour::kCourtRed, 1.1);
        shape(p, ellipse(19, 94, 5, 4.5), colour::kSkin, 1.1);
    } else {
        // A halberd.
        shape(p, polygon({{13, 10}, {17, 10}, {17, 116}, {13, 116}}), QColor(150, 96, 40), 1.0);
        QPainterPath axe;
        axe.moveTo(17, 14);
        axe.cubicTo(28, 12, 32, 22, 30, 30);
        axe.lineTo(17, 26);
        axe.closeSubpath();
        shape(p, axe, kSteel, 1.1);
        shape(p, polygon({{15, 0}, {18, 10}, {12, 10}}), kSteel, 1.0);
        shape(p, ellipse(15, 92, 5, 4.5), colour::kSkin, 1.1);
    }
    (void)c;
}

void paintCourtHalf(QPainter& p, int rank, int suit)
{
    // The figure is painted in a 100 x 115 unit half box that paintCourtFigure has already scaled
    // and clipped.
    const CourtPalette c = courtPalette(rank, suit);
    // The robe sits low and the head is drawn larger than life, as on a
    // printed court card, so the face and crown carry at a distance.
    p.save();
    p.translate(0, 10);
    paintRobe(p, rank, c);
    p.restore();
    // Every rank but the king has its emblem drawn before the head group, so the head covers it.
    if (rank != 13)
        paintEmblem(p, rank, c);
    p.save();
    // Scales the collar, face and headwear by 1.2 about their point (50, 62) and moves that point
    // to (50, 70). The cap's brim at y 26 lands at 70 - 36 * 1.2 = 26.8.
    p.translate(50, 70);
    p.scale(1.2, 1.2);
    p.translate(-50, -62);
    paintCollar(p, rank, c);
    paintFace(p, rank, c);
    paintHeadwear(p, rank, c);
    p.restore();
    // The king's sword is drawn last, over the robe and head group.
    if (rank == 13)
        paintEmblem(p, rank, c);
}

}  // namespace

void paintCourtFigure(QPainter& p, int rank, int suit, const QRectF& frame)
{
    // Both halves use the same box: the lower half is the upper half turned 180 degrees about the
    // frame's centre.
    const QPointF centre = frame.center();
    const QRectF upper(frame.x(), frame.y(), frame.width(), frame.height() / 2);
    // For the natural cards' 55 x 127 frame, x scales by 0.55 and y by 63.5 / 115, about 0.55, so
    // the figure is barely distorted.
    const double scale = frame.width() / 100.0;
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half) {
            p.translate(centre);
            p.rotate(180);
            p.translate(-centre);
        }
        // The clip is set after the turn, so in the second pass it covers the lower half of the
        // frame.
        p.setClipRect(upper);
        p.translate(upper.topLeft());
        p.scale(scale, upper.height() / 115.0);
        paintCourtHalf(p, rank, suit);
        p.restore();

        // The suit in the frame's corner, so the court reads by suit too.
        p.save();
        if (half) {
            p.translate(centre);
            p.rotate(180);
            p.translate(-centre);
        }
        // A 12 x 13 pip at the frame's top right; the turned pass repeats it at the bottom left.
        const QRectF pip(frame.x() + frame.width() - 15, frame.y() + 3, 12, 13);
        p.fillPath(suitPath(suit, pip), suitColour(suit));
        p.restore();
    }
    // The dividing bar and the frame.
    p.setPen(QPen(colour::kOutline, 1.0));
    p.setBrush(colour::kGold);
    p.drawRect(QRectF(frame.x(), centre.y() - 1.5, frame.width(), 3));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(suitColour(suit), 1.2));
    p.drawRect(frame);
}

// --- the jester, in 100 x 200 units ----------------------------------------

void paintJester(QPainter& p, const QRectF& box, int costume)
{
    // Costume 1 is purple with gold, 2 is blue with green, and any other value is red with black.
    // Bells are court red on the gold costume and gold on the others.
    QColor a, b;
    switch (costume) {
    case 1:
        a = kPurple;
        b = colour::kGold;
        break;
    case 2:
        a = colour::kCourtBlue;
        b = kGreen;
        break;
    default:
        a = colour::kCourtRed;
        b = colour::kBlack;
        break;
    }
    const QColor bell = costume == 1 ? colour::kCourtRed : colour::kGold;

    p.save();
    p.translate(box.topLeft());
    // Everything below is in 100 x 200 units; the wild card's 64 x 128 box scales both axes by
    // 0.64.
    p.scale(box.width() / 100.0, box.height() / 200.0);

    // Harlequin body.
    QPainterPath body;
    body.moveTo(8, 200);
    body.lineTo(10, 150);
    body.cubicTo(14, 128, 30, 118, 50, 118);
    body.cubicTo(70, 118, 86, 128, 90, 150);
    body.lineTo(92, 200);
    body.closeSubpath();
    shape(p, body, a, 1.8);
    p.save();
    p.setClipPath(body);
    p.setPen(outlinePen(0.8));
    p.setBrush(b);
    // Diamonds on rows 16 units apart from y 122, odd rows shifted 10 units. Only cells whose row
    // + col is even are filled, giving the checker. Column -1 covers the left edge.
    for (int row = 0; row < 6; ++row)
        for (int col = -1; col < 7; ++col) {
            const double cx = col * 20 + (row % 2) * 10;
            const double cy = 122 + row * 16;
            if ((row + col) % 2 == 0)
                p.drawPath(polygon({{cx, cy - 8}, {cx + 10, cy}, {cx, cy + 8}, {cx - 10, cy}}));
        }
    p.restore();

    // A marotte in the right hand.
    shape(p, polygon({{78, 112}, {82, 112}, {84, 196}, {80, 196}}), QColor(150, 96, 40), 1.0);
    shape(p, ellipse(80, 104, 9, 9), bell, 1.4);
    shape(p, ellipse(80, 170, 7, 6), colour::kSkin, 1.2);

    // Pointed collar with bells.
    QPainterPath collar;
    collar.moveTo(24, 114);
    // Five collar points reaching y 132, with valleys at y 118 halfway between neighbours; a bell
    // hangs just below each point at y 134.
    const double tips[] = {22, 34, 50, 66, 78};
    for (int i = 0; i < 5; ++i) {
        collar.lineTo(tips[i], 132);
        if (i < 4)
            collar.lineTo((tips[i] + tips[i + 1]) / 2, 118);
    }
    collar.lineTo(76, 114);
    collar.quadTo(50, 100, 24, 114);  // hugging the chin
    collar.closeSubpath();
    shape(p, collar, b, 1.5);
    for (double x : tips)
        shape(p, ellipse(x, 134, 3.2, 3.2), bell, 1.0);

    // Face.
    shape(p, ellipse(50, 88, 19, 22), colour::kSkin, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kOutline);
    p.drawEllipse(QPointF(42, 83), 2.6, 3.2);
    p.drawEllipse(QPointF(58, 83), 2.6, 3.2);
    p.setPen(outlinePen(1.5));
    p.setBrush(Qt::NoBrush);
    // drawArc angles are in sixteenths of a degree: each brow runs from 20 to 160 degrees, an arch
    // over the eye.
    p.drawArc(QRectF(37, 74, 10, 6), 20 * 16, 140 * 16);
    p.drawArc(QRectF(53, 74, 10, 6), 20 * 16, 140 * 16);
    // Grin.
    QPainterPath grin;
    grin.moveTo(37, 95);
    grin.cubicTo(42, 108, 58, 108, 63, 95);
    grin.cubicTo(56, 99, 44, 99, 37, 95);
    grin.closeSubpath();
    shape(p, grin, colour::kCourtRed.darker(120), 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 140, 130));
    p.drawEllipse(QPointF(36, 93), 4, 2.8);
    p.drawEllipse(QPointF(64, 93), 4, 2.8);
    // The round red nose goes after the grin and cheeks so it sits on top of them.
    shape(p, ellipse(50, 90, 4, 4), colour::kCourtRed, 1.1);

    // Three-pointed cap with bells on its tips.
    QPainterPath left;
    left.moveTo(32, 68);
    left.cubicTo(22, 52, 12, 44, 4, 48);
    left.cubicTo(14, 34, 30, 32, 44, 44);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(68, 68);
    right.cubicTo(78, 52, 88, 44, 96, 48);
    right.cubicTo(86, 34, 70, 32, 56, 44);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(34, 66);
    middle.cubicTo(34, 40, 42, 20, 50, 8);
    middle.cubicTo(58, 20, 66, 40, 66, 66);
    middle.closeSubpath();
    // Side horns in the second colour, middle horn in the first. The band from y 62 to 72 then
    // covers their bases and the top of the face, and a bell goes near each horn's tip.
    shape(p, left, b, 1.6);
    shape(p, right, b, 1.6);
    shape(p, middle, a, 1.6);
    shape(p, QPainterPath(polygon({{28, 62}, {72, 62}, {74, 72}, {26, 72}})), colour::kGold, 1.5);
    for (const QPointF& tip : {QPointF(4, 50), QPointF(96, 50), QPointF(50, 8)})
        shape(p, ellipse(tip.x(), tip.y(), 5, 5), bell, 1.3);

    p.restore();
}

}  // namespace gen
