#pragma once

// The tutor's windows for the running program: the main window's tutor box
// (drawn into the backing image of its canvas), the warning dialog and the
// statistics window; and the tutor itself, installed as the play
// controller's tutor port.
//
// The program wires it (ui::TutorWiring): attachTutorBox() with an image
// that is copied onto the main window's tutor-box canvas after each drawing,
// setTextStyle() with the start-up's italic and bold, and the menus open
// Window_Detail::showModal() and Window_Freq::open().

#include "tutor/qt/tutor_box_image.h"
#include "tutor/table_tutor.h"
#include "tutor/tutor_view.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tutor::qt {

class QtTutorView final : public TutorView {
public:
    // The tutor box is drawn into `image` with its top-left corner at
    // `origin`; `changed` runs after each drawing (the canvas's update).
    void attachTutorBox(QImage& image, QPoint origin, std::function<void()> changed);
    void detachTutorBox();
    void setTextStyle(bool italic, bool bold);
    // The window the warning dialog is centred on.
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

    TutorBoxSurface& tutorBox() override;
    bool showStopDialog(DecisionGrade grade) override;
    void redrawStatisticsWindow() override;

private:
    std::unique_ptr<TutorBoxImage> box_;
    TutorBoxSurface nothing_;
    QPointer<QWidget> dialogParent_;
    bool italic_ = false;
    bool bold_ = false;
};

// The program's tutor: its windows and the port, installed in the play
// controller's ports for as long as it lives.
class ProgramTutor {
public:
    ProgramTutor();
    ~ProgramTutor();
    ProgramTutor(const ProgramTutor&) = delete;
    ProgramTutor& operator=(const ProgramTutor&) = delete;

    QtTutorView view;
    TableTutor port{view};
};

}  // namespace tutor::qt
