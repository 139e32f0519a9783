#pragma once

// Controls of the tool windows placed at fixed pixel positions, in the
// system font at size 10 unless a caller says otherwise.

#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tools::qt::layout {

QFont systemFont(int pixelSize = 10, bool bold = false, bool italic = false);

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A value label: right-aligned, "0" to start with.
QLabel* value(QWidget* parent, int x, int y, int w, int h);
QLineEdit* field(QWidget* parent, const QString& text, int x, int y, int w, int h, bool frame = true);
QPushButton* button(QWidget* parent, const QString& text, int x, int y, int w, int h);
QComboBox* popup(QWidget* parent, std::initializer_list<const char*> items, int x, int y, int w, int h);
// A filled band without a border.
QFrame* band(QWidget* parent, const QColor& fill, int x, int y, int w, int h);
// A horizontal rule.
QFrame* separator(QWidget* parent, int x, int y, int w, int h);
// A line of one pixel in a colour.
QFrame* line(QWidget* parent, const QColor& colour, int x, int y, int w);

}  // namespace tools::qt::layout
