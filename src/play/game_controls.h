#pragma once

// The play controller's entry points: the game state machine, the five table
// controls, the one complete automatic game, the start-up and the session
// statistics reset.
//
// Every entry point runs only while no step runs (play/step_guard.h): called
// while another is running, it does nothing and returns false. Callers do
// not set Module_Count::F_Game_Busy themselves; the entry point holds it for
// its whole run, its pauses included.

namespace Module1 {

// --- start-up ---------------------------------------------------------------
// The start-up of the whole program, once, from the application's Open
// event: hand names, pictures, colours, fonts; play state and limits;
// settings and records; menu texts; options and tutor modes with their check
// marks; the engine's tables; the text style; default pays and the resume
// state; the first drawing of the pay table and the tutor box.
void Main();

// --- the state machine --------------------------------------------------------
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

// Pays the pending win (status 3) into the credits, keeps the best-win
// records, restores the game's rules and ends in status 0. Run by the
// collect step and by the steps that produce a win above N_DoubleMax.
void Payout_Game();

// --- the automatic game -----------------------------------------------------------
// One whole hand at one credit, holding the engine's best hold, paid at
// once; shown as AutoFast / VeryFast ask. Runs inside a
// play::AutomaticSession, or on its own while no step runs. A pending win or
// an undealt wager is settled first; with cards in the hold phase or a
// double-up pick open (status 2 or 4) it refuses and returns false.
bool Play_1Game();

// The extra draw of the bonus-draw games and the multipliers of the
// multi-times games, for the draw step and the automatic game.
void Play_BonusDraw();
void Play_JokerMultiTimes();

// --- session statistics -------------------------------------------------------------
// Clears the frequency counts, the game counter and the tutor's tallies.
void Clear_Statics();

// Gives the menu items their captions in the language of P_Menu_Language.
void Set_Menu_Language();

}  // namespace Module1

namespace play {

// The Return key and a click on the message strip: the next step, two from
// status 0 (the last wager, then the deal). In status 4 nothing happens
// until a card has been picked.
bool Return_Action();

// One tick of Auto Play: in the hold phase, first the engine's best hold
// with its marks and a pause; then the next step.
bool AutoPlay_Action();

// Whether the dealt hand in play was analysed by the engine (a game the
// engine analyses, and a hand it could analyse). The tutor shows returns,
// grades and marks only for such a hand.
bool currentHandAnalysed();

// Evaluates the five cards in Module_Count::D_Cards again and, in a game
// the engine analyses, has the engine analyse them; for the card palette,
// which changes the hand in play. currentHandAnalysed() then tells whether
// the engine's results are this hand's.
void analyseCurrentHand();

// The one test of a game the engine analyses: fewer than two wild cards, no
// bonus-draw feature, and an engine rule model. The deal, the tutor, Auto
// Play's hold and the automatic game all use it.
bool isTutorEligible();

// The application's menu enabling: About, Quit and Show Main Window are
// enabled in every state.
void App_EnableMenuItems();
void App_About();
void App_ShowMainWindow();

}  // namespace play
