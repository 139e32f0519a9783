#pragma once

// "Select Background": the table's background colour and picture. Picking a
// colour or a picture changes only the choice held in memory; Apply shows
// it on the table (and keeps the picture as "CurrentBack"); Done stores the
// colour and whether the picture is used in "Pref1".

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QCheckBox;

namespace storage {
class ProgramFiles;
}

namespace storage::qt {

class TableHost;
class Swatch;
class Preview;

class Dialog_SelectBack final : public QDialog {
public:
    static Dialog_SelectBack* open(ProgramFiles& files, TableHost& host);
    static Dialog_SelectBack* instance() { return instance_; }

    void Canvas1_MouseDown();   // the colour swatch
    void PushButton1_Action();  // Done
    void PushButton3_Action();  // Select Picture...
    void PushButton4_Action();  // Apply
    void PushButton5_Action();  // Factory Setting
    void _File_Close_Action();

    // The colour picker and the file chooser; tests replace them.
    std::function<std::optional<QColor>(const QColor& start)> chooseColour;
    std::function<QString()> choosePictureFile;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Dialog_SelectBack(ProgramFiles& files, TableHost& host);
    void Event_Open();

    ProgramFiles& files_;
    TableHost& host_;
    Swatch* swatch_ = nullptr;
    Preview* preview_ = nullptr;
    QCheckBox* usePicture_ = nullptr;
    static inline QPointer<Dialog_SelectBack> instance_;
};

}  // namespace storage::qt
