#include "platform/qt/window_showing.h"

#include "platform/qt/window_frame.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace platform::qt {

namespace {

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
