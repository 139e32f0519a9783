#pragma once

// Texts kept whole in controls of a fixed size. The windows are laid out in
// pixels for narrower system fonts than this system's, and a figure or a
// long caption may be wider than its control. Rather than cut it, the text
// is narrowed sideways to fit, as the table condenses its long names: a
// font stretched down to a width no narrower than kNarrowestStretch
// percent. A text that fits is drawn in the control's own font.

#include <QFont>
#include <QLabel>
#include <QString>

class QLineEdit;

namespace display {

inline constexpr int kNarrowestStretch = 60;

// `font`, or a narrowed copy of it, in which `text` (of one or more lines)
// is at most `width` pixels wide; at the narrowest when even that is wider.
QFont fittedFont(const QFont& font, const QString& text, int width);

// A label that draws its text whole: a text wider than the label is drawn
// in a narrowed font (fittedFont), whatever set it, and a line whose font
// has a line box taller than the label is moved up or down just enough to
// keep its letters inside. A label that wraps its text, or holds more than
// one line, is drawn as a plain label.
class FittingLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittingLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    FittingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    // The font the text is drawn in: the label's own, or a narrowed one.
    QFont drawnFont() const;
    // The width a line of text may take.
    int textRoom() const;
    // Where a one-line text stands: the y of its baseline in the label.
    int baseline() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The narrowed font of the last text, room and font it was worked out
    // for: finding it measures the text at stretch after stretch, and a
    // label is painted far more often than any of the three changes.
    struct Fit {
        QString text;
        int room = -1;
        QFont font;
        QFont fitted;
    };
    mutable Fit fit_;
};

// Keeps a text field's text whole as it changes: its font (as it is when
// this is called) is narrowed whenever the text would be wider than the
// field, down to the narrowest stretch, beyond which the field scrolls as
// any text field does.
void keepTextWhole(QLineEdit* field);
// The width a text field's text may take.
int textRoom(const QLineEdit* field);

}  // namespace display
