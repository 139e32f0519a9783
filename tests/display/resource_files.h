#pragma once

// Where the build put the generated pictures and sounds.

#include <QString>

#include <string_view>

#ifndef KELVANE_RESOURCE_DIR
#error "KELVANE_RESOURCE_DIR must name the generated Resources folder"
#endif

namespace resource_test {

inline QString resourcePath(std::string_view file)
{
    return QString(KELVANE_RESOURCE_DIR) + "/" + QString::fromUtf8(file.data(), static_cast<int>(file.size()));
}

}  // namespace resource_test
