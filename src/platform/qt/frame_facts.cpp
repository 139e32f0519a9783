/*
 * Judges frame facts read from the X server. WM_STATE Normal or Iconic counts as managed, and
 * extents and mapping count only while a running manager holds the window reparented.
 */
#include "platform/qt/frame_facts.h"

namespace platform::qt {

bool managed(const FrameFacts& facts) { return facts.state == WmState::Normal || facts.state == WmState::Iconic; }

bool heldInFrame(const FrameFacts& facts) { return facts.windowManagerRuns && managed(facts) && facts.reparented; }

std::optional<FrameExtents> frameToReport(const FrameFacts& facts)
{
    return heldInFrame(facts) ? facts.extents : std::nullopt;
}

bool mappedInFrame(const FrameFacts& facts)
{
    return heldInFrame(facts) && facts.state == WmState::Normal && facts.mapped;
}

}  // namespace platform::qt
