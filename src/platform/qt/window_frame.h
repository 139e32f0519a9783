#pragma once

// The frames a window manager puts around the program's windows: the frame
// a small window asks for, and the frame it got.

#include <QMargins>
#include <QPoint>

#include <cstdint>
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

// A window in its frame: its top left on the screen (inside the frame), and
// which frame holds it (a window shown again, or taken on by another window
// manager, is in a new frame).
struct FramedPlace {
    QPoint at;
    std::uintptr_t frame = 0;
    bool operator==(const FramedPlace&) const = default;
};

// Where `window` stands, as the X server says at the moment of asking,
// while it is shown and a running window manager has it mapped in its
// frame. None otherwise: hidden, not yet framed or let go of, with no window
// manager, and off X11. Qt's own record of a window's place follows the
// events the window manager sends, and while it frames a window or lets go
// of one these can name passing places (the corner of a frame just made,
// the screen's corner): a place read then is nobody's choice.
std::optional<FramedPlace> placeWhileFramed(const QWidget& window);

// Whether the program's windows are framed by an X11 window manager, whose
// word placeWhileFramed passes on. Elsewhere (offscreen) a window stands
// where Qt puts it.
bool placesComeFromX11();

// Asks the window manager to move the shown `window` (its top left inside
// the frame) to `topLeft`, whatever Qt believes of its place: Qt passes over
// a move to where it believes the window stands already, and while a window
// manager frames a window Qt may be told a place it has left.
void askToMoveTo(const QWidget& window, QPoint topLeft);

// Whether the window manager has yet to finish with the last showing or
// hiding of `window`, which it does on its own time: shown, but not yet
// mapped in its frame; hidden, but still held in its frame.
bool windowManagerBusyWith(const QWidget& window);

// Runs `changed` from the event loop each time the window manager reports
// another frame around `window`, or takes it into a frame, for as long as
// `window` exists.
void onFrameReported(QWidget& window, std::function<void()> changed);

}  // namespace platform::qt
