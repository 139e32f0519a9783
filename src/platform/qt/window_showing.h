#pragma once

// Showing a small window again soon after hiding it. A window manager takes
// a hidden window off its frame on its own time; asked to map the window
// again before it has done so, some (KWin, mutter) lose the request or frame
// the window anew where they like: the window then stays off the screen
// while the program believes it shown, or climbs to the screen's top. So a
// window hidden a moment ago is shown again only once the window manager
// has let go of it (handed it back to the root window and withdrawn its
// state), or after a while should it never say so. Presses that come
// faster than that still each count: a show waiting is replaced by the next
// one, or dropped by a hiding.

#include <functional>

class QWidget;

namespace platform::qt {

// Runs `show` now, or once the window manager has let go of the hidden
// `window`. A show still waiting for `window` is dropped for this one.
void showOnceLetGo(QWidget& window, std::function<void()> show);

// Drops a show still waiting for `window`, as its hiding does.
void dropWaitingShow(QWidget& window);

}  // namespace platform::qt
