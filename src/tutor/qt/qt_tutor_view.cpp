/*
 * Implements the tutor view over Qt. Tutor-box drawing goes to a TutorBoxImage while one is
 * attached and to the plain nothing_ surface otherwise. ProgramTutor puts its TableTutor into the
 * play ports for as long as it lives.
 */
#include "tutor/qt/qt_tutor_view.h"

#include "play/ports/ports.h"
#include "tutor/qt/window_freq.h"
#include "tutor/qt/window_stop.h"

namespace tutor::qt {

void QtTutorView::attachTutorBox(QImage& image, QPoint origin, std::function<void()> changed)
{
    box_ = std::make_unique<TutorBoxImage>(image, origin);
    // Applies the style stored by setTextStyle(), so a box attached after that call still gets it.
    box_->setItalic(italic_);
    box_->setBold(bold_);
    box_->setChanged(std::move(changed));
}

void QtTutorView::detachTutorBox() { box_.reset(); }

void QtTutorView::setTextStyle(bool italic, bool bold)
{
    italic_ = italic;
    bold_ = bold;
    if (box_) {
        box_->setItalic(italic);
        box_->setBold(bold);
    }
}

TutorBoxSurface& QtTutorView::tutorBox()
{
    if (box_)
        return *box_;
    return nothing_;
}

bool QtTutorView::showStopDialog(DecisionGrade grade) { return Window_Stop::ask(grade, dialogParent_); }

void QtTutorView::redrawStatisticsWindow()
{
    if (Window_Freq* window = Window_Freq::current()) {
        window->drawfreq();
        window->draw_statsession();
    }
}

ProgramTutor::ProgramTutor() { play::ports::ports().tutor = &port; }

ProgramTutor::~ProgramTutor()
{
    // Clears the slot only while it still holds this port.
    if (play::ports::ports().tutor == &port)
        play::ports::ports().tutor = nullptr;
}

}  // namespace tutor::qt
