#pragma once

#include "display/picture.h"
#include "display/resource_layout.h"

#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>

namespace display {

// The picture resources, each opened from the resources folder on first
// use and from then on handed out as the same object. A file that is
// missing or unreadable, or something else in its place, gets a stand-in of
// the sheet's size and one warning on standard error; later calls look for
// the file again, so a picture put back is found.
class Resources {
public:
    // The folder "Resources" beside the program.
    Resources();
    explicit Resources(std::filesystem::path folder);

    PictureRef picture(const resources::Sheet& sheet);
    const std::filesystem::path& folder() const { return folder_; }

    // Starts reading every picture file on threads of its own, so that the
    // decoding overlaps the rest of the start-up; picture() then takes the
    // result (waiting for it if need be).
    void prefetch();

private:
    std::filesystem::path folder_;
    struct Read {
        QImage image;
        std::string notAFile;  // see readPictureFile
    };
    std::map<std::string, std::future<Read>, std::less<>> reading_;
    std::map<std::string, PictureRef, std::less<>> loaded_;
    std::map<std::string, PictureRef, std::less<>> standIns_;
    std::set<std::string, std::less<>> warned_;
};

// The program's one set of picture resources (the folder is looked up on
// first use).
Resources& tableResources();

// The largest picture file the program will decode, in megabytes of pixels;
// a real sheet is far smaller, and a garbled one must not take the memory
// of the machine.
inline constexpr int kMaxPictureMegabytes = 64;

// Reads a picture file of any format Qt knows; a null image when the file
// is missing, unreadable or larger than the limit, or when something other
// than a file stands at its name (never waiting on a named pipe there).
// `notAFile`, when given, says why in that last case
// (platform::notAFile), and is emptied otherwise.
QImage readPictureFile(const std::filesystem::path& file, std::string* notAFile = nullptr);

}  // namespace display
