#pragma once

// "Records": the ten records with their names, values and date stamps, and
// a button that clears them all. It shows the records in memory, which are
// authoritative from start on, and writes them when it closes.

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;

namespace storage {
class ProgramFiles;
}

namespace storage::qt {

class TableHost;

class Dialog_Records final : public QDialog {
public:
    // Shows the one dialog, creating it when there is none.
    static Dialog_Records* open(ProgramFiles& files, TableHost& host);
    // The shown dialog, if any.
    static Dialog_Records* instance() { return instance_; }

    void Draw_Records();
    void Clear_Records();
    void PushButton1_Action();  // Close
    void PushButton2_Action();  // Clear Records
    void _File_Close_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Dialog_Records(ProgramFiles& files, QWidget* parent);
    void Event_Open();

    ProgramFiles& files_;
    std::array<QLabel*, 11> values_{};
    std::array<QLabel*, 11> dates_{};
    static inline QPointer<Dialog_Records> instance_;
};

}  // namespace storage::qt
