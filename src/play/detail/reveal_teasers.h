#pragma once

// The suspense of the reveals: a spin of the card about to turn and, after
// it, sometimes a pause with the card face down.

#include <string_view>

namespace play::detail {

// The interactive game and the automatic game tease a little differently.
enum class Variant { Interactive, Automatic };

// The teasers of the deal's fourth and fifth card. `dealtRank`, `rank3` and
// `rank4` describe the dealt hand; the two flags carry from the fourth card
// to the fifth.
struct DealTeaserState {
    bool fourthTeased = false;
    bool fourthPaused = false;
};
void fourthCardTeaser(int i, std::string_view rank3, int dealtRank, DealTeaserState& state);
void fifthCardTeaser(int i, std::string_view rank4, int dealtRank, DealTeaserState& state, Variant variant);

// The teasers of the draw's last two replacement cards (remaining: cards
// still face down after this one).
void drawTeaser(int i, int remaining, Variant variant);

}  // namespace play::detail
