#pragma once

// What the first three and the first four cards revealed already make or draw
// to, as a short code ("3K", "4SF", "2P", "JB", ...; empty for nothing the
// teasers name). The play controller picks its reveal teasers from them.
// Cards are read from Module1::rules().H_cards in reveal order.

namespace Module1 {

void Description_3();  // H_cards(1..3) -> HRank_3
void Description_4();  // H_cards(1..4) -> HRank_4

}  // namespace Module1
