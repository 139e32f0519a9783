/*
 * Paints the window's surface as a fill of the background colour with the backdrop picture laid
 * over it from the top left, and reports the first paint once through onFirstPaint.
 */
#include "platform/qt/backdrop_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform::qt {

BackdropWidget::BackdropWidget(QWidget* parent, const QSize& size) : QWidget(parent), backColor_(51, 51, 51)
{
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackdropWidget::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    update();
}

void BackdropWidget::setBackdrop(const QImage& picture)
{
    backdrop_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void BackdropWidget::paintBackground(QPainter& painter, const QRect& area, const QPoint& to) const
{
    painter.fillRect(QRect(to, area.size()), backColor_);
    if (backdrop_.isNull())
        return;
    // Only the part of area the picture reaches is drawn, shifted by where it starts in area: area
    // (500,0,200,100) over a 600-wide picture draws its columns 500 to 599 at to.
    const QRect covered = area.intersected(backdrop_.rect());
    if (!covered.isEmpty())
        painter.drawImage(to + (covered.topLeft() - area.topLeft()), backdrop_, covered);
}

void BackdropWidget::paintEvent(QPaintEvent* event)
{
    {
        // Scoped so the painter has ended before onFirstPaint runs.
        QPainter painter(this);
        paintBackground(painter, event->rect(), event->rect().topLeft());
    }
    if (!painted_) {
        painted_ = true;
        if (onFirstPaint)
            onFirstPaint();
    }
}

}  // namespace platform::qt
