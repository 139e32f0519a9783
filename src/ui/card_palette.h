#pragma once

// The card palette: a small floating window in which the user types the
// thirteen cards of the card row (see ui/card_row_entry.h) and applies them
// to the hand in play, to set up a chosen deal and study it.

#include "ui/card_row_entry.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace ui {

class Cardpalette final : public QDialog {
    Q_OBJECT
public:
    explicit Cardpalette(QWidget* parent = nullptr);

    // "Apply": checks the thirteen fields; a bad one gets its message and
    // the focus, and nothing changes. Refused (with a beep) while a game
    // step runs. True when the row was applied.
    bool PushButton1_Action();
    // "Close": hides the palette.
    void PushButton2_Action();
    // "Rundom": thirteen distinct cards of the current game; applies nothing.
    void PushButton3_Action();

    QLineEdit* EditField1(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    QPushButton* PushButton1() const { return apply_; }
    QPushButton* PushButton2() const { return close_; }
    QPushButton* PushButton3() const { return random_; }

    ui::CardRowTexts texts() const;

private:
    std::array<QLineEdit*, ui::kCardRowFields> fields_{};
    QPushButton* apply_;
    QPushButton* close_;
    QPushButton* random_;
};

// Shows the one card palette, created on first use with "0" in every field.
Cardpalette* openCardPalette(QWidget* parent = nullptr);

}  // namespace ui
