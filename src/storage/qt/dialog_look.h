#pragma once

// The look the files' dialogs share: controls placed at fixed pixel
// positions in a window of fixed size, in the system font at 12 pixels;
// texts from files shown as plain text, never interpreted as markup.

#include "display/fitting_text.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <string>

namespace storage::qt {

inline void setUpDialog(QDialog* dialog, const char* title, int width, int height)
{
    dialog->setWindowTitle(QString::fromUtf8(title));
    dialog->setFixedSize(width, height);
    dialog->setWindowModality(Qt::ApplicationModal);
    QFont font = dialog->font();
    font.setPixelSize(12);
    dialog->setFont(font);
}

// Shows a dialog in front of the program's other windows.
inline void bringToFront(QDialog* dialog)
{
    dialog->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        dialog->raise();
        dialog->activateWindow();
    }
}

// Places a new control, names it after its role and returns it.
template <class Control, class... Args>
Control* place(QWidget* parent, const char* name, int left, int top, int width, int height, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(left, top, width, height);
    return control;
}

inline QLabel* placeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                          const QString& text)
{
    QLabel* label = place<display::FittingLabel>(parent, name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// A text field whose text the dialog writes: it keeps that text whole,
// narrowing its font when a long value would not fit.
inline QLineEdit* placeField(QWidget* parent, const char* name, int left, int top, int width, int height,
                             const QString& text = QString())
{
    auto* field = place<QLineEdit>(parent, name, left, top, width, height, text);
    display::keepTextWhole(field);
    return field;
}

inline QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace storage::qt
