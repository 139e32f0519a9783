/*
 * Narrows a font sideways until a text fits a width, and applies that to labels and text fields.
 * fittedFont starts from a proportional guess and works downwards through stretches. FittingLabel
 * caches the result per text, room and font, and its baseline and paint code draw a single plain
 * line in that font, shifted vertically so its ink stays inside the margins. keepTextWhole refits
 * a line edit each time its text changes.
 */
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

bool oneLine(const QLabel& label)
{
    return !label.wordWrap() && label.textFormat() != Qt::RichText && !label.text().isEmpty()
           && !label.text().contains(QLatin1Char('\n'));
}

// Where a plain label puts the baseline of a line in `font`.
int plainBaseline(const QLabel& label, const QRect& room, const QFont& font)
{
    const QFontMetrics m(font);
    if (label.alignment() & Qt::AlignBottom)
        return room.bottom() + 1 - m.descent();
    if (label.alignment() & Qt::AlignTop)
        return room.top() + m.ascent();
    return room.top() + (room.height() - m.height()) / 2 + m.ascent();
}

}  // namespace

QFont fittedFont(const QFont& font, const QString& text, int width)
{
    const int natural = widthOf(font, text);
    if (natural <= width || text.isEmpty())
        return font;
    // A stretch of 0, meaning none was set, counts as Unstretched.
    const int full = stretchOf(font);
    const int narrowest = full * kNarrowestStretch / 100;
    // A first guess in proportion, then a step narrower at a time: glyph
    // widths round to pixels, so the proportion is seldom exact.
    int stretch = std::clamp(full * std::max(width, 1) / natural, narrowest, full - 1);
    QFont narrowed = font;
    // For example, a text 200 pixels wide at stretch 100 in a room of 150 starts at 75, inside
    // [narrowest, 99], and steps down until it measures 150 or less.
    for (; stretch >= narrowest; --stretch) {
        narrowed.setStretch(stretch);
        if (widthOf(narrowed, text) <= width)
            return narrowed;
    }
    // When no stretch fits, the narrowest is returned even though the text still overflows.
    narrowed.setStretch(narrowest);
    return narrowed;
}

int FittingLabel::textRoom() const { return contentsRect().width() - 2 * margin(); }

QFont FittingLabel::drawnFont() const
{
    if (!oneLine(*this))
        return font();
    const int room = textRoom();
    // A change in any of the three triggers a refit; otherwise the cached font is reused.
    if (fit_.room != room || fit_.text != text() || fit_.font != font())
        fit_ = {text(), room, font(), fittedFont(font(), text(), room)};
    return fit_.fitted;
}

int FittingLabel::baseline() const
{
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFont drawn = drawnFont();
    int y = plainBaseline(*this, room, drawn);
    if (!oneLine(*this))
        return y;
    const QFontMetrics m(drawn);
    // The letters themselves inside the label, if they can be.
    const QRect ink = m.tightBoundingRect(text());
    // The bottom is checked first, then the top, so when the ink is taller than the room the top
    // check wins and the letters overflow at the bottom.
    if (y + ink.bottom() > room.bottom())
        y = room.bottom() - ink.bottom();
    if (y + ink.top() < room.top())
        y = room.top() - ink.top();
    return y;
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    if (!oneLine(*this)) {
        QLabel::paintEvent(event);
        return;
    }
    const QFont drawn = drawnFont();
    const QFontMetrics m(drawn);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int y = baseline();
    // A text that fits where the label puts it is the label's to draw.
    if (drawn == font() && y == plainBaseline(*this, room, drawn)) {
        QLabel::paintEvent(event);
        return;
    }
    // From here the label is drawn by hand: the frame, then the text in the narrowed font or at
    // the moved baseline, coloured from the palette group that matches the widget's enabled and
    // active state.
    QPainter p(this);
    drawFrame(&p);
    p.setFont(drawn);
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    p.setPen(palette().color(group, foregroundRole()));
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    const int width = m.horizontalAdvance(text());
    // Alignment is mirrored for right-to-left layouts before x is chosen; a text wider than the
    // room starts left of it when right-aligned or centred.
    int x = room.left();
    if (horizontal & Qt::AlignRight)
        x = room.right() + 1 - width;
    else if (horizontal & Qt::AlignHCenter)
        x = room.left() + (room.width() - width) / 2;
    p.drawText(QPoint(x, y), text());
}

int textRoom(const QLineEdit* field)
{
    // A 100-pixel field with a 1-pixel frame and no text margins leaves 100 - 2 - 4 - 1 = 93.
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const QMargins margins = field->textMargins();
    // A text field keeps two pixels each side inside its frame, and one
    // for the cursor.
    return field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2 - 1;
}

void keepTextWhole(QLineEdit* field)
{
    const QFont natural = field->font();
    // The font is captured once, so each refit starts from the field's natural font rather than
    // from the last narrowed one.
    const auto fit = [field, natural] { field->setFont(fittedFont(natural, field->text(), textRoom(field))); };
    QObject::connect(field, &QLineEdit::textChanged, field, fit);
    // This fits the text already present, because textChanged fires only on later changes.
    fit();
}

}  // namespace display
