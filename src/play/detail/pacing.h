#pragma once

// The pace of the steps: timed pauses during which the event loop runs,
// single passes of it, and the skipping of waits with Ctrl.

namespace play::detail {

// A pause of n ticks of 1/60 s during which the event loop runs; n of 0 or
// less returns at once.
void wait(long long ticks);
// One pass of the event loop.
void yield();
// The Command key (Ctrl) is held now: per-card waits are skipped.
bool commandHeld();

// Flashes the wild-card notice `times` times between strip `notice` and strip `back`.
void flashNotice(int times, int notice, int back);
// Card i face down for a while, then a spin.
void faceDownPause(int i);

}  // namespace play::detail
