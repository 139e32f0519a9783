#pragma once

// Pictures for the table's background: one the user chooses, the factory
// picture "DefaultBack" shipped with the program, and "CurrentBack", the
// picture last applied, which the program keeps in its data folder.
//
// A picture file can claim any size; each is read with an allocation limit
// and refused beyond a bounded size, so that a hostile or broken file can
// neither exhaust memory nor crash the reader.

#include "storage/program_file_store.h"

#include <QImage>
#include <QString>

#include <filesystem>

namespace storage::qt {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 40'000'000;
inline constexpr int kPictureAllocationLimitMB = 256;

// "CurrentBack" is storage::kCurrentBackFile, one of the files the program
// writes.
inline constexpr const char* kDefaultBackFile = "DefaultBack";

struct PictureRead {
    QImage picture;   // null when it could not be read
    QString problem;  // what to tell the user then; empty for a missing file
};

// Reads a picture file within the limits above. Something other than a
// file at its name (a named pipe, never waited on) is not read, with the
// program files' message for it.
PictureRead readPicture(const std::filesystem::path& file);

// Saves the picture as "CurrentBack" (PNG, whole and atomically, as the
// text files are written). A file of that name the program cannot read as
// a picture is kept as "CurrentBack.bak" first; something that is not a
// file at all (a named pipe) is replaced. False when it could not be saved,
// and then a file kept is back in its place.
bool writeCurrentBack(const QImage& picture, const std::filesystem::path& file,
                      const storage::SystemCalls& calls = storage::SystemCalls());

}  // namespace storage::qt
