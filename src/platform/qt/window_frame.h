#pragma once

// The frames a window manager puts around the program's windows: the frame
// a small window asks for, and the frame it got.

#include <QMargins>

#include <functional>
#include <optional>

class QWidget;

namespace platform::qt {

// Asks for a frame with the title and a close box, and no minimise or
// maximise box. Qt asks through the window's hints, which most window
// managers follow. Some (openbox among them) pass over them and give every
// framed window all three boxes, which cut a short title down to a few
// letters; those leave the two boxes off a toolbar window. A toolbar is
// framed very differently elsewhere, though: metacity gives it no frame at
// all, fluxbox a title bar without a close box. So the window is first
// shown as what it is; should the window manager let it be minimised or
// maximised all the same, it is shown again as a toolbar, and stays one only
// if it then has a title bar and can be moved and closed. What is learnt
// holds while that window manager runs: later windows get their type before
// they are first shown. Should another take the screen, it is learnt again,
// and a window shown as a toolbar becomes what it is again at once. On X11
// with a window manager only; elsewhere the window keeps the frame Qt asks
// for. (The trial's decisions: frame_trial.h.)
void askForTitleAndCloseBoxOnly(QWidget& window);

// The frame around `window` as the window manager reports it
// (_NET_FRAME_EXTENTS: left, top, right, bottom) while it holds the window in
// that frame. None before it has, while the window is hidden, after the
// window manager has quit, off X11, and with no window manager.
std::optional<QMargins> reportedFrame(const QWidget& window);

// Whether a running window manager has `window` mapped in its frame now: a
// place read now is one a window manager framed.
bool framedNow(const QWidget& window);

// Runs `changed` from the event loop each time the window manager reports
// another frame around `window`, or takes it into a frame, for as long as
// `window` exists.
void onFrameReported(QWidget& window, std::function<void()> changed);

}  // namespace platform::qt
