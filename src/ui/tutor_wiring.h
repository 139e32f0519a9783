#pragma once

// The tutor joined to the main window: installed as the play controller's
// tutor port, drawing its box on the window's tutor-box canvas with the
// plates of the picture resources, and centring its warning dialog on the
// window. The tutor's menu windows (the hand detail and the statistics) are
// opened from here too.

#include <QImage>

#include <memory>

namespace display {
class Resources;
}

namespace tutor::qt {
class ProgramTutor;
}

namespace ui {

class Mainwindow;

class TutorWiring {
public:
    // Installs the tutor as play's tutor port until destroyed.
    TutorWiring(Mainwindow& window, display::Resources& resources);
    ~TutorWiring();
    TutorWiring(const TutorWiring&) = delete;
    TutorWiring& operator=(const TutorWiring&) = delete;

    // The italic and bold the start-up chose for the table's texts.
    void applyTextStyle();

    tutor::qt::ProgramTutor& tutor() { return *tutor_; }

    // "Show Detail...": the 32 holds of the hand, modal.
    static void openDetail(Mainwindow& window);
    // "Show Statics": the session statistics window.
    static void openStatistics(Mainwindow& window);

private:
    // What the tutor draws lands here first and is then copied onto the
    // canvas, whose own painter stays open between the display's drawings.
    QImage box_;
    std::unique_ptr<tutor::qt::ProgramTutor> tutor_;
};

}  // namespace ui
