#pragma once

// "Statics": the session statistics window. On the left the observed
// frequency of every pay-table row with the session's payback, hit share
// and variance; on the right the accuracy of the player's decisions. Its
// figures are a snapshot, drawn when it opens, by "Update" and when the
// session statistics are cleared while it is open; games played do not
// redraw it. One instance at a time: closing it ends it, and the next
// opening draws afresh.

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tutor::qt {

class Window_Freq final : public QDialog {
public:
    // The window, created and shown on first use; an open window is only
    // brought to the front.
    static Window_Freq* open(QWidget* parent = nullptr);
    // The open window, or none.
    static Window_Freq* current();

    // The frequency group, from the counts of final hands and the pay table.
    void drawfreq();
    // The decision-accuracy group, from the session tallies.
    void draw_statsession();

    // The menu commands the window answers while in front.
    void _File_Close_Action();
    void _Control_Mainwindow_Action();

    // Labels by their index, as laid out (index 0 of the 1-based arrays unused).
    std::array<QLabel*, 19> StaticText1{};  // row names
    std::array<QLabel*, 19> StaticText3{};  // row counts
    std::array<QLabel*, 4> StaticText4{};   // captions of the four totals
    std::array<QLabel*, 4> StaticText5{};   // total, payback, hit share, variance
    std::array<QLabel*, 6> StaticText6{};   // captions of the five grades
    std::array<QLabel*, 6> StaticText7{};   // counts of the five grades
    std::array<QLabel*, 6> StaticText8{};   // captions of the six accuracy figures
    std::array<QLabel*, 6> StaticText9{};   // the six accuracy figures
    QPushButton* PushButton1 = nullptr;     // "Update"
    QPushButton* PushButton2 = nullptr;     // "Close"
    QPushButton* PushButton3 = nullptr;     // "Clear Statics"

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

public:
    ~Window_Freq() override;

private:
    explicit Window_Freq(QWidget* parent);

    void Event_Open();
    void PushButton1_Action();
    void PushButton3_Action();
    // The accuracy figures are live only in a game with fewer than two wild cards.
    void enableDecisionFigures(bool on);
};

}  // namespace tutor::qt
