#pragma once

// The tutor box drawn into an image: the main window's tutor-box canvas
// hands its backing image (and, if the box is part of a larger image, the
// box's top-left corner in it); every drawing goes straight into the image
// and then tells the canvas to repaint.

#include "tutor/qt/tutor_pictures.h"
#include "tutor/tutor_box.h"

#include <QImage>
#include <QPoint>

#include <functional>

namespace tutor::qt {

class TutorBoxImage final : public TutorBoxSurface {
public:
    explicit TutorBoxImage(QImage& target, QPoint origin = {}, const TutorPictures& pictures = tutorPictures());

    // The text style the start-up applies to the tutor box.
    void setItalic(bool on) { italic_ = on; }
    void setBold(bool on) { bold_ = on; }
    // Run after every drawing, to have the canvas repaint.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    void fillRect(int x, int y, int width, int height, rules::Rgb colour) override;
    void frameRect(int x, int y, int width, int height, rules::Rgb colour) override;
    void drawText(std::string_view text, int x, int y, int wrapWidth, bool condensed, std::string_view font, int size,
                  rules::Rgb colour) override;
    void drawTutorPicture(int k, int x, int y) override;

private:
    void changed();

    QImage& target_;
    QPoint origin_;
    const TutorPictures& pictures_;
    bool italic_ = false;
    bool bold_ = false;
    std::function<void()> changed_;
};

}  // namespace tutor::qt
