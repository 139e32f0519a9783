#pragma once

#include <QImage>

#include <memory>

namespace display {

// A picture of the table: an image and its transparency setting. With the
// setting on, pure white pixels are not drawn, so what lies beneath shows
// through them. Pictures are shared objects: whoever holds one holds the
// same object, and a setting made on it holds for every holder.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image);

    // A new picture of the given size, white all over.
    static std::shared_ptr<Picture> blank(int width, int height);

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    void setTransparent(bool on) { transparent_ = on; }
    bool transparent() const { return transparent_; }

    // The picture as stored, every pixel opaque; drawing into it goes here.
    QImage& image()
    {
        masked_ = QImage();
        return image_;
    }
    const QImage& image() const { return image_; }
    // What drawing the picture puts down: with transparency on, pure white
    // is left out.
    const QImage& drawable() const;

private:
    QImage image_;
    mutable QImage masked_;
    bool transparent_ = false;
};

using PictureRef = std::shared_ptr<Picture>;

// The image with pure white pixels made fully transparent.
QImage withoutWhite(const QImage& image);

}  // namespace display
