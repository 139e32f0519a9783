/*
 * Holds a fixed-size RGB32 image, first filled with the window colour; each paint copies it
 * unscaled to the widget's top-left corner.
 */
#include "tutor/qt/image_canvas.h"

#include <QPainter>

namespace tutor::qt {

ImageCanvas::ImageCanvas(QSize size, QWidget* parent) : QWidget(parent), image_(size, QImage::Format_RGB32)
{
    setFixedSize(size);
    image_.fill(palette().color(QPalette::Window));
}

void ImageCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace tutor::qt
