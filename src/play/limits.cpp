/*
 * Each limit reads its preference through its Limit, which passes an in-range value and otherwise
 * yields the default.
 */
#include "play/limits.h"

#include "play/settings.h"

namespace play {

int maxBet() { return kMaxBetLimit(Module1::settings().N_MaxBet); }
int rideMax() { return kRideMaxLimit(Module1::settings().N_RideMax); }
int doubleMax() { return kDoubleMaxLimit(Module1::settings().N_DoubleMax); }

}  // namespace play
