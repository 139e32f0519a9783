#pragma once

// What the X server says of a window's frame, and when it is worth
// believing: apart from the X server, so that the rules can be tried on
// facts of every kind (window_frame.cpp reads them).

#include <optional>

namespace platform::qt {

// ICCCM's WM_STATE, which the window manager sets on a window it takes on.
enum class WmState { Absent, Withdrawn, Normal, Iconic };

// _NET_FRAME_EXTENTS: the frame's width on each side.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const FrameExtents&) const = default;
};

struct FrameFacts {
    // A window manager says it runs (_NET_SUPPORTING_WM_CHECK, on the root
    // window and on the window it names).
    bool windowManagerRuns = false;
    WmState state = WmState::Absent;
    // The window's parent is not the root window: it stands in a frame.
    bool reparented = false;
    // The window itself is mapped.
    bool mapped = false;
    std::optional<FrameExtents> extents;
};

// The window manager has taken the window on and not let go of it (it
// takes WM_STATE away, or withdraws it, as it lets go).
bool managed(const FrameFacts& facts);

// A running window manager holds the window in its frame: it has taken the
// window on and not let go of it, mapped or not.
bool heldInFrame(const FrameFacts& facts);

// The frame a running window manager keeps around the window. A window
// manager that lets go of a window may leave the extents of its last frame
// on it, and one that quits leaves WM_STATE too (as ICCCM has it), so both
// count only while a window manager runs and holds the window in a frame.
std::optional<FrameExtents> frameToReport(const FrameFacts& facts);

// Whether a running window manager has the window mapped in its frame now.
bool mappedInFrame(const FrameFacts& facts);

}  // namespace platform::qt
