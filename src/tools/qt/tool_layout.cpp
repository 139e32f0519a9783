/*
 * Builds each control at a fixed pixel rectangle in the shared font and returns it, parented to
 * the given widget, which takes ownership. Labels fit their text, fields keep their text whole,
 * and bands and lines are filled frames kept behind their siblings.
 */
#include "tools/qt/tool_layout.h"

#include "display/fitting_text.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tools::qt::layout {

QFont systemFont(int pixelSize, bool bold, bool italic)
{
    QFont font("DejaVu Sans");
    // The size is in pixels, not points, so the controls match the fixed pixel layouts whatever
    // the screen density.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h, Qt::Alignment align)
{
    // A FittingLabel is used in place of a plain QLabel for every caption and value.
    QLabel* l = new display::FittingLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setFont(systemFont());
    l->setAlignment(align);
    return l;
}

QLabel* value(QWidget* parent, int x, int y, int w, int h)
{
    return label(parent, "0", x, y, w, h, Qt::AlignRight | Qt::AlignVCenter);
}

QLineEdit* field(QWidget* parent, const QString& text, int x, int y, int w, int h, bool frame)
{
    auto* f = new QLineEdit(text, parent);
    f->setGeometry(x, y, w, h);
    f->setFont(systemFont());
    f->setFrame(frame);
    // A margin of one pixel on each side keeps the text off the frame in these narrow fields.
    f->setTextMargins(1, 0, 1, 0);
    display::keepTextWhole(f);
    return f;
}

QPushButton* button(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, h);
    b->setFont(systemFont());
    return b;
}

QComboBox* popup(QWidget* parent, std::initializer_list<const char*> items, int x, int y, int w, int h)
{
    auto* p = new QComboBox(parent);
    for (const char* item : items)
        p->addItem(QString::fromUtf8(item));
    p->setGeometry(x, y, w, h);
    p->setFont(systemFont());
    // The first item is selected to start with.
    p->setCurrentIndex(0);
    return p;
}

QFrame* band(QWidget* parent, const QColor& fill, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setGeometry(x, y, w, h);
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, fill);
    f->setPalette(p);
    // lower() puts the band under the controls already made, so the labels placed over it stay
    // visible.
    f->lower();
    return f;
}

QFrame* separator(QWidget* parent, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setGeometry(x, y, w, h);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QFrame* line(QWidget* parent, const QColor& colour, int x, int y, int w) { return band(parent, colour, x, y, w, 1); }

}  // namespace tools::qt::layout
