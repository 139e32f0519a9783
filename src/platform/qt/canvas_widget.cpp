/*
 * Backs the canvas with an RGB32 image that drawing calls write through one long-lived painter.
 * The painter is ended whenever the image is read or copied to the screen, and the next painter()
 * call reopens it.
 */
#include "platform/qt/canvas_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>

namespace platform::qt {

CanvasWidget::CanvasWidget(QWidget* parent, const QRect& geometry)
    : QWidget(parent), image_(geometry.size(), QImage::Format_RGB32)
{
    image_.fill(Qt::black);
    setGeometry(geometry);
    setFixedSize(geometry.size());
    setFocusPolicy(Qt::NoFocus);
    // The image covers the whole widget: nothing needs erasing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPainter& CanvasWidget::painter()
{
    // Reopened on demand after endPainting, so drawing after a repaint goes on in the same image.
    if (!painter_.isActive())
        painter_.begin(&image_);
    return painter_;
}

const QImage& CanvasWidget::image()
{
    // Qt wants a painter on an image ended before the image is read.
    endPainting();
    return image_;
}

void CanvasWidget::endPainting()
{
    if (painter_.isActive())
        painter_.end();
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    endPainting();
    QPainter screen(this);
    const QRect area = event->rect();
    // Copies only the exposed rectangle, at the same place, since image and widget share
    // coordinates.
    screen.drawImage(area.topLeft(), image_, area);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    // Only the left button reaches the callbacks, and a press with no callback set is dropped.
    if (event->button() == Qt::LeftButton && onMouseDown)
        onMouseDown(event->position().toPoint());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onMouseUp)
        onMouseUp(event->position().toPoint());
}

}  // namespace platform::qt
