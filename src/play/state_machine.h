#pragma once

// The game state machine and the table controls.
//
// Every entry point runs only while no step runs (play/step_guard.h): called
// while another is running, it does nothing and returns false. Callers do
// not set F_Game_Busy themselves; the entry point holds it for its whole
// run, its pauses included.

namespace Module1 {

// Runs the step of the current status: 0 bets the last wager, 1 deals,
// 2 draws, 3 collects, 4 reveals the double-up pick (only once a card has
// been picked; before that it does nothing).
bool Play_Game();

// The table controls. Each tests the status itself and does nothing in a
// status it does not serve.
bool Ctrl_1Bet();       // Bet One: a new game from status 0, +1 credit up to N_MaxBet
bool Ctrl_RepeatBet();  // collects a pending win, then bets LastWager and deals
bool Ctrl_Deal();       // deals (1), draws (2), doubles (3, win up to N_DoubleMax)
bool Ctrl_Collect();    // collects a pending win (3)
bool Ctrl_Ride();       // rides a win up to N_RideMax (3); Max bet and deal (0)

}  // namespace Module1

namespace play {

// The Return key and a click on the message strip: the next step, two from
// status 0 (the last wager, then the deal). In status 4 nothing happens
// until a card has been picked.
bool Return_Action();

// One tick of Auto Play: in the hold phase, first the engine's best hold
// with its marks and a pause; then the next step.
bool AutoPlay_Action();

}  // namespace play
