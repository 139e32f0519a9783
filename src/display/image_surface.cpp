/*
 * Implements the table's drawing calls on a canvas widget's backing image through its painter. It
 * keeps a fore colour, a pen width and a font that is rebuilt lazily from family, size, italic and
 * bold. Every call that paints goes through painter(), which also asks for the canvas to be shown
 * again. Erasing has the backdrop window paint its own background into the canvas, offset by the
 * canvas's position.
 */
#include "display/image_surface.h"

#include "display/colours_and_fonts.h"
#include "display/pictures.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"

#include <QFontMetrics>
#include <QStringList>

namespace display {

namespace {

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

ImageSurface::ImageSurface(platform::qt::CanvasWidget& canvas, const platform::qt::BackdropWidget& window)
    : canvas_(canvas), window_(window)
{
}

QSize ImageSurface::size() const { return canvas_.size(); }

QPainter& ImageSurface::painter()
{
    // The update is requested before anything is drawn, so every call that reaches here schedules
    // a repaint, even if the caller then paints nothing.
    canvas_.requestUpdate();
    return canvas_.painter();
}

const QFont& ImageSurface::font()
{
    // The font is rebuilt only after a setter has marked it stale, so repeated text draws in one
    // style reuse it.
    if (fontStale_) {
        font_ = tableFont(family_, points_, italic_, bold_);
        fontStale_ = false;
    }
    return font_;
}

void ImageSurface::setForeColor(rules::Rgb colour) { fore_ = toQColor(colour); }

void ImageSurface::setTextFont(std::string_view font)
{
    // Setting the same family or size again keeps the cached font, whereas setItalic and setBold
    // always mark it stale.
    if (family_ != font) {
        family_ = std::string(font);
        fontStale_ = true;
    }
}

void ImageSurface::setTextSize(int points)
{
    if (points_ != points) {
        points_ = points;
        fontStale_ = true;
    }
}

void ImageSurface::setItalic(bool on)
{
    italic_ = on;
    fontStale_ = true;
}

void ImageSurface::setBold(bool on)
{
    bold_ = on;
    fontStale_ = true;
}

void ImageSurface::setPenWidth(int pixels) { penWidth_ = pixels < 1 ? 1 : pixels; }

void ImageSurface::fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    if (width <= 0 || height <= 0)
        return;
    QPainter& p = painter();
    // Antialiasing is off for the rounded box, so its edges are not blended with what lies
    // beneath.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(fore_);
    // The corner arcs are given as the oval's width and height.
    p.drawRoundedRect(QRect(x, y, width, height), arcWidth / 2.0, arcHeight / 2.0);
}

void ImageSurface::fillRect(const QRect& area, const QColor& colour) { painter().fillRect(area, colour); }

void ImageSurface::drawRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // The pen lies inside the rectangle, as the table's frames were drawn.
    QPainter& p = painter();
    // Each side is a filled strip as thick as the pen, capped at the rectangle's size. A box 10
    // wide with pen 3 gets columns 0 to 2 and 7 to 9, and a pen wider than the box fills it
    // completely.
    const int w = std::min(penWidth_, width);
    const int h = std::min(penWidth_, height);
    p.fillRect(QRect(x, y, width, h), fore_);
    p.fillRect(QRect(x, y + height - h, width, h), fore_);
    p.fillRect(QRect(x, y, w, height), fore_);
    p.fillRect(QRect(x + width - w, y, w, height), fore_);
}

QPainter& ImageSurface::textPainter()
{
    QPainter& p = painter();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font());
    p.setPen(fore_);
    return p;
}

void ImageSurface::drawString(std::string_view text, int x, int y, int wrapWidth)
{
    if (text.empty())
        return;
    QPainter& p = textPainter();
    const QString s = qtext(text);
    const QFontMetrics metrics(font());
    if (wrapWidth <= 0 || metrics.horizontalAdvance(s) <= wrapWidth) {
        p.drawText(QPoint(x, y), s);
        return;
    }
    // Wider than the wrap width: word by word onto further lines.
    QString line;
    int baseline = y;
    // Words are split on spaces with empty parts dropped, then packed greedily. A word moves to a
    // new line only if the current line already holds something, so a single word wider than
    // wrapWidth is still drawn whole on its own line.
    for (const QString& word : s.split(' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(tried) > wrapWidth) {
            p.drawText(QPoint(x, baseline), line);
            baseline += metrics.lineSpacing();
            line = word;
        } else {
            line = tried;
        }
    }
    if (!line.isEmpty())
        p.drawText(QPoint(x, baseline), line);
}

void ImageSurface::drawStringCondensed(std::string_view text, int x, int y, int wrapWidth)
{
    if (text.empty())
        return;
    QPainter& p = textPainter();
    const QString s = qtext(text);
    const int width = QFontMetrics(font()).horizontalAdvance(s);
    if (wrapWidth <= 0 || width <= wrapWidth) {
        p.drawText(QPoint(x, y), s);
        return;
    }
    p.save();
    p.translate(x, y);
    // The scale is horizontal only and is applied about the text's start point: 200 pixels into a
    // wrap width of 150 gives 0.75. save and restore keep this transform from affecting later
    // draws.
    p.scale(static_cast<double>(wrapWidth) / width, 1.0);
    p.drawText(QPoint(0, 0), s);
    p.restore();
}

void ImageSurface::drawPicture(const Picture& picture, int x, int y)
{
    if (picture.isNull())
        return;
    painter().drawImage(QPoint(x, y), picture.drawable());
}

void ImageSurface::drawCard(int code, int x, int y)
{
    if (const PictureRef card = cardPicture(code))
        drawPicture(*card, x, y);
}

void ImageSurface::eraseToBackground(const QRect& area)
{
    // Only the part inside the canvas is erased. Translated by the canvas's position, the
    // rectangle names the same spot in the window's coordinates, while its top-left stays the
    // target point on the canvas.
    const QRect clipped = area.intersected(QRect(QPoint(0, 0), size()));
    if (clipped.isEmpty())
        return;
    window_.paintBackground(painter(), clipped.translated(canvas_.pos()), clipped.topLeft());
}

void ImageSurface::eraseToBackground() { eraseToBackground(QRect(QPoint(0, 0), size())); }

}  // namespace display
