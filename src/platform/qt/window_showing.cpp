/*
 * Keeps one hidden Turns child per window, which runs a show or hide at once or holds the latest
 * one until windowManagerBusyWith reports the window free. showInTurn and hideInTurn find or
 * create that child and pass their request on. A newer request replaces the one held.
 */
#include "platform/qt/window_showing.h"

#include "platform/qt/window_frame.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace platform::qt {

namespace {

class Turns final : public QObject {
public:
    explicit Turns(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(kName);
        timer_.setInterval(kLookEveryMs);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    }

    void ask(bool shown, std::function<void()> change)
    {
        // A request that changes nothing still cancels the held one: shown, hide asked, then show
        // asked before the hide ran, and the window stays shown.
        if (window_.isVisible() == shown) {
            drop();
            return;
        }
        // While the timer runs a change is already held, so a new one waits behind the busy check.
        if (!timer_.isActive() && !windowManagerBusyWith(window_)) {
            change();
            return;
        }
        waiting_ = std::move(change);
        if (!timer_.isActive()) {
            waited_.start();
            timer_.start();
        }
    }

    static constexpr const char* kName = "kelvane-show-in-turn";

private:
    void drop()
    {
        waiting_ = nullptr;
        timer_.stop();
    }

    void look()
    {
        if (windowManagerBusyWith(window_) && waited_.elapsed() < kLongestWaitMs)
            return;
        timer_.stop();
        // std::exchange empties waiting_ before the call, so a change that asks again starts with
        // nothing held.
        if (auto change = std::exchange(waiting_, nullptr))
            change();
    }

    // A window manager is done with a window within a few milliseconds;
    // one that never says so has the window shown or hidden all the same.
    static constexpr int kLookEveryMs = 10;
    static constexpr int kLongestWaitMs = 1000;

    QWidget& window_;
    QTimer timer_;
    QElapsedTimer waited_;
    std::function<void()> waiting_;
};

Turns& turnsOf(QWidget& window)
{
    if (auto* turns = window.findChild<Turns*>(Turns::kName, Qt::FindDirectChildrenOnly))
        return *turns;
    return *new Turns(window);
}

}  // namespace

void showInTurn(QWidget& window, std::function<void()> show) { turnsOf(window).ask(true, std::move(show)); }

void hideInTurn(QWidget& window, std::function<void()> hide) { turnsOf(window).ask(false, std::move(hide)); }

}  // namespace platform::qt
