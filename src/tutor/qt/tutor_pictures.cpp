/*
 * Keeps the six tutor pictures, each starting as a generated plate and replaceable by setPicture()
 * or loadFrom(). tutorPictures() gives one shared set, built on first use. An index outside 0..5
 * reads or draws picture 0, and setPicture() ignores it.
 */
#include "tutor/qt/tutor_pictures.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QPainter>

#include <cstdio>

namespace tutor::qt {

namespace {

struct Plate {
    QColor fill;
    const char* text;
};

// Off-white lettering: pure white is the pictures' transparent colour.
const QColor kLettering(250, 250, 244);

// Indexed like the pictures: entry 0 is the neutral plate and 1..5 are the grades.
const std::array<Plate, TutorPictures::kCount> kPlates = {{
    {QColor(44, 48, 64), "TUTOR"},
    {QColor(190, 28, 36), "SERIOUS ERROR"},
    {QColor(214, 104, 24), "MAJOR ERROR"},
    {QColor(186, 150, 16), "MODERATE ERROR"},
    {QColor(32, 118, 150), "MINOR ERROR"},
    {QColor(40, 140, 64), "ALLOWABLE"},
}};

}  // namespace

TutorPictures::TutorPictures()
{
    for (int k = 0; k < kCount; ++k)
        pictures_[k] = placeholder(k);
}

// For example, picture(9) and picture(-1) both return picture 0.
const QImage& TutorPictures::picture(int k) const { return pictures_[k >= 0 && k < kCount ? k : 0]; }

void TutorPictures::setPicture(int k, const QImage& image)
{
    if (k < 0 || k >= kCount)
        return;
    pictures_[k] = image.isNull() ? placeholder(k) : image;
}

int TutorPictures::loadFrom(const QString& folder)
{
    int loaded = 0;
    const QDir dir(folder);
    for (int k = 0; k < kCount; ++k) {
        // Picture k reads 900 + k, so k = 3 reads "903.pict" in the folder.
        const QString name = QString::number(900 + k) + ".pict";
        QImageReader reader(dir.filePath(name));
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        // A failed read leaves whatever the slot held, whether the placeholder or an earlier
        // image, and is not counted.
        if (image.isNull()) {
            std::fprintf(stderr, "kelvane: tutor picture %s could not be read; a plain one stands in\n",
                         qPrintable(dir.filePath(name)));
            continue;
        }
        pictures_[k] = image;
        ++loaded;
    }
    return loaded;
}

QImage TutorPictures::placeholder(int k)
{
    const Plate& plate = kPlates[k >= 0 && k < kCount ? k : 0];
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(plate.fill);
    QPainter p(&image);
    p.setPen(plate.fill.darker(150));
    // The outline's far edges sit at kWidth - 1 and kHeight - 1, so the one-pixel frame stays
    // inside the 155 x 28 image.
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kLettering);
    p.drawText(QRect(2, 2, kWidth - 4, kHeight - 4), Qt::AlignCenter, QString::fromLatin1(plate.text));
    return image;
}

TutorPictures& tutorPictures()
{
    // Built on the first call and shared afterwards.
    static TutorPictures pictures;
    return pictures;
}

}  // namespace tutor::qt
