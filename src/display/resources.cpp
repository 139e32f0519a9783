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

Resources::Resources() : folder_(platform::dataFolder().readOnlyDir() / "Resources") {}

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

PictureRef Resources::picture(Sheet sheet)
{
    const auto index = static_cast<std::size_t>(sheet);
    if (loaded_[index])
        return loaded_[index];

    const SheetLayout& layout = layoutOf(sheet);
    const std::filesystem::path file = folder_ / std::string(layout.file);
    QImage image = readPictureFile(file);
    if (!image.isNull()) {
        loaded_[index] = std::make_shared<Picture>(std::move(image));
        return loaded_[index];
    }

    if (warned_.insert(std::string(layout.file)).second)
        std::cerr << "kelvane: cannot read the picture " << file.string() << "; using a stand-in\n";
    if (!standIns_[index])
        standIns_[index] = std::make_shared<Picture>(placeholderSheet(sheet));
    return standIns_[index];
}

Resources& resources()
{
    static Resources r;
    return r;
}

}  // namespace display
