#include "storage/qt/background_picture.h"

#include "storage/atomic_file.h"

#include <QImageReader>
#include <QSaveFile>

namespace storage::qt {

namespace {

bool tooLarge(QSize size)
{
    return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide
           || static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels;
}

QString tooLargeMessage(QSize size)
{
    return QStringLiteral("The picture is too large (%1 x %2 pixels). Pictures up to %3 pixels a side are accepted.")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPictureSide);
}

}  // namespace

PictureRead readPicture(const std::filesystem::path& file)
{
    PictureRead result;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return result;
    const QString name = QString::fromStdString(file.filename().string());
    if (!std::filesystem::is_regular_file(file, error)) {
        result.problem = QStringLiteral("\"%1\" is not a picture file.").arg(name);
        return result;
    }
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setAllocationLimit(kPictureAllocationLimitMB);
    const QSize claimed = reader.size();
    if (claimed.isValid() && tooLarge(claimed)) {
        result.problem = tooLargeMessage(claimed);
        return result;
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        result.problem = QStringLiteral("Cannot read \"%1\" as a picture.").arg(name);
        return result;
    }
    if (tooLarge(picture.size())) {
        result.problem = tooLargeMessage(picture.size());
        return result;
    }
    result.picture = std::move(picture);
    return result;
}

bool writeCurrentBack(const QImage& picture, const std::filesystem::path& file)
{
    if (picture.isNull())
        return false;
    std::error_code error;
    if (std::filesystem::exists(file, error) && readPicture(file).picture.isNull()) {
        storage::KeptCopy kept;
        if (storage::keepBackupCopy(file, kept))
            return false;
    }
    QSaveFile out(QString::fromStdString(storage::writeTarget(file).string()));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&out, "PNG")) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace storage::qt
