/*
 * Gives Qt's XCB connection only on the xcb platform, else null; x11Root reads the first screen's
 * root window from the connection setup.
 */
#include "platform/qt/x11_connection.h"

#ifdef KELVANE_HAVE_XCB
#include <QGuiApplication>

namespace platform::qt {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t x11Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

}  // namespace platform::qt
#endif
