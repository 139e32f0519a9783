#pragma once

// What the menu commands ask of the windows of this layer: the two palettes
// shown and hidden, the sound switch, and the main window's close, which is
// the one way the program quits. The default host has no windows: the
// palettes' flags still follow the commands, and the sound switch is the
// plain flag with its check mark.

namespace play::commands {

class CommandHost {
public:
    virtual ~CommandHost() = default;

    virtual void showControlPalette() {}
    virtual void hideControlPalette() {}
    virtual void showCounterPalette() {}
    virtual void hideCounterPalette() {}

    // Turns the sound over with its check mark (and whatever shows the
    // switch besides the menu).
    virtual void flipSound();

    // Closes the main window; its close event writes the resume file and
    // ends the program.
    virtual void closeMainWindow() {}
};

}  // namespace play::commands
