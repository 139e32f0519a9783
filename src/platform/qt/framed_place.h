#pragma once

// Where a window stands on the screen while a window manager has it in its
// frame, as the X server says at the moment of asking. Qt's own record of a
// window's place follows the events the window manager sends, and while it
// frames a window or lets go of one these can name passing places (the
// corner of a frame just made, the screen's corner): a place read then is
// nobody's choice.

#include <QPoint>

#include <cstdint>
#include <optional>

class QWidget;

namespace platform::qt {

// A window in its frame: its top left on the screen (inside the frame), and
// which frame holds it (a window shown again, or taken on by another window
// manager, is in a new frame).
struct FramedPlace {
    QPoint at;
    std::uintptr_t frame = 0;
    bool operator==(const FramedPlace&) const = default;
};

// Where `window` stands, while it is shown and a running window manager has
// it reparented into a frame of its own. None otherwise: hidden, not yet
// framed or let go of, with no window manager, and off X11.
std::optional<FramedPlace> placeWhileFramed(const QWidget& window);

// Whether the program runs on X11, where windows are framed as above.
bool framesAreTold();

}  // namespace platform::qt
