#pragma once

// The windows that menu commands open and that other parts of the program
// build: each is reached through one method here, named after the window.
// A method returns what opens its window, or nothing while that window is
// not part of the program; a command whose window is missing stays disabled
// in the menus and does nothing when it is run anyway. The default seams
// have no window at all.

#include <functional>

namespace play::commands {

using Opener = std::function<void()>;

class WindowSeams {
public:
    virtual ~WindowSeams() = default;

    // --- the tutor and the statistics
    virtual Opener Window_Detail() { return {}; }  // the 32 holds, modal
    virtual Opener Window_Freq() { return {}; }    // the session statistics
    // --- the files and settings
    virtual Opener Dialog_Records() { return {}; }
    virtual Opener Dialog_Preferences() { return {}; }
    virtual Opener Dialog_SelectBack() { return {}; }
    virtual Opener Window_Paytable() { return {}; }
    virtual Opener Dialog_SetCredits() { return {}; }
    // --- the tools
    virtual Opener Window_Short() { return {}; }
    virtual Opener Window_Bankrupt() { return {}; }
    virtual Opener Window_Statics() { return {}; }  // the bonus-deal statistics
    virtual Opener Window_Promotion() { return {}; }
    // --- the small windows of the table
    virtual Opener Window_SoundTest() { return {}; }
    virtual Opener window_About() { return {}; }
    virtual Opener Cardpalette() { return {}; }
};

// One window, for the tables that name them.
using SeamMethod = Opener (WindowSeams::*)();

}  // namespace play::commands
