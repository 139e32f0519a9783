#pragma once

// The five card-select toggles: held cards in status 1 and 2, the
// double-up pick in status 4.

namespace Module_DoubleDown {

// The player's toggle of card i (0..4): a click on the card, keys 1..5 or
// A S D F G, or the palette's select button. Status 1 toggles at any time
// (the deal does not read the holds) except during an automatic game;
// status 2 only while no step runs, and then redraws the card's mark; in
// status 4 the first pick reveals the round at once.
void B_SelectToggle(int i);

// "HELD" under card i when held, else its strips repainted.
void Draw_SelectIndex(int i);
// "HELD" under every held card.
void Draw_SelectIndex_All();
// Clears the five flags; draws nothing.
void B_SelectClear();
// Enable / disable the control palette's five select buttons while the
// palette is shown.
void B_SelectEnable();
void B_SelectDisable();

}  // namespace Module_DoubleDown
