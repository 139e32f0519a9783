#include "play/event_pacing.h"

#include "platform/services.h"

namespace play {

EventThrottle::EventThrottle(EventPacing pacing)
    : pacing_(pacing), clock_(platform::clock()), untilClockLook_(pacing.callsPerClockLook), lastTick_(clock_.ticks())
{
}

}  // namespace play
