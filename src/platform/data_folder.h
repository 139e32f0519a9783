#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the program's files live. Files the program writes (settings,
// records, the resume state, default pays, the stored background) go to the
// writable folder; files shipped with the program ("Hands", the default
// background, resources) are read from beside the executable. The two are
// one folder unless the program's own folder cannot be written.
class DataFolder {
public:
    DataFolder() = default;
    DataFolder(std::filesystem::path writable, std::filesystem::path readOnly)
        : writable_(std::move(writable)), readOnly_(std::move(readOnly))
    {
    }

    std::filesystem::path writableFile(const std::string& name) const { return writable_ / name; }
    std::filesystem::path readOnlyFile(const std::string& name) const { return readOnly_ / name; }
    const std::filesystem::path& writableDir() const { return writable_; }
    const std::filesystem::path& readOnlyDir() const { return readOnly_; }
    // The files the program writes live elsewhere than beside it: its own
    // folder could not be written.
    bool writesElsewhere() const { return writable_ != readOnly_; }

private:
    std::filesystem::path writable_ = ".";
    std::filesystem::path readOnly_ = ".";
};

}  // namespace platform
