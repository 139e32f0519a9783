#pragma once

// The draw and its parts shared with the automatic game: the discards face
// down, their replacements in, and the replacements face up; and the bonus
// draws a final hand earns.

#include "play/detail/reveal_teasers.h"

#include <array>

namespace play::detail {

using Holds = std::array<bool, 5>;

// Held cards stay; each discarded position takes the next replacement
// (RowCards 5..9, left to right). H_cards gets the reveal order: the held
// cards first, then the replacements.
void replaceDiscards(const Holds& held);
// The discarded cards face down, each after `ticks` unless Ctrl is held.
void turnDownDiscards(const Holds& held, long long ticks);
// The replacements face up, left to right, with the teasers of the draw.
void revealReplacements(const Holds& held, Variant variant);

// The bonus draws a final hand earns; the automatic game does not count the
// quads split of F_QuadsDetail.
void bonusDrawTriggers(bool quadsDetailCounts);

void drawStep();  // status 2

}  // namespace play::detail
