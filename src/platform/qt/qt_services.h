#pragma once

#include "platform/services.h"

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <set>

namespace platform::qt {

class QtMessageBox final : public MessageBox {
public:
    void show(const std::string& text) override;
};

class QtClock final : public Clock {
public:
    QtClock() { timer_.start(); }
    std::int64_t ticks() override { return timer_.elapsed() * 60 / 1000; }

private:
    QElapsedTimer timer_;
};

class QtEventPump final : public EventPump {
public:
    void yield() override;
    // Sleeps a millisecond: short beside a tick, long enough not to spin.
    void rest() override;
};

// Tracks the physical keys the program polls (Z X C V and space), fed by an
// application-wide event filter; the modifiers are asked of the window
// system at the moment of the question.
class QtKeyState final : public QObject, public KeyState {
public:
    bool command() override;
    bool option() override;
    bool shift() override;
    bool isDown(Key key) override;

    // Installed on the application: sees every key press and release.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<int> down_;
};

// The data folder: the executable's folder when it is writable, else the
// per-user application data folder. Read-only files come from beside the
// executable.
DataFolder resolveDataFolder();

// Owns the Qt implementations and installs them as the program's services.
class QtServices {
public:
    QtServices();
    ~QtServices();

private:
    std::unique_ptr<SeededRandom> random_;
    QtMessageBox messageBox_;
    DataFolder dataFolder_;
    QtClock clock_;
    QtEventPump pump_;
    QtKeyState keys_;
};

}  // namespace platform::qt
