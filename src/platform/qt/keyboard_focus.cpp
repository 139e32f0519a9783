#include "platform/qt/keyboard_focus.h"

#include "platform/qt/x11_connection.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#ifdef KELVANE_HAVE_XCB
#include <cstdlib>
#include <memory>
#endif

namespace platform::qt {

#ifdef KELVANE_HAVE_XCB

namespace {

// The program's shown window that has the X server's keyboard focus, if any.
QWindow* windowWithTheKeyboard(xcb_connection_t* c)
{
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    // None and PointerRoot name no window.
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->handle() && static_cast<xcb_window_t>(w->winId()) == focus->focus)
            return w;
    return nullptr;
}

// The focus event the X server sends a window that gets the keyboard, sent
// to the program alone (an empty event mask sends an event to the window's
// own client only), so that Qt takes it in as it takes in the server's.
void tellQtItHasTheKeyboard(xcb_connection_t* c, QWindow& window)
{
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = static_cast<xcb_window_t>(window.winId());
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(c, 0, event.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void checkAfterFocusLost()
{
    // Looked at once the events of the change that took the focus away have
    // all been handled: a focus that moves on within them is no loss.
    QTimer::singleShot(0, qGuiApp, [] {
        if (QGuiApplication::focusWindow())
            return;
        xcb_connection_t* c = x11Connection();
        if (!c)
            return;
        if (QWindow* w = windowWithTheKeyboard(c))
            tellQtItHasTheKeyboard(c, *w);
    });
}

}  // namespace

void keepKeyboardFocusInStep()
{
    if (!x11Connection())
        return;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* now) {
        if (!now)
            checkAfterFocusLost();
    });
}

#else

void keepKeyboardFocusInStep() {}

#endif

}  // namespace platform::qt
