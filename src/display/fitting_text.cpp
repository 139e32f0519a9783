#include "display/fitting_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace display {

namespace {

int widthOf(const QFont& font, const QString& text) { return QFontMetrics(font).size(0, text).width(); }

int stretchOf(const QFont& font) { return font.stretch() > 0 ? font.stretch() : QFont::Unstretched; }

}  // namespace

QFont fittedFont(const QFont& font, const QString& text, int width)
{
    const int natural = widthOf(font, text);
    if (natural <= width || text.isEmpty())
        return font;
    const int full = stretchOf(font);
    const int narrowest = full * kNarrowestStretch / 100;
    // A first guess in proportion, then a step narrower at a time: glyph
    // widths round to pixels, so the proportion is seldom exact.
    int stretch = std::clamp(full * std::max(width, 1) / natural, narrowest, full - 1);
    QFont narrowed = font;
    for (; stretch >= narrowest; --stretch) {
        narrowed.setStretch(stretch);
        if (widthOf(narrowed, text) <= width)
            return narrowed;
    }
    narrowed.setStretch(narrowest);
    return narrowed;
}

int FittingLabel::textRoom() const { return contentsRect().width() - 2 * margin(); }

QFont FittingLabel::drawnFont() const
{
    if (wordWrap() || textFormat() == Qt::RichText || text().isEmpty())
        return font();
    return fittedFont(font(), text(), textRoom());
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const QFont drawn = drawnFont();
    if (drawn == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(drawn);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          text(), foregroundRole());
}

int textRoom(const QLineEdit* field)
{
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const QMargins margins = field->textMargins();
    // A text field keeps two pixels each side inside its frame, and one
    // for the cursor.
    return field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2 - 1;
}

void keepTextWhole(QLineEdit* field)
{
    const QFont natural = field->font();
    const auto fit = [field, natural] { field->setFont(fittedFont(natural, field->text(), textRoom(field))); };
    QObject::connect(field, &QLineEdit::textChanged, field, fit);
    fit();
}

void fitCaption(QWidget* control, const QString& caption, int width)
{
    control->setFont(fittedFont(control->font(), caption, width));
}

}  // namespace display
