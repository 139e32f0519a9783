#include "platform/qt/window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#ifdef KELVANE_HAVE_XCB
#include "platform/qt/frame_facts.h"
#include "platform/qt/frame_trial.h"
#include "platform/qt/x11_connection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace platform::qt {

#ifdef KELVANE_HAVE_XCB

namespace {

// --- the X server ---------------------------------------------------------------------------

struct Atoms {
    xcb_atom_t frameExtents, allowedActions, windowType, wmState, supportingWmCheck, supported;
    xcb_atom_t toolbar, utility, dialog, normal;
    xcb_atom_t minimize, maximizeHorz, maximizeVert, close, move;
};

// Interned once, with one round trip for them all.
const Atoms& atoms(xcb_connection_t* c)
{
    static const Atoms known = [c] {
        const char* names[] = {"_NET_FRAME_EXTENTS",           "_NET_WM_ALLOWED_ACTIONS",
                               "_NET_WM_WINDOW_TYPE",          "WM_STATE",
                               "_NET_SUPPORTING_WM_CHECK",     "_NET_SUPPORTED",
                               "_NET_WM_WINDOW_TYPE_TOOLBAR",  "_NET_WM_WINDOW_TYPE_UTILITY",
                               "_NET_WM_WINDOW_TYPE_DIALOG",   "_NET_WM_WINDOW_TYPE_NORMAL",
                               "_NET_WM_ACTION_MINIMIZE",      "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE",
                               "_NET_WM_ACTION_MOVE"};
        constexpr std::size_t n = sizeof names / sizeof names[0];
        xcb_intern_atom_cookie_t cookies[n];
        for (std::size_t i = 0; i < n; ++i)
            cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
        xcb_atom_t got[n];
        for (std::size_t i = 0; i < n; ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            got[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
        }
        static_assert(sizeof(Atoms) == n * sizeof(xcb_atom_t));
        Atoms a;
        std::memcpy(&a, got, sizeof a);
        return a;
    }();
    return known;
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    return xcb_get_property(c, 0, window, name, type, 0, 1024);
}

// A property of 32-bit values asked for; none where the window does not
// have it (or is gone).
std::optional<std::vector<std::uint32_t>> property32(xcb_connection_t* c, xcb_get_property_cookie_t cookie,
                                                     xcb_atom_t type)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
    if (!reply || reply->type != type || reply->format != 32)
        return std::nullopt;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

std::optional<std::vector<std::uint32_t>> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                                     xcb_atom_t type)
{
    return property32(c, askProperty(c, window, name, type), type);
}

bool contains(const std::vector<std::uint32_t>& values, xcb_atom_t a)
{
    return std::find(values.begin(), values.end(), a) != values.end();
}

// The window through which the running window manager says it runs
// (EWMH's _NET_SUPPORTING_WM_CHECK, named on the root window and by the
// window itself); 0 with none. A window manager that quit, or was killed,
// may leave the root window naming a window that is gone or another's.
xcb_window_t windowManagerWindow(xcb_connection_t* c, std::optional<std::vector<std::uint32_t>> named)
{
    if (!named || named->empty() || (*named)[0] == 0)
        return 0;
    const xcb_window_t check = (*named)[0];
    const auto itself = property32(c, check, atoms(c).supportingWmCheck, XCB_ATOM_WINDOW);
    return itself && !itself->empty() && (*itself)[0] == check ? check : 0;
}

xcb_window_t windowManagerWindow(xcb_connection_t* c)
{
    return windowManagerWindow(c, property32(c, x11Root(c), atoms(c).supportingWmCheck, XCB_ATOM_WINDOW));
}

// The same, watched so that the program hears when that window manager
// goes: one that quits or is killed may leave the root window naming its
// window, and then no property changes.
xcb_window_t watchedWindowManagerWindow(xcb_connection_t* c)
{
    const xcb_window_t check = windowManagerWindow(c);
    if (!check)
        return 0;
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, check, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return 0;  // gone meanwhile
    }
    return check;
}

WmState wmStateOf(const std::optional<std::vector<std::uint32_t>>& state)
{
    if (!state || state->empty())
        return WmState::Absent;
    switch ((*state)[0]) {
    case 0: return WmState::Withdrawn;
    case 3: return WmState::Iconic;
    default: return WmState::Normal;
    }
}

// What the X server says of the window's frame, asked all at once.
FrameFacts frameFacts(xcb_connection_t* c, xcb_window_t window)
{
    const Atoms& a = atoms(c);
    const auto check = askProperty(c, x11Root(c), a.supportingWmCheck, XCB_ATOM_WINDOW);
    const auto state = askProperty(c, window, a.wmState, a.wmState);
    const auto extents = askProperty(c, window, a.frameExtents, XCB_ATOM_CARDINAL);
    const auto tree = xcb_query_tree(c, window);
    const auto attributes = xcb_get_window_attributes(c, window);

    FrameFacts facts;
    facts.state = wmStateOf(property32(c, state, a.wmState));
    if (const auto e = property32(c, extents, XCB_ATOM_CARDINAL); e && e->size() == 4)
        facts.extents = FrameExtents{static_cast<int>((*e)[0]), static_cast<int>((*e)[1]), static_cast<int>((*e)[2]),
                                     static_cast<int>((*e)[3])};
    if (auto* t = xcb_query_tree_reply(c, tree, nullptr)) {
        facts.reparented = t->parent != t->root;
        std::free(t);
    }
    if (auto* w = xcb_get_window_attributes_reply(c, attributes, nullptr)) {
        facts.mapped = w->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(w);
    }
    facts.windowManagerRuns = windowManagerWindow(c, property32(c, check, XCB_ATOM_WINDOW)) != 0;
    return facts;
}

// What the trial looks at, asked all at once.
TrialFacts trialFacts(xcb_connection_t* c, xcb_window_t window)
{
    const Atoms& a = atoms(c);
    const auto allowed = askProperty(c, window, a.allowedActions, XCB_ATOM_ATOM);
    const auto supported = askProperty(c, x11Root(c), a.supported, XCB_ATOM_ATOM);
    const auto extents = askProperty(c, window, a.frameExtents, XCB_ATOM_CARDINAL);

    TrialFacts facts;
    if (const auto actions = property32(c, allowed, XCB_ATOM_ATOM))
        facts.allowed = AllowedActions{contains(*actions, a.minimize),
                                       contains(*actions, a.maximizeHorz) || contains(*actions, a.maximizeVert),
                                       contains(*actions, a.move), contains(*actions, a.close)};
    const auto told = property32(c, supported, XCB_ATOM_ATOM);
    facts.allowedActionsTold = told && contains(*told, a.allowedActions);
    if (const auto e = property32(c, extents, XCB_ATOM_CARDINAL); e && e->size() == 4)
        facts.frameTop = static_cast<int>((*e)[2]);
    return facts;
}

void setTypes(xcb_connection_t* c, xcb_window_t window, const std::vector<xcb_atom_t>& types)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms(c).windowType, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(types.size()), types.data());
    xcb_flush(c);
}

// Takes a mapped window off the screen for good as far as the window
// manager is concerned (ICCCM's withdrawal: unmapped, and the root window
// told so), so that it can be mapped again as a new window.
void withdraw(xcb_connection_t* c, xcb_window_t window)
{
    xcb_unmap_window(c, window);
    xcb_unmap_notify_event_t notify{};
    notify.response_type = XCB_UNMAP_NOTIFY;
    notify.event = x11Root(c);
    notify.window = window;
    xcb_send_event(c, 0, notify.event, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(c);
}

// --- events of the program's windows --------------------------------------------------------

class XcbListener {
public:
    virtual ~XcbListener();
    // The native window the events are for; 0 while there is none.
    virtual xcb_window_t window() const = 0;
    virtual void xcbEvent(std::uint8_t type, const xcb_generic_event_t* event) = 0;
    // Another window manager runs now, or none does.
    virtual void windowManagerChanged() {}
};

// How a toolbar is framed here, as the run has learnt it (frame_trial.h).
ToolbarFrame toolbarFrame = ToolbarFrame::Unknown;

// Hands the events of a window to its listeners, and lets Qt have them too;
// and tells them all when another window manager takes the screen, or the
// last one goes (Qt has the root window's property changes sent to the
// program).
class XcbEvents final : public QAbstractNativeEventFilter {
public:
    static XcbEvents& instance()
    {
        static XcbEvents* events = [] {
            auto* e = new XcbEvents;
            QCoreApplication::instance()->installNativeEventFilter(e);
            return e;
        }();
        return *events;
    }

    void add(XcbListener* l) { listeners_.push_back(l); }
    void remove(XcbListener* l)
    {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t type = event->response_type & 0x7f;
        xcb_window_t window = 0;
        switch (type) {
        case XCB_PROPERTY_NOTIFY: window = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window; break;
        case XCB_MAP_NOTIFY: window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window; break;
        case XCB_REPARENT_NOTIFY: window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window; break;
        case XCB_DESTROY_NOTIFY:
            if (windowManager_ && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == windowManager_)
                checkWindowManager();
            return false;
        default: return false;
        }
        if (type == XCB_PROPERTY_NOTIFY && window == root_
            && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == atoms(c_).supportingWmCheck) {
            checkWindowManager();
            return false;
        }
        // A listener may go while another is told (a copy of the list).
        for (XcbListener* l : std::vector<XcbListener*>(listeners_))
            if (listening(l) && l->window() == window)
                l->xcbEvent(type, event);
        return false;
    }

private:
    XcbEvents() : c_(x11Connection()), root_(x11Root(c_)), windowManager_(watchedWindowManagerWindow(c_)) {}

    bool listening(XcbListener* l) const
    {
        return std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end();
    }

    void checkWindowManager()
    {
        const xcb_window_t now = watchedWindowManagerWindow(c_);
        if (now == windowManager_)
            return;
        windowManager_ = now;
        // Forgotten also with no window left to tell (the warning comes and
        // goes).
        toolbarFrame = ToolbarFrame::Unknown;
        for (XcbListener* l : std::vector<XcbListener*>(listeners_))
            if (listening(l))
                l->windowManagerChanged();
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_window_t windowManager_;
    std::vector<XcbListener*> listeners_;
};

XcbListener::~XcbListener() { XcbEvents::instance().remove(this); }

// --- the frame reported ---------------------------------------------------------------------

class FrameWatch final : public QObject, public XcbListener {
public:
    FrameWatch(QWidget& window, std::function<void()> changed)
        : QObject(&window), window_(window), changed_(std::move(changed))
    {
        XcbEvents::instance().add(this);
    }
    xcb_window_t window() const override { return static_cast<xcb_window_t>(window_.internalWinId()); }
    void xcbEvent(std::uint8_t type, const xcb_generic_event_t* event) override
    {
        xcb_connection_t* c = x11Connection();
        if (!c)
            return;
        if (type == XCB_PROPERTY_NOTIFY) {
            const xcb_atom_t changed = reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
            if (changed != atoms(c).frameExtents && changed != atoms(c).wmState)
                return;
        } else if (type != XCB_REPARENT_NOTIFY) {
            return;
        }
        // Told once the window manager holds the window in its frame: a
        // frame reported while it lets go of the window (to take it on again
        // as another type) is not the one the window will get.
        QTimer::singleShot(0, this, [this] {
            if (xcb_connection_t* c = x11Connection(); c && window() && heldInFrame(frameFacts(c, window())))
                changed_();
        });
    }

private:
    QWidget& window_;
    std::function<void()> changed_;
};

// --- the title bar with a close box alone -----------------------------------------------------

// Takes the steps of the window's trial (frame_trial.h) on the X server, and
// tells the trial what the X server says.
class TitleAndCloseBoxOnly final : public QObject, public XcbListener {
public:
    explicit TitleAndCloseBoxOnly(QWidget& window) : QObject(&window), window_(window), trial_(toolbarFrame)
    {
        XcbEvents::instance().add(this);
        window_.installEventFilter(this);
        // A window manager that never says it has let go of a window.
        letGo_.setSingleShot(true);
        letGo_.setInterval(kLetGoMs);
        connect(&letGo_, &QTimer::timeout, this, [this] { take(trial_.letGo()); });
    }
    xcb_window_t window() const override { return static_cast<xcb_window_t>(window_.internalWinId()); }

    void xcbEvent(std::uint8_t type, const xcb_generic_event_t* event) override
    {
        xcb_connection_t* c = x11Connection();
        if (!c || !trial_.listening())
            return;
        const Atoms& a = atoms(c);
        if (type == XCB_MAP_NOTIFY) {
            take(trial_.mapped(trialFacts(c, window())));
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const xcb_atom_t changed = reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
            if (changed == a.allowedActions)
                take(trial_.allowedActionsChanged(trialFacts(c, window())));
            else if (changed == a.wmState && !managed(frameFacts(c, window())))
                take(trial_.letGo());
        } else if (type == XCB_REPARENT_NOTIFY
                   && reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->parent == x11Root(c)) {
            take(trial_.letGo());
        }
    }

    void windowManagerChanged() override { take(trial_.windowManagerChanged()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Show) {
            // After the window exists and before it is mapped; Qt writes its
            // own type again whenever it makes the window anew.
            if (xcb_connection_t* c = x11Connection())
                take(trial_.showing(windowManagerWindow(c) != 0));
        } else if (event->type() == QEvent::Hide) {
            trial_.hidden();
            letGo_.stop();
        }
        return false;
    }

private:
    std::vector<xcb_atom_t> ownTypes(xcb_connection_t* c) const
    {
        const Atoms& a = atoms(c);
        return {window_.windowType() == Qt::Dialog ? a.dialog : a.utility, a.normal};
    }
    std::vector<xcb_atom_t> toolbarTypes(xcb_connection_t* c) const
    {
        std::vector<xcb_atom_t> types{atoms(c).toolbar};
        for (xcb_atom_t t : ownTypes(c))
            types.push_back(t);
        return types;
    }

    void take(const std::vector<TrialStep>& steps)
    {
        xcb_connection_t* c = x11Connection();
        if (!c || !window())
            return;
        for (const TrialStep step : steps) {
            switch (step) {
            case TrialStep::SetOwnTypes: setTypes(c, window(), ownTypes(c)); break;
            case TrialStep::SetToolbarTypes: setTypes(c, window(), toolbarTypes(c)); break;
            case TrialStep::Withdraw:
                withdraw(c, window());
                letGo_.start();
                break;
            case TrialStep::Map:
                letGo_.stop();
                // Closed meanwhile: it stays off the screen.
                if (window_.isVisible()) {
                    xcb_map_window(c, window());
                    xcb_flush(c);
                }
                break;
            }
        }
    }

    static constexpr int kLetGoMs = 500;

    QWidget& window_;
    FrameTrial trial_;
    QTimer letGo_;
};

}  // namespace

void askForTitleAndCloseBoxOnly(QWidget& window)
{
    if (x11Connection())
        new TitleAndCloseBoxOnly(window);
}

std::optional<QMargins> reportedFrame(const QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id)
        return std::nullopt;
    const std::optional<FrameExtents> e = frameToReport(frameFacts(c, id));
    if (!e)
        return std::nullopt;
    return QMargins(e->left, e->top, e->right, e->bottom);
}

std::optional<FramedPlace> placeWhileFramed(const QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id || !window.isVisible() || !mappedInFrame(frameFacts(c, id)))
        return std::nullopt;
    const auto treeAsked = xcb_query_tree(c, id);
    const auto placeAsked = xcb_translate_coordinates(c, id, x11Root(c), 0, 0);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(xcb_query_tree_reply(c, treeAsked, nullptr),
                                                                       &std::free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(c, placeAsked, nullptr), &std::free);
    if (!tree || !place)
        return std::nullopt;
    return FramedPlace{QPoint(place->dst_x, place->dst_y), tree->parent};
}

bool placesComeFromX11() { return x11Connection() != nullptr; }

void askToMoveTo(const QWidget& window, QPoint topLeft)
{
    xcb_connection_t* c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id)
        return;
    const std::int32_t values[] = {topLeft.x(), topLeft.y()};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
}

bool windowManagerBusyWith(const QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id)
        return false;
    const FrameFacts facts = frameFacts(c, id);
    return window.isVisible() ? facts.windowManagerRuns && !mappedInFrame(facts) : heldInFrame(facts);
}

void onFrameReported(QWidget& window, std::function<void()> changed)
{
    if (x11Connection())
        new FrameWatch(window, std::move(changed));
}

#else

void askForTitleAndCloseBoxOnly(QWidget&) {}
std::optional<QMargins> reportedFrame(const QWidget&) { return std::nullopt; }
std::optional<FramedPlace> placeWhileFramed(const QWidget&) { return std::nullopt; }
bool placesComeFromX11() { return false; }
void askToMoveTo(const QWidget&, QPoint) {}
bool windowManagerBusyWith(const QWidget&) { return false; }
void onFrameReported(QWidget&, std::function<void()>) {}

#endif

}  // namespace platform::qt
