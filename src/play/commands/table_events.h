#pragma once

// What the main window's clicks, its Return key and the control palette's
// buttons do, and what its close does before the program ends. The window
// classes call these from their event handlers.
//
// Every one of them but the card toggles does nothing while a step runs;
// the card toggles apply their own test.

namespace play::commands {

// --- the main window's canvases and hidden buttons
void Canvas1_MouseDown(int i);  // a card: its hold toggle (or the double-up pick)
void Canvas2_MouseDown();       // the message strip: the next step, as Return
void Canvas3_MouseDown();       // BET: Bet One
void Canvas4_MouseDown();       // WIN: Ride, or Max when ready
void Canvas5_MouseDown();       // CREDITS: Collect
void Canvas6_MouseDown();       // the pay table: Deal, Draw or Double
void PushButton1_Action();      // Return: the next step, two from status 0

// --- the control palette
enum class PaletteButton { Collect, Ride, OneBet, Repeat, Deal };
void SelectButton1_Action(int i);
void PaletteButton_Action(PaletteButton button);

// --- closing the main window, the one way the program ends
enum class CloseAnswer {
    Close,  // the hand is settled and the resume file written: close now
    Later,  // a step or a run is under way: it is asked to end; close again then
};

// A win pending is collected and a wager not yet dealt returned, then the
// resume file is written, once for the whole run of the program. From the
// first ask on the program quits (platform::quitting()): nothing waits for
// the clock or for a click any more. While a step, a run, an Auto Play tick
// or the start-up is under way the answer is Later: they finish at once
// (runs after their current game), and the caller closes again once
// nothing runs.
CloseAnswer Event_Close();

// Whether the close has been done (the resume file written).
bool mainWindowClosed();

// The program ends without the main window's close having been done (the
// application was told to quit by other means): the close's work, as far
// as it can be done now, so that the resume file is still written once.
void finalClose();

}  // namespace play::commands
