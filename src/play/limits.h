#pragma once

// The limits the table plays by. The preferences hold them
// (Module1::settings().N_MaxBet, N_RideMax, N_DoubleMax), but a file, a
// dialog or another layer may leave anything there; the table reads them
// only through these, so a value outside its range never reaches a bet, a
// ride or a double-up. A value outside its range stands for the default, as
// a bad value read from a file does.

namespace play {

struct Limit {
    int lowest;
    int highest;
    int fallback;

    constexpr int operator()(int value) const { return value >= lowest && value <= highest ? value : fallback; }
};

inline constexpr Limit kMaxBetLimit{1, 1000, 50};
inline constexpr Limit kRideMaxLimit{1, 10'000'000, 500};
inline constexpr Limit kDoubleMaxLimit{1, 10'000'000, 5000};

// The largest wager, and the largest win that may ride or be doubled; each
// the preference when it lies in its range, else its default.
int maxBet();
int rideMax();
int doubleMax();

}  // namespace play
