#pragma once

// A window of the program that belongs to another, as the tool windows
// belong to the table: the window manager keeps it above its owner, so a
// click on the owner (its menu bar included) never buries it with its title
// bar and close box, and counts it among the owner's windows (KWin hides an
// owner's palettes while a window that is not one of its own is active).
// Qt says so itself only of dialogs and tool palettes; a document window
// says it here, on X11 (WM_TRANSIENT_FOR), and stays a document window in
// every other respect: not modal, with its own minimise box.

class QWidget;

namespace platform::qt {

// `window` (a top-level window with a parent widget) is kept above the
// parent's window each time it is shown. Does nothing off X11.
void keepAboveOwner(QWidget& window);

}  // namespace platform::qt
