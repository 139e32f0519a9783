#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform::qt {

void QtMessageBox::show(const std::string& text)
{
    QMessageBox box;
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtEventPump::yield() { QCoreApplication::processEvents(); }

bool QtKeyState::command() { return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier; }

bool QtKeyState::option() { return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier; }

bool QtKeyState::shift() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

bool QtKeyState::isDown(Key key)
{
    switch (key) {
    case Key::Z: return down_.count(Qt::Key_Z) != 0;
    case Key::X: return down_.count(Qt::Key_X) != 0;
    case Key::C: return down_.count(Qt::Key_C) != 0;
    case Key::V: return down_.count(Qt::Key_V) != 0;
    case Key::Space: return down_.count(Qt::Key_Space) != 0;
    }
    return false;
}

bool QtKeyState::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (!keyEvent->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                down_.insert(keyEvent->key());
            else
                down_.erase(keyEvent->key());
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
