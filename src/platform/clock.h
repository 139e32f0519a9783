#pragma once

#include <cstdint>

namespace platform {

// Ticks of 1/60 s since some fixed moment; monotonic.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t ticks() = 0;
};

// Lets pending events of the event loop run; called on every pass of a
// timed wait.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void yield() = 0;
    // Between two passes of a timed wait: lets a moment pass so that a wait
    // does not keep a processor busy. The default returns at once.
    virtual void rest() {}
};

// Keys as the program's commands see them: the modifier keys held now, and
// the few physical keys it polls.
enum class Key { Z, X, C, V, Space };

class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool command() = 0;  // Ctrl here
    virtual bool option() = 0;   // Alt here
    virtual bool shift() = 0;
    virtual bool isDown(Key key) = 0;
};

}  // namespace platform
