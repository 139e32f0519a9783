#pragma once

// The frame a small window asks the window manager for.

class QWidget;

namespace platform::qt {

// Asks for a frame with the title and a close box, and no minimise or
// maximise box. Qt can only ask for that through hints that several window
// managers (openbox among them) pass over: they give every framed window all
// three boxes, and the boxes cut a short title down to a few letters. Every
// one of them leaves the two boxes off a toolbar window, so the window is
// typed as a toolbar first and as what it is after that, for a window
// manager that does not know the first. On X11 only; elsewhere the window
// keeps the frame Qt asks for. The type is set each time the window is
// shown, before the window manager sees it.
void askForTitleAndCloseBoxOnly(QWidget& window);

}  // namespace platform::qt
