#pragma once

// "Change Pay Schedule": the pays per credit of the current game's winning
// rows. Done applies the typed pays and closes; Factory Setting puts the
// factory pays back and stores them as the game's default; Default takes
// the stored default pays; Set As Default applies the typed pays and
// stores them as default. Pays reach the engine and the pay table at once.

#include "storage/pay_schedule.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;

namespace storage {
class ProgramFiles;
}

namespace storage::qt {

class TableHost;

class Window_Paytable final : public QDialog {
public:
    static Window_Paytable* open(ProgramFiles& files, TableHost& host);
    static Window_Paytable* instance() { return instance_; }

    void drawcurrentpay();
    // False when a field holds no usable pay (it is named in a message).
    bool payapply();
    void setdefaultpay(int selector);
    void setasdefault();

    void PushButton1_Action();  // Done
    void PushButton2_Action();  // Cancel
    void _File_Close_Action();
    void _Control_Mainwindow_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Window_Paytable(ProgramFiles& files, TableHost& host);
    // The typed pays, or nothing after the message about the first bad one.
    std::optional<std::vector<double>> typedPays();

    ProgramFiles& files_;
    TableHost& host_;
    PaySchedule shown_;
    QLabel* title_ = nullptr;
    std::array<QLabel*, kEditorRows + 1> names_{};
    std::array<QLineEdit*, kEditorRows + 1> fields_{};
    static inline QPointer<Window_Paytable> instance_;
};

}  // namespace storage::qt
