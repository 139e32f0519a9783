#pragma once

// "Promotions": the return and frequency of up to two extra pays for chosen
// dealt hands of the bonus-deal game, added to the game's own return.

#include "tools/qt/tool_host.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tools::qt {

class Window_Promotion final : public QWidget, public MenuTarget {
public:
    Window_Promotion();

    // Promotion row 1 or 2: popups 0..2, fields 0..3, results 0..5.
    QComboBox* popup(int row, int i) const { return popups_[row - 1][i]; }
    QLineEdit* field(int row, int i) const { return fields_[row - 1][i]; }
    QLabel* result(int row, int i) const { return results_[row - 1][i]; }
    // StaticText4: 0 Promotions Total, 1 Original Game Total, 2 Grand Total.
    QLabel* StaticText4(int i) const { return totals_[i]; }

    // "Analyze": both rows and the totals from the fields as they stand.
    void Calc_Prom();

    std::vector<play::MenuItem> enabledMenuItems() const override;
    bool handleMenuCommand(play::MenuItem item) override;

private:
    void Event_Open();
    void layOutRow(int row, int top);

    std::array<std::array<QComboBox*, 3>, 2> popups_{};
    std::array<std::array<QLineEdit*, 4>, 2> fields_{};
    std::array<std::array<QLabel*, 6>, 2> results_{};
    std::array<QLabel*, 3> totals_{};
};

}  // namespace tools::qt
