#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace platform::qt {

// A control the table draws on at any time, not only while it is painted.
// Drawing goes into a backing image through painter(); requestUpdate() asks
// the window system to show it, and paintEvent only copies the image to the
// screen. Nothing that runs inside paintEvent ever lets other events run, so
// a repaint can never re-enter a game step.
class CanvasWidget final : public QWidget {
public:
    CanvasWidget(QWidget* parent, const QRect& geometry);

    // The painter of the backing image. It stays open between drawing calls
    // (opening one per character would cost more than the character) and is
    // closed before the image is read or copied to the screen.
    QPainter& painter();
    // The backing image with every drawing call so far in it.
    const QImage& image();
    void requestUpdate() { update(); }

    // Mouse buttons pressed and released over the canvas, in canvas pixels.
    std::function<void(QPoint)> onMouseDown;
    std::function<void(QPoint)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void endPainting();

    QImage image_;
    QPainter painter_;
};

}  // namespace platform::qt
