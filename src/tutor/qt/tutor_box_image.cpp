#include "tutor/qt/tutor_box_image.h"

#include "display/colours_and_fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace tutor::qt {

namespace {

QColor colourOf(rules::Rgb c) { return QColor(c.r, c.g, c.b); }

// One line of text at (x, baseline), squeezed sideways when it is wider
// than `width`.
void drawNarrowed(QPainter& p, const QFontMetrics& metrics, const QString& line, int x, int baseline, int width)
{
    const int natural = metrics.horizontalAdvance(line);
    p.save();
    p.translate(x, baseline);
    if (width > 0 && natural > width)
        p.scale(static_cast<double>(width) / natural, 1.0);
    p.drawText(0, 0, line);
    p.restore();
}

// The text in lines no wider than `width`, broken at blanks; a word wider
// than `width` has a line of its own.
QStringList wrappedLines(const QFontMetrics& metrics, const QString& text, int width)
{
    if (width <= 0 || metrics.horizontalAdvance(text) <= width)
        return {text};
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(tried) > width) {
            lines << line;
            line = word;
        } else {
            line = tried;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

}  // namespace

TutorBoxImage::TutorBoxImage(QImage& target, QPoint origin, const TutorPictures& pictures)
    : target_(target), origin_(origin), pictures_(pictures)
{
}

void TutorBoxImage::changed()
{
    if (changed_)
        changed_();
}

void TutorBoxImage::fillRect(int x, int y, int width, int height, rules::Rgb colour)
{
    if (target_.isNull())
        return;
    QPainter p(&target_);
    p.translate(origin_);
    p.fillRect(x, y, width, height, colourOf(colour));
    p.end();
    changed();
}

void TutorBoxImage::frameRect(int x, int y, int width, int height, rules::Rgb colour)
{
    if (target_.isNull() || width < 1 || height < 1)
        return;
    QPainter p(&target_);
    p.translate(origin_);
    p.setPen(colourOf(colour));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, width - 1, height - 1);
    p.end();
    changed();
}

void TutorBoxImage::drawText(std::string_view text, int x, int y, int wrapWidth, bool condensed, std::string_view font,
                             int size, rules::Rgb colour)
{
    if (target_.isNull())
        return;
    // The table's own font lookup, so that a font the settings name but the
    // system lacks falls back as it does on the rest of the table.
    const QFont f = display::tableFont(font, size > 0 ? size : 12, italic_, bold_);
    const QFontMetrics metrics(f);
    const QString t = QString::fromUtf8(text.data(), static_cast<int>(text.size()));

    QPainter p(&target_);
    p.translate(origin_);
    p.setFont(f);
    p.setPen(colourOf(colour));
    if (condensed) {
        // Squeezed sideways into the wrap width, on one line.
        drawNarrowed(p, metrics, t, x, y, wrapWidth);
    } else {
        // Lines break at blanks only: a figure is one word and stays whole
        // on its line. A word wider than the wrap width on its own is
        // narrowed to it rather than broken or left to run over the box.
        int baseline = y;
        for (const QString& line : wrappedLines(metrics, t, wrapWidth)) {
            drawNarrowed(p, metrics, line, x, baseline, wrapWidth);
            baseline += metrics.lineSpacing();
        }
    }
    p.end();
    changed();
}

void TutorBoxImage::drawTutorPicture(int k, int x, int y)
{
    if (target_.isNull())
        return;
    QPainter p(&target_);
    p.translate(origin_);
    p.drawImage(QPoint(x, y), pictures_.picture(k), QRect(0, 0, TutorPictures::kWidth, TutorPictures::kHeight));
    p.end();
    changed();
}

}  // namespace tutor::qt
