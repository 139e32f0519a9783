#include "platform/qt/window_owner.h"

#include "platform/qt/x11_connection.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform::qt {

#ifdef KELVANE_HAVE_XCB

namespace {

class OwnerTie final : public QObject {
public:
    explicit OwnerTie(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(kName);
        window_.installEventFilter(this);
    }

    static constexpr const char* kName = "kelvane-owner-tie";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt clears the tie of a document window as it maps it, just after
        // this event: it is made again once that is done. A window manager
        // takes in a tie made after the mapping as well.
        if (watched == &window_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { tie(); });
        return false;
    }

private:
    void tie()
    {
        xcb_connection_t* c = x11Connection();
        const QWidget* owner = window_.parentWidget() ? window_.parentWidget()->window() : nullptr;
        if (!c || !owner || !window_.isVisible() || !window_.internalWinId() || !owner->internalWinId())
            return;
        const auto ownerId = static_cast<xcb_window_t>(owner->internalWinId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window_.internalWinId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
        xcb_flush(c);
    }

    QWidget& window_;
};

}  // namespace

void keepAboveOwner(QWidget& window)
{
    if (x11Connection() && window.isWindow()
        && !window.findChild<QObject*>(OwnerTie::kName, Qt::FindDirectChildrenOnly))
        new OwnerTie(window);
}

#else

void keepAboveOwner(QWidget&) {}

#endif

}  // namespace platform::qt
