#include "display/resources.h"

#include "display/placeholder_pictures.h"
#include "platform/qt/regular_file_device.h"
#include "platform/regular_file.h"
#include "platform/services.h"

#include <QImageReader>

#include <iostream>

namespace display {

QImage readPictureFile(const std::filesystem::path& file, std::string* notAFile)
{
    if (notAFile)
        notAFile->clear();
    platform::RegularFile opened(file);
    if (opened.state() == platform::RegularFile::State::NotAFile && notAFile)
        *notAFile = platform::notAFile(opened.instead());
    QFile device;
    if (!platform::qt::openDevice(opened, device))
        return {};
    QImageReader reader(&device);
    // The allocation limit bounds the decoder's memory. The header size is checked next and
    // rejects more than 8192 pixels on either side before any pixel is decoded; an invalid size
    // leaves the outcome to read().
    reader.setAllocationLimit(kMaxPictureMegabytes);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > 8192 || size.height() > 8192))
        return {};
    return reader.read();
}

Resources::Resources() : folder_(platform::dataFolder().readOnlyDir() / std::string(resources::kFolder)) {}

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

PictureRef Resources::picture(const resources::Sheet& sheet)
{
    if (const auto it = loaded_.find(sheet.file); it != loaded_.end())
        return it->second;

    const std::filesystem::path file = folder_ / std::string(sheet.file);
    Read read;
    // A prefetched read is used once and then dropped from reading_; get() waits for its thread if
    // it is still decoding.
    if (const auto reading = reading_.find(sheet.file); reading != reading_.end()) {
        read = reading->second.get();
        reading_.erase(reading);
    } else {
        read.image = readPictureFile(file, &read.notAFile);
    }
    if (!read.image.isNull())
        return loaded_[std::string(sheet.file)] = std::make_shared<Picture>(std::move(read.image));

    if (warned_.insert(std::string(sheet.file)).second) {
        if (read.notAFile.empty())
            std::cerr << "kelvane: cannot read the picture " << file.string() << "; using a stand-in\n";
        else
            std::cerr << "kelvane: the picture " << file.string() << ' ' << read.notAFile << "; using a stand-in\n";
    }
    PictureRef& standIn = standIns_[std::string(sheet.file)];
    if (!standIn)
        standIn = std::make_shared<Picture>(placeholderSheet(sheet));
    return standIn;
}

void Resources::prefetch()
{
    for (const resources::Sheet& sheet : resources::kPictures) {
        // Files already loaded or still pending are skipped. The path is captured by value, so the
        // thread reads only its own copy.
        if (loaded_.count(sheet.file) || reading_.count(sheet.file))
            continue;
        reading_.emplace(std::string(sheet.file),
                         std::async(std::launch::async, [file = folder_ / std::string(sheet.file)] {
                             Read read;
                             read.image = readPictureFile(file, &read.notAFile);
                             return read;
                         }));
    }
}

Resources& tableResources()
{
    // It is built on the first call, so the data folder is looked up then.
    static Resources r;
    return r;
}

}  // namespace display
