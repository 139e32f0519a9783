#pragma once

// A regular file handed to Qt's readers (QImageReader) already open. Qt's
// own open by name waits on a named pipe; the file is opened without
// waiting instead (platform/regular_file.h) and Qt reads the open file.

#include "platform/regular_file.h"

#include <QFile>

namespace platform::qt {

// Opens `device` on `file` when it is an open regular file, which it then
// holds and closes; false, with `device` closed, otherwise. A reader of
// pictures on such a device tells the format from the bytes, not the name.
bool openDevice(RegularFile& file, QFile& device);

}  // namespace platform::qt
