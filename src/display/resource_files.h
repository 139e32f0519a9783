#pragma once

// Where the program's own pictures and sounds lie: the "Resources" folder
// beside the executable.

#include <filesystem>
#include <string_view>

namespace display {

std::filesystem::path resourcesFolder();
std::filesystem::path resourceFile(std::string_view name);

}  // namespace display
