#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

namespace platform::qt {

namespace {

// The window a message belongs over: the one in front, else the program's
// main window, so that the message opens centred on the table rather than
// wherever the screen's middle happens to be.
QWidget* messageOwner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<QMainWindow*>(top))
            return top;
    return nullptr;
}

}  // namespace

void QtMessageBox::show(const std::string& text)
{
    QMessageBox box(messageOwner());
    box.setWindowTitle(QApplication::applicationName());
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtEventPump::yield() { QCoreApplication::processEvents(); }

void QtEventPump::rest() { QThread::msleep(1); }

// The modifiers are asked of the window system at the moment of the
// question (on X11 the server's own keyboard state), not taken from the last
// key event the program saw: Shift and Alt held down before the program
// started, or while another window had the keyboard, count.
bool QtKeyState::command() { return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier; }

bool QtKeyState::option() { return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier; }

bool QtKeyState::shift() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

namespace {

// The polled keys by position on the keyboard: X11 and Wayland report the
// evdev key number plus 8 as the native scan code, whatever the layout.
// Where the platform gives no scan code (0), the key's own symbol stands in.
struct PolledKey {
    Key key;
    quint32 scanCode;
    int symbol;
};

constexpr PolledKey kPolledKeys[] = {
    {Key::Z, 52, Qt::Key_Z}, {Key::X, 53, Qt::Key_X},         {Key::C, 54, Qt::Key_C},
    {Key::V, 55, Qt::Key_V}, {Key::Space, 65, Qt::Key_Space},
};

}  // namespace

bool QtKeyState::isDown(Key key) { return down_.count(static_cast<int>(key)) != 0; }

bool QtKeyState::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const quint32 scanCode = keyEvent->nativeScanCode();
        for (const PolledKey& k : kPolledKeys) {
            const bool match = scanCode != 0 ? scanCode == k.scanCode : keyEvent->key() == k.symbol;
            if (!match)
                continue;
            if (event->type() == QEvent::KeyPress)
                down_.insert(static_cast<int>(k.key));
            else if (!keyEvent->isAutoRepeat())
                down_.erase(static_cast<int>(k.key));
        }
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        down_.clear();
    }
    return QObject::eventFilter(watched, event);
}

DataFolder resolveDataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    QString writable = exeDir;
    QTemporaryFile probe(exeDir + "/.kelvane-write-test-XXXXXX");
    if (!probe.open()) {
        writable = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(writable);
    }
    return DataFolder(writable.toStdString(), exeDir.toStdString());
}

QtServices::QtServices()
    : random_(std::make_unique<SeededRandom>(SeededRandom::entropySeed())), dataFolder_(resolveDataFolder())
{
    QCoreApplication::instance()->installEventFilter(&keys_);
    Services& s = services();
    s.random = random_.get();
    s.messageBox = &messageBox_;
    s.dataFolder = &dataFolder_;
    s.clock = &clock_;
    s.pump = &pump_;
    s.keys = &keys_;
}

QtServices::~QtServices() { services() = Services{}; }

}  // namespace platform::qt
