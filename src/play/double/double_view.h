#pragma once

// The double-or-nothing view on the pay-table canvas: the special-odds table
// on the left, the dealer's card in the middle, the box of the round's
// amounts on the right, and "PLAYER" under the picked card.

namespace Module_DoubleDown {

void DD_Erase_Canvas();          // the pay-table canvas back to the bare background
void DD_Draw_SpeOdds();          // the special-odds table (and the banner in the first round)
void DD_Draw_DealerTable();      // the box of original win, stake or collectable, next try
void DD_DrawBackcard();          // the dealer's card face down and "DEALER"
void DD_DrawPlayerIndex(int i);  // "PLAYER" under card i

// The whole view redrawn from the current state, for a canvas that has
// lost its picture. Unlike a new round it leaves the rule state alone.
void DD_Draw_View();

}  // namespace Module_DoubleDown
