#pragma once

#include <QString>

namespace gen {

// Draws every picture sheet of the program into the folder; false when one
// cannot be written.
bool writePictures(const QString& folder);

}  // namespace gen
