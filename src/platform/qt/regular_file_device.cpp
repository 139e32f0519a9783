/*
 * Moves an open file's descriptor into a read-only QFile, and closes it here when Qt refuses it.
 */
#include "platform/qt/regular_file_device.h"

#include <unistd.h>

namespace platform::qt {

bool openDevice(RegularFile& file, QFile& device)
{
    if (!file.isOpen())
        return false;
    // Released from the file, so only the device or the close below ever closes it.
    const int fd = file.release();
    if (device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

}  // namespace platform::qt
