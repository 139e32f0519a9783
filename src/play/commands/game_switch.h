#pragma once

// Game switching from the Games menu: the 26 game items each name a game
// kind (play::gameKindOfItem); choosing one installs that game's rules and
// deck, its default pays (also in the engine's pay categories), a cleared
// tutor box and cleared session statistics, and, unless a double-up belongs
// to the hand, a fresh pay table and the ready status.
//
// No credits are lost by a switch: a pending win is collected and a wager
// not yet dealt is returned first. With cards in the hold phase or a
// double-up pick open, or while a step runs, the switch is refused (and the
// game items are disabled).

namespace play::commands {

// The handler of a game item: records the kind and switches to it.
bool Game_Action(int kind);

// Switches to mainwindowState().gamekind_new. Choosing the game in force
// changes nothing but runs the menus' enabling. False when refused.
bool ChangeGame();

}  // namespace play::commands
