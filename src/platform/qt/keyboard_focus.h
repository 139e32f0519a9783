#pragma once

// Keeps Qt's idea of the window with the keyboard in step with the X
// server's. Qt learns it from the focus events X sends, and a window it
// gave up on does not come back without one. Under some window managers
// (KWin) a click on the table while a modal dialog is up moves the X focus
// to the table, Qt hands it to the dialog in its own books, and when the
// dialog closes no focus event follows: the keyboard is with the table, yet
// Qt believes no window has it, so every shortcut (Return, Escape, Ctrl+...)
// is dropped while plain keys still arrive. Whenever Qt finds itself with
// no window, the X server is asked where the keyboard is; if it is with one
// of the program's windows, Qt is told so, as the X server would have.

namespace platform::qt {

// Call once, after the application object exists. Does nothing off X11.
void keepKeyboardFocusInStep();

}  // namespace platform::qt
