#pragma once

// The main window's own state, kept by its commands and events. A fresh
// value is the state at start.

namespace play::commands {

struct MainwindowState {
    // The game chosen last in the Games menu.
    int gamekind_new = 0;
    // A tick of Auto Play is under way: its pause in the hold phase and its
    // closing question let events run, and a tick arriving meanwhile does
    // nothing.
    bool autoPlayTickRunning = false;
    // The start-up runs: it reads the files, and its messages let events
    // run. A close meanwhile waits for its end, so that the resume file is
    // written from what the start-up read.
    bool startingUp = false;
    // The window was asked to close while a step or a run was under way:
    // runs end at their next look at the keys, and the close follows.
    bool closeRequested = false;
    // The close has settled the hand and written the resume file.
    bool closed = false;
};

MainwindowState& mainwindowState();

}  // namespace play::commands
