/*
 * Paints a sheet image from code. placeholderSheet makes a white RGB32 image of the sheet's size,
 * picks the artwork by the sheet's file and calls one small painter per grid cell. The painters
 * share one QPainter whose state they change; cardBody and cardBack save and restore around
 * settings that must not carry over. Card bodies use an off-white fill so that only the background
 * around them is cleared when white is left out.
 */
#include "display/placeholder_pictures.h"

#include "display/card_geometry.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace display {

namespace {

const QColor kCardBody(250, 248, 240);  // off-white: pure white is transparent
const QColor kRed(200, 20, 30);
const QColor kBlack(20, 20, 20);

// Index 0 is empty so that a rank of 1 to 13 indexes directly.
constexpr std::array<const char*, 14> kRanks{"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Suits in card-code order: spades, diamonds, clubs, hearts.
const std::array<QString, 4> kSuits{QString(QChar(0x2660)), QString(QChar(0x2666)), QString(QChar(0x2663)),
                                    QString(QChar(0x2665))};

QFont font(int pixels, bool bold = true)
{
    QFont f("DejaVu Sans");
    // Pixel sizes, so the text fits the fixed cell sizes whatever the screen resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Drawn without smoothing, so that the edge has no light pixels that would
// show as specks against the table once white is left out.
void cardBody(QPainter& p, const QRect& cell, const QColor& fill, const QColor& edge)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    // Inset 1 at top and left and 2 at bottom and right so the 1-pixel edge lies wholly inside the
    // cell.
    p.drawRoundedRect(cell.adjusted(1, 1, -2, -2), 7, 7);
    p.restore();
}

void cardFace(QPainter& p, const QRect& cell, int suit, int rank)
{
    cardBody(p, cell, kCardBody, QColor(90, 90, 90));
    // Suits 1 and 3, diamonds and hearts in card-code order, are red.
    const QColor ink = (suit == 1 || suit == 3) ? kRed : kBlack;
    p.setPen(ink);
    p.setFont(font(22));
    p.drawText(QRect(cell.left() + 6, cell.top() + 4, 40, 26), Qt::AlignLeft | Qt::AlignTop, kRanks[rank]);
    p.setFont(font(20));
    p.drawText(QRect(cell.left() + 6, cell.top() + 28, 40, 24), Qt::AlignLeft | Qt::AlignTop, kSuits[suit]);
    // Jack, queen and king (ranks 11 to 13) show rank and suit in the middle at 44 pixels, the
    // others a single suit at 56. The middle text is centred in the cell lowered by 30, below the
    // corner marks.
    const bool face = rank >= 11;
    p.setFont(font(face ? 44 : 56));
    const QString middle = face ? QString(kRanks[rank]) + kSuits[suit] : kSuits[suit];
    p.drawText(cell.adjusted(0, 30, 0, 0), Qt::AlignCenter, middle);
}

void jokerFace(QPainter& p, const QRect& cell, int row)
{
    cardBody(p, cell, kCardBody, QColor(90, 90, 90));
    p.setPen(QColor(150, 0, 160));
    p.setFont(font(18));
    p.drawText(cell.adjusted(0, 10, 0, -60), Qt::AlignHCenter | Qt::AlignTop, "JOKER");
    p.setFont(font(54));
    p.drawText(cell.adjusted(0, 20, 0, 0), Qt::AlignCenter, QString(QChar(0x2605)));
    // Only the joker in sheet row 2 carries the extra word.
    if (row == 2) {
        p.setFont(font(20));
        p.drawText(cell.adjusted(0, 0, 0, -8), Qt::AlignHCenter | Qt::AlignBottom, "DOUBLE");
    }
}

void cardBack(QPainter& p, const QRect& cell)
{
    cardBody(p, cell, QColor(25, 55, 150), QColor(10, 20, 60));
    p.save();
    p.setClipRect(cell.adjusted(8, 8, -8, -8));
    p.setPen(QPen(QColor(120, 160, 240), 1));
    // Diagonal lines in both directions, 10 pixels apart; starting d a full cell height left of
    // the cell lets lines entering from its left side cover the lower corner. The clip keeps them
    // 8 pixels inside, under the gold border drawn at 7.
    for (int d = -cell.height(); d < cell.width() + cell.height(); d += 10) {
        p.drawLine(cell.left() + d, cell.top(), cell.left() + d + cell.height(), cell.bottom());
        p.drawLine(cell.left() + d, cell.bottom(), cell.left() + d + cell.height(), cell.top());
    }
    p.restore();
    p.setPen(QPen(QColor(240, 210, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(cell).adjusted(7, 7, -7, -7), 4, 4);
}

void message(QPainter& p, const QRect& cell, int k)
{
    static const std::array<const char*, 13> kWords{
        "PLAY 1 TO MAX", "GOOD LUCK!", "HOLD & DRAW", "WINNER!",    "PICK A CARD", "", "WILD CARD!", "",
        "PUSH",          "",           "HAND PAY",    "BONUS DRAW", "WILD BONUS!"};
    p.fillRect(cell, QColor(18, 18, 40));
    p.setPen(k == 3 || k == 10 ? QColor(255, 210, 60) : QColor(120, 220, 255));
    p.setFont(font(30));
    p.drawText(cell, Qt::AlignCenter, kWords[static_cast<std::size_t>(k)]);
}

void turnFrame(QPainter& p, const QRect& cell, int k)
{
    // Frame 5 is nearly edge-on, frame 0 nearly flat: drawn 5 to 0, the
    // card seems to turn towards the player.
    const int w = kCardWidth - 18 * k;
    // Each step narrows the card by 18 and lengthens it by 2, centred across and growing one pixel
    // above and below: frame k spans from 18 - k to 18 + k + kCardHeight in its cell. Frames 3 to
    // 5 take the back colour, 0 to 2 the face colour.
    const QRect card(cell.left() + (cell.width() - w) / 2, cell.top() + 18 - k, w, kCardHeight + 2 * k);
    p.setPen(QPen(QColor(10, 20, 60), 1));
    p.setBrush(k >= 3 ? QColor(25, 55, 150) : QColor(235, 233, 225));
    p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void multiplierLabel(QPainter& p, const QRect& cell, int k)
{
    static const std::array<const char*, 9> kLabels{"x1", "x2", "x3", "x4", "x5", "x10", "x20", "x30", "x50"};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    // Drawn at the cell's own small size; Set_Picture enlarges the cut label afterwards.
    p.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QColor(255, 225, 60));
    p.setFont(font(13));
    p.drawText(cell, Qt::AlignCenter, kLabels[static_cast<std::size_t>(k)]);
}

void smallPips(QPainter& p, const QRect& cell, int suit, int rank)
{
    p.setPen((suit == 1 || suit == 3) ? kRed : kBlack);
    p.setFont(font(13));
    p.drawText(cell, Qt::AlignCenter, QString(kRanks[rank]) + kSuits[suit]);
}

void plate(QPainter& p, const QRect& cell, const QColor& fill, const QString& text)
{
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(Qt::white);
    p.setFont(font(16));
    p.drawText(cell, Qt::AlignCenter, text);
}

}  // namespace

QImage placeholderSheet(const resources::Sheet& sheet)
{
    namespace r = resources;
    QImage image(sheet.width(), sheet.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto cell = [&](int column, int row) {
        return QRect(column * sheet.cellWidth, row * sheet.cellHeight, sheet.cellWidth, sheet.cellHeight);
    };
    // Sheets are told apart by their file name alone.
    auto is = [&](const r::Sheet& other) { return sheet.file == other.file; };

    static const std::array<std::pair<QColor, const char*>, 6> kPlates{{
        {QColor(40, 40, 70), "TUTOR"},
        {QColor(170, 20, 20), "SERIOUS"},
        {QColor(190, 90, 20), "MAJOR"},
        {QColor(170, 150, 20), "MODERATE"},
        {QColor(40, 120, 40), "MINOR"},
        {QColor(30, 90, 150), "ALLOWABLE"},
    }};

    if (is(r::kCardFaces)) {
        // The row is the suit and column c is rank c + 1; column 13 of each row holds a joker.
        for (int row = 0; row < 4; ++row) {
            for (int c = 0; c < 13; ++c)
                cardFace(p, cell(c, row), row, c + 1);
            jokerFace(p, cell(13, row), row);
        }
    } else if (is(r::kSmallPips)) {
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 13; ++c)
                smallPips(p, cell(c, row), row, c + 1);
    } else if (is(r::kCardBack)) {
        cardBack(p, cell(0, 0));
    } else if (is(r::kMessages)) {
        for (int k = 0; k < sheet.rows; ++k)
            message(p, cell(0, k), k);
    } else if (is(r::kTurnFrames)) {
        for (int k = 0; k < sheet.columns; ++k)
            turnFrame(p, cell(k, 0), k);
    } else if (is(r::kMultiplierLabels)) {
        for (int k = 0; k < sheet.rows; ++k)
            multiplierLabel(p, cell(0, k), k);
    } else if (is(r::kWildOverlay)) {
        // Absolute coordinates, not a grid cell.
        p.fillRect(QRect(4, 100, 96, 26), QColor(150, 0, 160));
        p.setPen(QColor(255, 230, 80));
        p.setFont(font(18));
        p.drawText(QRect(4, 100, 96, 26), Qt::AlignCenter, "WILD");
    } else if (is(r::kRibbon)) {
        QPainterPath band;
        band.moveTo(60, 0);
        band.lineTo(80, 0);
        band.lineTo(104, 24);
        band.lineTo(104, 44);
        band.closeSubpath();
        p.fillPath(band, QColor(210, 170, 30));
    } else if (is(r::kBarCellOff)) {
        // Bar cells fill the whole image, whatever its grid.
        p.fillRect(image.rect(), QColor(60, 60, 60));
    } else if (is(r::kBarCellOn)) {
        p.fillRect(image.rect(), QColor(60, 220, 90));
    } else if (is(r::kTitle)) {
        plate(p, cell(0, 0), QColor(20, 30, 80), "KELVANE");
    } else {
        // kPlates is matched to kTutorPlates by index, so it needs an entry for each of them; a
        // sheet matching no file stays plain white.
        for (std::size_t k = 0; k < r::kTutorPlates.size(); ++k)
            if (is(r::kTutorPlates[k]))
                plate(p, cell(0, 0), kPlates[k].first, kPlates[k].second);
    }
    return image;
}

}  // namespace display
