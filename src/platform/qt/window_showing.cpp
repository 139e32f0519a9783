#include "platform/qt/window_showing.h"

#include "platform/qt/x11_connection.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <utility>

#ifdef KELVANE_HAVE_XCB
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform::qt {

namespace {

#ifdef KELVANE_HAVE_XCB

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The hidden window is still the window manager's: in its frame, or with
// the state it gave it.
bool heldByWindowManager(const QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id || window.isVisible())
        return false;
    static const xcb_atom_t wmState = [c] {
        const char name[] = "WM_STATE";
        Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    const auto treeAsked = xcb_query_tree(c, id);
    const auto stateAsked = xcb_get_property(c, 0, id, wmState, wmState, 0, 1);
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, treeAsked, nullptr), &std::free);
    Owned<xcb_get_property_reply_t> state(xcb_get_property_reply(c, stateAsked, nullptr), &std::free);
    if (tree && tree->parent != tree->root)
        return true;
    // Withdrawn is state 0; a window manager may take the state away instead.
    return state && state->type == wmState && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4
           && *static_cast<const std::uint32_t*>(xcb_get_property_value(state.get())) != 0;
}

#else

bool heldByWindowManager(const QWidget&) { return false; }

#endif

class WaitingShow final : public QObject {
public:
    explicit WaitingShow(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(kName);
        timer_.setInterval(kLookEveryMs);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    }

    void wait(std::function<void()> show)
    {
        show_ = std::move(show);
        if (!timer_.isActive()) {
            waited_.start();
            timer_.start();
        }
    }

    void drop()
    {
        show_ = nullptr;
        timer_.stop();
    }

    static constexpr const char* kName = "kelvane-waiting-show";

private:
    void look()
    {
        if (heldByWindowManager(window_) && waited_.elapsed() < kLongestWaitMs)
            return;
        timer_.stop();
        if (auto show = std::exchange(show_, nullptr))
            show();
    }

    // A window manager lets go of a window within a few milliseconds; one
    // that never says so has its window shown again all the same.
    static constexpr int kLookEveryMs = 10;
    static constexpr int kLongestWaitMs = 1000;

    QWidget& window_;
    QTimer timer_;
    QElapsedTimer waited_;
    std::function<void()> show_;
};

WaitingShow* waitingShowOf(QWidget& window)
{
    return window.findChild<WaitingShow*>(WaitingShow::kName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void showOnceLetGo(QWidget& window, std::function<void()> show)
{
    WaitingShow* waiting = waitingShowOf(window);
    if (!heldByWindowManager(window)) {
        if (waiting)
            waiting->drop();
        show();
        return;
    }
    if (!waiting)
        waiting = new WaitingShow(window);
    waiting->wait(std::move(show));
}

void dropWaitingShow(QWidget& window)
{
    if (WaitingShow* waiting = waitingShowOf(window))
        waiting->drop();
}

}  // namespace platform::qt
