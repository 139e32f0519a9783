/*
 * Connects the tutor's drawing to the main window. The tutor plates are first loaded from the
 * picture resources. The tutor then draws into an off-screen image, and a callback copies that
 * image onto the window's "Canvas7" canvas. The destructor detaches that box before the image and
 * the tutor are destroyed. The text style is applied separately, once the start-up settings are
 * known.
 */
#include "ui/tutor_wiring.h"

#include "display/resource_layout.h"
#include "display/resources.h"
#include "platform/qt/canvas_widget.h"
#include "play/settings.h"
#include "tutor/qt/qt_tutor_view.h"
#include "tutor/qt/tutor_pictures.h"
#include "tutor/qt/window_detail.h"
#include "tutor/qt/window_freq.h"
#include "tutor/tutor_box.h"
#include "ui/mainwindow.h"

namespace ui {

namespace {

// The plates the tutor shows come from the same picture files as the rest
// of the table (a missing file gets the resources' own stand-in).
void givePictures(display::Resources& resources)
{
    const auto& plates = display::resources::kTutorPlates;
    // Plate k of the resource list becomes tutor picture k; a plate the resources give no picture
    // for is not set.
    for (std::size_t k = 0; k < plates.size(); ++k)
        if (const display::PictureRef picture = resources.picture(plates[k]))
            tutor::qt::tutorPictures().setPicture(static_cast<int>(k), picture->image());
}

}  // namespace

TutorWiring::TutorWiring(Mainwindow& window, display::Resources& resources)
    : box_(tutor::box::kWidth, tutor::box::kHeight, QImage::Format_RGB32),
      tutor_(std::make_unique<tutor::qt::ProgramTutor>())
{
    givePictures(resources);
    // The box stays black until the tutor first draws into it.
    box_.fill(Qt::black);
    platform::qt::CanvasWidget* canvas = window.canvas("Canvas7");
    // After each tutor drawing, the box is copied pixel for pixel to the canvas's top-left corner.
    // The painter's transform, clip, opacity and blend mode are reset for the copy and then
    // restored, so the display's open painter keeps its state.
    tutor_->view.attachTutorBox(box_, {}, [this, canvas] {
        QPainter& p = canvas->painter();
        p.save();
        p.resetTransform();
        p.setClipping(false);
        p.setOpacity(1.0);
        // Source mode overwrites the canvas pixels instead of blending the box with them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), box_);
        p.restore();
        canvas->requestUpdate();
    });
    tutor_->view.setDialogParent(&window);
}

// The callback captures this and box_, so it must be detached before either is destroyed.
TutorWiring::~TutorWiring() { tutor_->view.detachTutorBox(); }

void TutorWiring::applyTextStyle()
{
    const Module1::Settings& set = Module1::settings();
    tutor_->view.setTextStyle(set.F_DrawTextItalic, set.F_DrawTextBold);
}

void TutorWiring::openDetail(Mainwindow& window) { tutor::qt::Window_Detail::showModal(&window); }

void TutorWiring::openStatistics(Mainwindow& window) { tutor::qt::Window_Freq::open(&window); }

}  // namespace ui
