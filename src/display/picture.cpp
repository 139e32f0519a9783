/*
 * Keeps each picture as opaque RGB32. With transparency on, drawable() builds on first use, and
 * caches, a copy whose pure white is cleared; the non-const image() drops that cache before
 * drawing changes it.
 */
#include "display/picture.h"

namespace display {

Picture::Picture(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

std::shared_ptr<Picture> Picture::blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return std::make_shared<Picture>(std::move(image));
}

const QImage& Picture::drawable() const
{
    if (!transparent_)
        return image_;
    if (masked_.isNull() && !image_.isNull())
        masked_ = withoutWhite(image_);
    return masked_;
}

QImage withoutWhite(const QImage& image)
{
    // Premultiplied, a cleared pixel is all zero; only fully opaque pure white matches.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu && qAlpha(line[x]) == 255)
                line[x] = 0;
    }
    return out;
}

}  // namespace display
