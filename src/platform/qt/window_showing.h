#pragma once

// Showing and hiding a small window in quick turns. A window manager frames
// a window shown, and takes a hidden one out of its frame, on its own time;
// asked to map the window again before it has let go of it, or to hide it
// while it is still framing it, some (KWin, mutter) lose a request or frame
// the window anew where they like: the window then stays off the screen
// while the program believes it shown, or climbs to the screen's top. So
// each showing or hiding waits until the window manager has finished with
// the last one (or, should it never say so, a while). Presses that come
// faster than that still each count: the last one asked is the one done.

#include <functional>

class QWidget;

namespace platform::qt {

// Runs `show`, or `hide`, now, or once the window manager has finished with
// `window`'s last showing or hiding; a showing or hiding still waiting for
// `window` is dropped for it. One that would leave the window as it is
// (shown again while shown) only drops the one waiting.
void showInTurn(QWidget& window, std::function<void()> show);
void hideInTurn(QWidget& window, std::function<void()> hide);

}  // namespace platform::qt
