#pragma once

// "Hand Detail": the 32 holds of the analysed hand by expected return, each
// with its hold picture, expected return and hit chance, and the dealt hand
// below the list. Modal; resizable in height only, the list growing with it.
// A hand the engine did not analyse gets an empty list; before the first
// deal the 32 holds stand with zero figures.

#include "tutor/current_state.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tutor::qt {

class Window_Detail final : public QDialog {
public:
    explicit Window_Detail(QWidget* parent = nullptr);

    // Opens a fresh window on the current hand and waits until "Done".
    static void showModal(QWidget* parent = nullptr);

    // Headings, alignment, no sorting.
    void Set_ListBox();
    // Fills the rows and the hand text.
    void Draw_EVDetail(const HandDetail& detail);

    QTreeWidget* ListBox1 = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Done"
    QLabel* StaticText1 = nullptr;       // the dealt hand

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tutor::qt
