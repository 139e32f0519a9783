#pragma once

// The double-or-nothing game's rule sets: one per deck (no wild card, one
// joker, two jokers, the four deuces), each with its table of special hands
// that pay a bonus on top of the round.

namespace Module_DoubleDown {

// Installs the rule set of the deck in play (by Module1::rules().N_Jokers:
// 0, 1, 2 or 4 wild cards; any other count installs nothing) over the game's
// rule state, with its ten-row special-odds table. Module1::Resume_Rules
// undoes it.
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

}  // namespace Module_DoubleDown
