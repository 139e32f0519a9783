#pragma once

// The double-or-nothing game: its rule sets and special-odds tables, the
// round, and its view on the pay-table canvas.

namespace Module_DoubleDown {

// --- rule sets --------------------------------------------------------------
// Installs the rule set of the deck in play (by Module1::N_Jokers: 0, 1, 2
// or 4 wild cards; any other count installs nothing) over the game's rule
// state, with its ten-row special-odds table. Module1::Resume_Rules undoes it.
void DD_Set_Rule();
void DD_Set_Rule_0J();
void DD_Set_Rule_1J();
void DD_Set_Rule_2J();
void DD_Set_Rule_4J();

// Odds of the special hand with hand-rank code `code` under the installed
// table (0 for a code without a special hand).
int DD_Odds(int code);

// Double-up rank of a card: 2..13, ace 14, wild card 15.
int DD_Rank(int code);

// --- the round ----------------------------------------------------------------
// Starts a round from a pending win (status 3 -> 4): the dealer's card face
// up, five face-down cards for the player's pick. Run by Ctrl_Deal.
void DD_Main();
// Settles the round after the pick is revealed. Run by the reveal step.
void DD_Description();

// --- the view --------------------------------------------------------------------
void DD_Erase_Canvas();      // the pay-table canvas back to the bare background
void DD_Draw_SpeOdds();      // the special-odds table (and the banner in the first round)
void DD_Draw_DealerTable();  // the box of original win, stake or collectable, next try
void DD_DrawBackcard();      // the dealer's card face down and "DEALER"
void DD_DrawPlayerIndex(int i);  // "PLAYER" under card i

// The whole view redrawn from the current state, for a canvas that has
// lost its picture. Unlike a new round it leaves the rule state alone.
void DD_Draw_View();

}  // namespace Module_DoubleDown
