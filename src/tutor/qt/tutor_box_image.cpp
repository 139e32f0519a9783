#include "tutor/qt/tutor_box_image.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace tutor::qt {

namespace {

QColor colourOf(rules::Rgb c) { return QColor(c.r, c.g, c.b); }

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
    QFont f(QString::fromUtf8(font.data(), static_cast<int>(font.size())));
    f.setPixelSize(size > 0 ? size : 12);
    f.setItalic(italic_);
    f.setBold(bold_);
    const QFontMetrics metrics(f);
    const QString t = QString::fromUtf8(text.data(), static_cast<int>(text.size()));

    QPainter p(&target_);
    p.translate(origin_);
    p.setFont(f);
    p.setPen(colourOf(colour));
    const int width = metrics.horizontalAdvance(t);
    if (condensed) {
        // Squeezed sideways into the wrap width, on one line.
        p.translate(x, y);
        if (wrapWidth > 0 && width > wrapWidth)
            p.scale(static_cast<double>(wrapWidth) / width, 1.0);
        p.drawText(0, 0, t);
    } else {
        const QRect lines(x, y - metrics.ascent(), wrapWidth > 0 ? wrapWidth : width, 10 * metrics.height());
        p.drawText(lines, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, t);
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
