#pragma once

// The exact return of a game under optimal play: every possible deal,
// analysed, held the best way, weighted by how often it is dealt.

#include <optional>

namespace engine {

// The mean, over all deals of the installed model's deck (2,598,960 of 52
// cards, or 2,869,685 of 53 with the joker in the one-joker models), of the
// best hold's expected return, under the engine rule model and pays
// installed now. Deals are taken once per class of suit renaming. Empty when
// no engine rule model is installed or a deal cannot be analysed.
std::optional<double> optimalReturn();

}  // namespace engine
