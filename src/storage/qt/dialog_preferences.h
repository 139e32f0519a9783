#pragma once

// "Preferences": the four speeds, the three betting limits and the menu
// language. Created, it reads "Pref1" again; Done stores the settings and
// writes the file; Cancel only hides it, keeping the edits for the next
// showing; the close box drops them.

#include <QDialog>
#include <QPointer>

#include <array>
#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace storage {
class ProgramFiles;
}

namespace storage::qt {

class TableHost;

class Dialog_Preferences final : public QDialog {
public:
    static Dialog_Preferences* open(ProgramFiles& files, TableHost& host);
    static Dialog_Preferences* instance() { return instance_; }

    void PushButton1_Action();  // Done
    void PushButton2_Action();  // Cancel
    void _File_Close_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Dialog_Preferences(ProgramFiles& files, QWidget* parent);
    void Event_Open();
    void showTab(int tab);

    ProgramFiles& files_;
    QTabWidget* tabs_ = nullptr;
    std::array<QComboBox*, 6> popups_{};  // PopupMenu1..5
    std::array<QLineEdit*, 4> limits_{};  // EditField1..3
    std::array<std::vector<QWidget*>, 3> onTab_;
    static inline QPointer<Dialog_Preferences> instance_;
};

}  // namespace storage::qt
