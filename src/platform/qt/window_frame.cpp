#include "platform/qt/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef KELVANE_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace platform::qt {

namespace {

#ifdef KELVANE_HAVE_XCB

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t found = reply->atom;
    std::free(reply);
    return found;
}

void typeAsToolbar(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const char* own = window.windowType() == Qt::Dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_UTILITY";
    std::vector<xcb_atom_t> types;
    for (const char* name : {"_NET_WM_WINDOW_TYPE_TOOLBAR", own, "_NET_WM_WINDOW_TYPE_NORMAL"})
        if (const xcb_atom_t a = atom(connection, name); a != XCB_ATOM_NONE)
            types.push_back(a);
    const xcb_atom_t property = atom(connection, "_NET_WM_WINDOW_TYPE");
    if (property == XCB_ATOM_NONE || types.empty())
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), property,
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(types.size()), types.data());
    xcb_flush(connection);
}

#endif

// Sets the type as the window is about to be shown: the show event comes
// after the window exists and before it is mapped, and Qt writes its own
// type again whenever it makes the window anew.
class TitleAndCloseBoxOnly final : public QObject {
public:
    explicit TitleAndCloseBoxOnly(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
#ifdef KELVANE_HAVE_XCB
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                typeAsToolbar(window_);
#endif
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void askForTitleAndCloseBoxOnly(QWidget& window) { window.installEventFilter(new TitleAndCloseBoxOnly(window)); }

}  // namespace platform::qt
