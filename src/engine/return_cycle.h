#pragma once

// The exact return of a game under optimal play: every possible deal,
// analysed, held the best way, weighted by how often it is dealt.

#include <optional>

namespace engine {

// The mean, over all 2,598,960 deals of a 52-card deck, of the best hold's
// expected return, under the engine rule model and pays installed now.
// Deals are taken once per class of suit renaming. Empty when the installed
// model is not one of the models without wild cards, or a deal cannot be
// analysed.
std::optional<double> optimalReturn();

}  // namespace engine
