/*
 * Builds paths into the resources folder: the platform's read-only data directory joined with
 * resources::kFolder.
 */
#include "display/resource_files.h"

#include "display/resource_layout.h"
#include "platform/services.h"

#include <string>

namespace display {

std::filesystem::path resourcesFolder()
{
    return platform::dataFolder().readOnlyDir() / std::string(resources::kFolder);
}

std::filesystem::path resourceFile(std::string_view name) { return resourcesFolder() / std::string(name); }

}  // namespace display
