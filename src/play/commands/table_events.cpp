/*
 * Forwards the main window's clicks, its Return key and the palette buttons to the table's
 * controls, and carries out the window's close. Event_Close and finalClose share the main-window
 * state. Both set closeRequested and the quitting flag first, and the closed flag ensures the hand
 * is settled and the resume file written at most once.
 */
#include "play/commands/table_events.h"

#include "platform/services.h"
#include "play/commands/mainwindow_state.h"
#include "play/hold_toggles.h"
#include "play/ports/ports.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"

namespace play::commands {

void Canvas1_MouseDown(int i) { Module_DoubleDown::B_SelectToggle(i); }

void Canvas2_MouseDown() { PushButton1_Action(); }

void Canvas3_MouseDown() { Module1::Ctrl_1Bet(); }

void Canvas4_MouseDown() { Module1::Ctrl_Ride(); }

void Canvas5_MouseDown() { Module1::Ctrl_Collect(); }

void Canvas6_MouseDown() { Module1::Ctrl_Deal(); }

void PushButton1_Action() { play::Return_Action(); }

void SelectButton1_Action(int i) { Module_DoubleDown::B_SelectToggle(i); }

// The palette's Deal button and the pay-table click both end in Ctrl_Deal.
void PaletteButton_Action(PaletteButton button)
{
    switch (button) {
    case PaletteButton::Collect: Module1::Ctrl_Collect(); break;
    case PaletteButton::Ride: Module1::Ctrl_Ride(); break;
    case PaletteButton::OneBet: Module1::Ctrl_1Bet(); break;
    case PaletteButton::Repeat: Module1::Ctrl_RepeatBet(); break;
    case PaletteButton::Deal: Module1::Ctrl_Deal(); break;
    }
}

CloseAnswer Event_Close()
{
    MainwindowState& state = mainwindowState();
    if (state.closed)
        return CloseAnswer::Close;
    state.closeRequested = true;
    // From here on nothing waits for the clock or for a click: whatever
    // runs, and the payout below, finish at once.
    platform::setQuitting(true);
    // Later while starting up, while the table's busy flag is set or while an Auto Play tick runs.
    // The flags set above make those finish, and the caller must ask again.
    if (state.startingUp || Module1::table().F_Game_Busy || state.autoPlayTickRunning)
        return CloseAnswer::Later;
    // Nothing won or wagered is lost by quitting: the resume file keeps
    // only the credits.
    play::settleHandForQuit();
    play::ports::files().Write_Resume();
    state.closed = true;
    return CloseAnswer::Close;
}

void finalClose()
{
    MainwindowState& state = mainwindowState();
    if (state.closed)
        return;
    // Unlike Event_Close, this cannot wait. With a step running, the hand is left unsettled but
    // the resume file is still written.
    const bool stepRunning = Module1::table().F_Game_Busy || state.autoPlayTickRunning;
    state.closeRequested = true;
    platform::setQuitting(true);
    if (!stepRunning)
        play::settleHandForQuit();
    play::ports::files().Write_Resume();
    state.closed = true;
}

bool mainWindowClosed() { return mainwindowState().closed; }

}  // namespace play::commands
