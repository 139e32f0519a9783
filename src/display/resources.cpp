#include "display/resources.h"

#include "display/placeholder_pictures.h"
#include "platform/services.h"

#include <QImageReader>

#include <iostream>

namespace display {

QImage readPictureFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return {};
    QImageReader reader(QString::fromStdString(file.string()));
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
    QImage image;
    if (const auto reading = reading_.find(sheet.file); reading != reading_.end()) {
        image = reading->second.get();
        reading_.erase(reading);
    } else {
        image = readPictureFile(file);
    }
    if (!image.isNull())
        return loaded_[std::string(sheet.file)] = std::make_shared<Picture>(std::move(image));

    if (warned_.insert(std::string(sheet.file)).second)
        std::cerr << "kelvane: cannot read the picture " << file.string() << "; using a stand-in\n";
    PictureRef& standIn = standIns_[std::string(sheet.file)];
    if (!standIn)
        standIn = std::make_shared<Picture>(placeholderSheet(sheet));
    return standIn;
}

void Resources::prefetch()
{
    for (const resources::Sheet& sheet : resources::kPictures) {
        if (loaded_.count(sheet.file) || reading_.count(sheet.file))
            continue;
        reading_.emplace(std::string(sheet.file),
                         std::async(std::launch::async, readPictureFile, folder_ / std::string(sheet.file)));
    }
}

Resources& tableResources()
{
    static Resources r;
    return r;
}

}  // namespace display
