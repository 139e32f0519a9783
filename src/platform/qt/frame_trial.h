#pragma once

// The trial that finds out how to get a small window a frame with a title
// bar and a close box alone (see askForTitleAndCloseBoxOnly in
// window_frame.h): its decisions and their order, apart from the X server.
// It is told what the window manager has said and done, and answers with
// the steps to take on the window; window_frame.cpp reads the X server for
// it and takes the steps.

#include <optional>
#include <vector>

namespace platform::qt {

// How a toolbar window is framed under the window manager that runs, as
// the run has learnt it; one for all the windows of the run.
enum class ToolbarFrame {
    Unknown,  // not learnt yet, or learnt of a window manager that has gone
    Trying,   // a window is shown as a toolbar to see
    Kept,     // a toolbar gets a title bar that moves and closes it: ask for one
    Refused,  // the window's own type serves best
};

// What the window manager lets the window do, of what the trial looks at
// (_NET_WM_ALLOWED_ACTIONS).
struct AllowedActions {
    bool minimize = false;
    bool maximize = false;  // either way
    bool move = false;
    bool close = false;
};

// What the X server says of the window as the trial is told of something.
struct TrialFacts {
    // None while the window manager has not said.
    std::optional<AllowedActions> allowed;
    // The window manager says it tells them (_NET_SUPPORTED).
    bool allowedActionsTold = false;
    // The frame's top (_NET_FRAME_EXTENTS): a title bar's height; 0 with
    // no frame, or a frame without a title bar.
    int frameTop = 0;
};

// What to do to the window, in the order given.
enum class TrialStep {
    SetOwnTypes,      // the window's own type (_NET_WM_WINDOW_TYPE), as Qt wrote it
    SetToolbarTypes,  // a toolbar first, its own type after it
    Withdraw,         // off the screen and out of the window manager's hands
    Map,              // on the screen again, a new window to the window manager
};

class FrameTrial {
public:
    // `learnt` is shared by the run's windows and outlives them.
    explicit FrameTrial(ToolbarFrame& learnt) : learnt_(learnt) {}

    // The program shows the window, before it is mapped.
    std::vector<TrialStep> showing(bool windowManagerRuns);
    // The window is mapped (MapNotify).
    std::vector<TrialStep> mapped(const TrialFacts& facts);
    // The window manager has said again what the window may do.
    std::vector<TrialStep> allowedActionsChanged(const TrialFacts& facts);
    // The window manager has let go of the window withdrawn (given it back
    // to the root window or taken its WM_STATE away), or has not said so in
    // the time it was given.
    std::vector<TrialStep> letGo();
    // The program has hidden the window.
    void hidden();
    // Another window manager has taken the screen, or the last one has
    // gone: what was learnt of the last is learnt again.
    std::vector<TrialStep> windowManagerChanged();

    // Whether what the window manager says of the window matters now.
    bool listening() const { return stage_ != Stage::Idle; }
    // Whether the window's type is a toolbar's now.
    bool shownAsToolbar() const { return toolbar_; }

private:
    enum class Stage {
        Idle,
        Judging,            // shown as itself: are its minimise and maximise boxes left off?
        LeavingForToolbar,  // withdrawn, to be mapped again as a toolbar
        ShownAsToolbar,     // mapped again as a toolbar: is it framed as it should be?
        LeavingForOwnType,  // withdrawn, to be mapped again as itself
    };

    std::vector<TrialStep> judgeOwnType(const TrialFacts& facts);
    std::vector<TrialStep> judgeToolbar(const TrialFacts& facts);
    std::vector<TrialStep> setTypes(bool toolbar);
    std::vector<TrialStep> showAgainAs(bool toolbar, Stage leaving);

    ToolbarFrame& learnt_;
    Stage stage_ = Stage::Idle;
    bool shown_ = false;
    bool mapped_ = false;
    bool toolbar_ = false;
};

}  // namespace platform::qt
