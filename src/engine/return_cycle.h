#pragma once

// The exact return of a game under optimal play: every possible deal,
// analysed, held the best way, weighted by how often it is dealt.

#include "engine/engine_state.h"

#include <optional>

namespace engine {

// The mean, over all 2,598,960 deals of a 52-card deck, of the best hold's
// expected return under the engine rule model and pays installed in `model`
// (its C_gamekind, qualified ranks, C_RHO and C_RHOM). Deals are taken once
// per class of suit renaming, shared among `threads` threads (at least one),
// each with an engine of its own; the sum is formed in one fixed order, so
// the figure does not depend on the number of threads. Empty when the model
// is not one of the models without wild cards, or a deal cannot be
// analysed.
std::optional<double> optimalReturn(const Module_Count::Engine& model, int threads = 1);

}  // namespace engine
