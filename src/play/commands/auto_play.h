#pragma once

// Auto Play: the main window's one-second timer plays the game by itself,
// one step per tick, holding the engine's best hold, until a tick ends with
// Ctrl held and the player confirms. A hand takes three or four ticks: bet,
// deal, hold and draw, and collect when it wins.

namespace play::commands {

// "Auto Play...": tells how to stop, then Auto Play is on. Refused (false)
// while a step or a run is under way.
bool Option_Auto_Action();

// One tick of the timer. Nothing while Auto Play is off, while a step runs
// or while an earlier tick is still under way. In the hold phase the cards
// of the engine's best hold are held first (the player's own holds stay)
// and the table pauses (deal speed x 5 + 20 ticks) so that they can be
// seen; then the next step runs. Ctrl held at its end stops Auto Play once
// the player has dismissed "Click OK to terminate Auto Play.".
void Timer1_Action();

// The pause after the automatic hold, in ticks of 1/60 s.
long long autoHoldPause();

}  // namespace play::commands
