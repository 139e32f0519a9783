/*
 * Builds the yield counter that decides when a run's window events are due.
 */
#include "play/event_pacing.h"

#include "platform/services.h"

#include <algorithm>
#include <bit>

namespace play {

// The look interval is rounded up to a power of two, so 3 gives mask 3; 0 or less gives mask 0.
EventThrottle::EventThrottle(EventPacing pacing)
    : mostCallsBetween_(pacing.mostCallsBetween),
      lookMask_(static_cast<long>(std::bit_ceil(static_cast<unsigned>(std::max(pacing.callsPerClockLook, 1)))) - 1),
      clock_(platform::clock()), lastTick_(clock_.ticks())
{
}

}  // namespace play
