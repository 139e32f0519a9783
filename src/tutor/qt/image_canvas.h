#pragma once

// A canvas with a backing image: drawing goes into the image at any time,
// and painting only copies the image to the screen.

#include <QImage>
#include <QWidget>

namespace tutor::qt {

class ImageCanvas final : public QWidget {
public:
    ImageCanvas(QSize size, QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace tutor::qt
