/*
 * Reads background pictures within size limits and saves the chosen one back as a PNG. readPicture
 * checks what kind of entry the path names, then the size the image header claims, then the
 * decoded size, so an oversized picture is refused both before and after decoding.
 * writeCurrentBack encodes the picture in memory and stats the target. From that it decides
 * whether an unreadable file there must be kept aside first and what kind of entry may be
 * replaced. It then hands the bytes to the atomic writer and moves a kept copy back when the write
 * is reported as failed.
 */
#include "storage/qt/background_picture.h"

#include "platform/qt/regular_file_device.h"
#include "platform/regular_file.h"
#include "storage/atomic_file.h"

#include <QBuffer>
#include <QImageReader>

#include <cerrno>
#include <sys/stat.h>

namespace storage::qt {

namespace {

// A side over 8192 is refused on its own; otherwise the pixel count decides. For example, 8192 x
// 8192 is 67,108,864 pixels, over 40,000,000, so it is refused, while 6000 x 6000 (36,000,000)
// passes.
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
    platform::RegularFile opened(file);
    // A missing file gives a null picture with an empty problem, which callers take as nothing to
    // report.
    if (opened.state() == platform::RegularFile::State::Missing)
        return result;
    const std::string name = file.filename().string();
    if (opened.state() == platform::RegularFile::State::NotAFile) {
        result.problem = QString::fromStdString(platform::notAFileMessage(name, opened.instead()));
        return result;
    }
    const QString cannotRead = QStringLiteral("Cannot read \"%1\" as a picture.").arg(QString::fromStdString(name));
    QFile device;
    if (!platform::qt::openDevice(opened, device)) {
        result.problem = cannotRead;
        return result;
    }
    QImageReader reader(&device);
    reader.setAllocationLimit(kPictureAllocationLimitMB);
    // The size comes from the header, without decoding. An invalid size skips this check and
    // leaves the decision to the decoded size below.
    const QSize claimed = reader.size();
    if (claimed.isValid() && tooLarge(claimed)) {
        result.problem = tooLargeMessage(claimed);
        return result;
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        result.problem = cannotRead;
        return result;
    }
    if (tooLarge(picture.size())) {
        result.problem = tooLargeMessage(picture.size());
        return result;
    }
    result.picture = std::move(picture);
    return result;
}

bool writeCurrentBack(const QImage& picture, const std::filesystem::path& file, const storage::SystemCalls& calls)
{
    if (picture.isNull())
        return false;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG"))
            return false;
    }

    // A picture in place is simply replaced; a file that is none may be
    // something of the player's and is kept first; a named pipe or a loop
    // of links holds nothing to keep.
    storage::Replacing replacing = storage::Replacing::FilesOnly;
    storage::KeptCopy kept;
    struct stat info {};
    if (calls.stat(storage::writeTarget(file, calls).c_str(), &info) == 0) {
        // Only a regular file that cannot be read as a picture is kept aside. A true result from
        // keepBackupCopy ends the save with false before anything is written.
        if (S_ISREG(info.st_mode) && readPicture(file).picture.isNull() && storage::keepBackupCopy(file, kept, calls))
            return false;
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
            replacing = storage::Replacing::AnythingFound;
    } else if (errno == ELOOP) {
        replacing = storage::Replacing::AnythingFound;
    }
    // A true result here is treated as a failed write: the copy kept aside is renamed back to the
    // target and false is returned.
    if (storage::writeFileAtomically(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())),
                                     calls, replacing)) {
        if (kept.moved)
            calls.rename(kept.path.c_str(), storage::writeTarget(file, calls).c_str());
        return false;
    }
    return true;
}

}  // namespace storage::qt
