#pragma once

// What the tutor asks of the windows: the main window's tutor box to draw
// on, the warning dialog before an inferior draw, and the statistics
// window. The windows implement it (tutor/qt/); the default draws nothing,
// never stops a draw and has no statistics window, so the tutor runs
// headless.

#include "tutor/decision_grade.h"
#include "tutor/tutor_box.h"

namespace tutor {

class TutorView {
public:
    virtual ~TutorView() = default;

    // The surface of the main window's tutor box; drawing on it shows at
    // once (the window keeps what is drawn and repaints from it).
    virtual TutorBoxSurface& tutorBox();

    // Shows the warning dialog "Statistical Warning" modally with the
    // picture of `grade` (1..5) and waits for the answer: true when the
    // player chose to retry.
    virtual bool showStopDialog(DecisionGrade grade) { return false; }

    // Redraws the session statistics window when it is open; a closed
    // window stays closed.
    virtual void redrawStatisticsWindow() {}
};

}  // namespace tutor
