#pragma once

// The deal: distinct card codes drawn at random from the deck of the game in
// force into Module1::rules().RowCards, in drawing order. Each routine rebuilds
// Module1::rules().UsedMark from the deck first, so marks left by a caller do not
// count.

namespace Module1 {

void Generate_5Cards();   // RowCards(0..4): the double-or-nothing hand
void Generate_10Cards();  // RowCards(0..9): five dealt, five replacements
void Generate_13Cards();  // RowCards(0..12): and three for a bonus draw

// Generate_13Cards in two steps, the five dealt cards first, so that work on
// them can start while the other eight are drawn: the same cards.
void beginDeal13();
void finishDeal13();

}  // namespace Module1
