#pragma once

// "Statics" of the bonus-deal game: its pays, and per statistics row the
// theoretical figure beside the one observed in play, as frequency,
// probability, occurrence interval or return, for the main game, the free
// Bonus Game plays or both.

#include "tools/qt/tool_host.h"
#include "tools/statics_views.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tools::qt {

class Window_Statics final : public QWidget, public MenuTarget {
public:
    Window_Statics();
    ~Window_Statics() override;

    // Controls by the names of the layout; arrays by their index.
    QLineEdit* EditField1(int r) const { return odds_[r]; }      // hand rows 1..11
    QLineEdit* EditField2(int b) const { return times_[b]; }     // bonus deals 1..5
    QLabel* StaticText5(int r) const { return theoryMain_[r]; }  // 1..12
    QLabel* StaticText6(int r) const { return seenMain_[r]; }
    QLabel* StaticText7(int b) const { return theoryBonus_[b]; }  // 1..6
    QLabel* StaticText8(int b) const { return seenBonus_[b]; }
    QLabel* StaticText9() const { return theoryGrand_; }
    QLabel* StaticText10() const { return seenGrand_; }
    QLabel* StaticText12() const { return theoryHit_; }
    QLabel* StaticText13() const { return seenHit_; }
    QComboBox* PopupMenu1() const { return betSize_; }
    QComboBox* PopupMenu2() const { return mode_; }
    QComboBox* PopupMenu3() const { return measure_; }

    void PushButton1_Action();  // Apply/Update
    void PushButton2_Action();  // Done
    void PushButton3_Action();  // Clear Statics
    void PushButton4_Action();  // Set Default

    std::vector<play::MenuItem> enabledMenuItems() const override;
    bool handleMenuCommand(play::MenuItem item) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void Set_Betsize();
    void Show_Odds();
    // The return figures of the pays in force, and the totals they show.
    void calculateReturn();
    void showTheoretical();
    void showExperimental();
    void Show_ExTotal();
    void measureRefresh();
    StaticsMode mode() const;
    StaticsMeasure measure() const;
    // False, with a message, when pays may not change now.
    bool paysMayChange() const;

    std::array<QLineEdit*, 12> odds_{};
    std::array<QLineEdit*, 6> times_{};
    std::array<QLabel*, 13> theoryMain_{}, seenMain_{};
    std::array<QLabel*, 7> theoryBonus_{}, seenBonus_{};
    QLabel* theoryGrand_ = nullptr;
    QLabel* seenGrand_ = nullptr;
    QLabel* theoryHit_ = nullptr;
    QLabel* seenHit_ = nullptr;
    QComboBox* betSize_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* measure_ = nullptr;
};

}  // namespace tools::qt
