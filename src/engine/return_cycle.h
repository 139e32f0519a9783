#pragma once

// The exact return of a game under optimal play: every possible deal,
// analysed, held the best way, weighted by how often it is dealt.

#include "engine/engine_state.h"

#include <optional>

namespace engine {

// The mean, over all deals of the model's deck (2,598,960 of 52 cards, or
// 2,869,685 of 53 with the joker in the one-joker models), of the best
// hold's expected return under the engine rule model and pays installed in
// `model` (its C_gamekind, qualified ranks, C_RHO and C_RHOM). Deals are
// taken once per class of suit renaming, shared among `threads` threads (at
// least one), each with an engine of its own; the sum is formed in one fixed
// order, so the figure does not depend on the number of threads. Empty when
// the model is no engine rule model, or a deal cannot be analysed.
std::optional<double> optimalReturn(const Module_Count::Engine& model, int threads = 1);

// As optimalReturn(), but each deal's hold is the one `chooser` finds best
// and its return is priced with the pays of `payer`: the return of a player
// who holds by one set of pays while the machine pays another (a game that
// pays a win otherwise than its table says, or cannot pay a fraction of a
// credit). Both must name the same model and qualified ranks, else empty.
// Each deal is analysed twice unless the two engines' pays are the same.
std::optional<double> returnOfBestHolds(const Module_Count::Engine& chooser, const Module_Count::Engine& payer,
                                        int threads = 1);

}  // namespace engine
