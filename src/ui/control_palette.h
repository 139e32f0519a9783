#pragma once

// The Control palette: a small floating window with the table's commands as
// buttons, five Select buttons over the five card positions and the Collect,
// Ride/Max, 1 bet, Repeat and Deal/Double buttons. Each button runs one
// control of the play controller, which decides what its status allows;
// while a step runs, the push buttons do nothing. The play controller
// enables the Select buttons for the hold phase and the double-up pick.

#include <QWidget>

#include <array>

class QPushButton;
class QToolButton;

namespace ui {

class Controlpalette final : public QWidget {
public:
    explicit Controlpalette(QWidget* owner = nullptr);

    static constexpr int kWidth = 440;
    static constexpr int kHeight = 60;

    void setSelectButtonsEnabled(bool enabled);

    QToolButton* SelectButton1(int i) const { return select_.at(static_cast<std::size_t>(i)); }
    QPushButton* PBtn_Collect() const { return collect_; }
    QPushButton* PBtn_Ride() const { return ride_; }
    QPushButton* PBtn_1bet() const { return oneBet_; }
    QPushButton* PBtn_Repeat() const { return repeat_; }
    QPushButton* PBtn_Deal() const { return deal_; }

protected:
    // The close box: the palette goes, the menu item shows its "show"
    // caption again and the next command makes a new palette.
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QToolButton*, 5> select_{};
    QPushButton* collect_ = nullptr;
    QPushButton* ride_ = nullptr;
    QPushButton* oneBet_ = nullptr;
    QPushButton* repeat_ = nullptr;
    QPushButton* deal_ = nullptr;
};

}  // namespace ui
