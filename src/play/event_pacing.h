#pragma once

// How a run of automatic games (Auto Fast, Very Fast, the simulators) lets
// the window's events run. Its games yield as they always do, at least once
// a game, and a run plays many thousands of games a second: the events run
// about once per tick of the platform clock instead, often enough for the
// window to stay live and for the keys that stop or pause the run to be
// seen.

#include "platform/clock.h"

#include <cstdint>

namespace play {

// The clock is read every `callsPerClockLook` yields (a power of two); the
// events run when it has moved on since they last ran, and at the latest
// after `mostCallsBetween` yields, so that a clock that only moves with the
// events still moves.
struct EventPacing {
    int callsPerClockLook;
    long mostCallsBetween;
};

// Counts a run's yields and tells when the events are due. The count starts
// when it is made, with the clock as it stands.
class EventThrottle {
public:
    explicit EventThrottle(EventPacing pacing);

    // One yield of the run: true when the events are due now (the count
    // starts again), false when this yield passes them over.
    bool due()
    {
        if (++calls_ < mostCallsBetween_) {
            if ((calls_ & lookMask_) != 0 || clock_.ticks() == lastTick_)
                return false;
        }
        calls_ = 0;
        return true;
    }

    // The events have run: the moment to measure the next tick from.
    void ran() { lastTick_ = clock_.ticks(); }

private:
    long mostCallsBetween_;
    long lookMask_;  // the clock is read when the count's bits under it are 0
    platform::Clock& clock_;
    long calls_ = 0;
    std::int64_t lastTick_;
};

}  // namespace play
