#pragma once

// The program's connection to the X server, for the few things Qt does not
// say of its windows. None off X11 (Wayland, offscreen).

#ifdef KELVANE_HAVE_XCB
#include <xcb/xcb.h>

namespace platform::qt {

xcb_connection_t* x11Connection();
xcb_window_t x11Root(xcb_connection_t* c);

}  // namespace platform::qt
#endif
