#include "platform/qt/frame_trial.h"

namespace platform::qt {

std::vector<TrialStep> FrameTrial::showing(bool windowManagerRuns)
{
    shown_ = true;
    mapped_ = false;
    // The type is written at every showing: the window may still be a
    // toolbar from a trial cut short, or from a window manager gone since.
    std::vector<TrialStep> steps = setTypes(learnt_ == ToolbarFrame::Kept);
    stage_ = learnt_ == ToolbarFrame::Unknown && windowManagerRuns ? Stage::Judging : Stage::Idle;
    return steps;
}

std::vector<TrialStep> FrameTrial::mapped(const TrialFacts& facts)
{
    switch (stage_) {
    case Stage::Judging:
        // Taken on and mapped by the window manager: its verdict is in the
        // actions it allows, said by then or soon after.
        mapped_ = true;
        return judgeOwnType(facts);
    case Stage::ShownAsToolbar: return judgeToolbar(facts);
    default: return {};
    }
}

std::vector<TrialStep> FrameTrial::allowedActionsChanged(const TrialFacts& facts)
{
    if (stage_ == Stage::Judging && mapped_)
        return judgeOwnType(facts);
    return {};
}

std::vector<TrialStep> FrameTrial::letGo()
{
    switch (stage_) {
    case Stage::LeavingForToolbar: stage_ = Stage::ShownAsToolbar; return {TrialStep::Map};
    case Stage::LeavingForOwnType: stage_ = Stage::Idle; return {TrialStep::Map};
    default: return {};
    }
}

void FrameTrial::hidden()
{
    // Closed before the toolbar was judged: the next window tries again.
    if ((stage_ == Stage::LeavingForToolbar || stage_ == Stage::ShownAsToolbar) && learnt_ == ToolbarFrame::Trying)
        learnt_ = ToolbarFrame::Unknown;
    stage_ = Stage::Idle;
    shown_ = false;
    mapped_ = false;
}

std::vector<TrialStep> FrameTrial::windowManagerChanged()
{
    learnt_ = ToolbarFrame::Unknown;
    if (!shown_)
        return {};  // typed afresh when it is shown again
    // A toolbar is framed very differently from one window manager to the
    // next (some give it no frame at all): the window becomes itself again,
    // as a new window to the window manager, which reads a window's type
    // when it takes the window on.
    switch (stage_) {
    case Stage::LeavingForToolbar: stage_ = Stage::LeavingForOwnType; return setTypes(false);
    case Stage::ShownAsToolbar: return showAgainAs(false, Stage::LeavingForOwnType);
    case Stage::Idle: return toolbar_ ? showAgainAs(false, Stage::LeavingForOwnType) : std::vector<TrialStep>{};
    default: return {};
    }
}

std::vector<TrialStep> FrameTrial::judgeOwnType(const TrialFacts& facts)
{
    // Another window has settled it meanwhile.
    if (learnt_ != ToolbarFrame::Unknown) {
        stage_ = Stage::Idle;
        return {};
    }
    if (!facts.allowed) {
        // Not said yet, or never: a window manager that does not tell the
        // actions it allows is taken at its hints.
        if (!facts.allowedActionsTold) {
            learnt_ = ToolbarFrame::Refused;
            stage_ = Stage::Idle;
        }
        return {};
    }
    if (!facts.allowed->minimize && !facts.allowed->maximize) {
        learnt_ = ToolbarFrame::Refused;  // the hints were followed
        stage_ = Stage::Idle;
        return {};
    }
    learnt_ = ToolbarFrame::Trying;
    return showAgainAs(true, Stage::LeavingForToolbar);
}

std::vector<TrialStep> FrameTrial::judgeToolbar(const TrialFacts& facts)
{
    stage_ = Stage::Idle;
    if (facts.frameTop > 0 && facts.allowed && facts.allowed->move && facts.allowed->close) {
        learnt_ = ToolbarFrame::Kept;
        return {};
    }
    // A frame with boxes to spare is better than none.
    learnt_ = ToolbarFrame::Refused;
    return showAgainAs(false, Stage::LeavingForOwnType);
}

std::vector<TrialStep> FrameTrial::setTypes(bool toolbar)
{
    toolbar_ = toolbar;
    return {toolbar ? TrialStep::SetToolbarTypes : TrialStep::SetOwnTypes};
}

// A window manager reads a window's type only when it takes the window on:
// the window is withdrawn, and mapped again once the window manager has let
// go of it.
std::vector<TrialStep> FrameTrial::showAgainAs(bool toolbar, Stage leaving)
{
    std::vector<TrialStep> steps = setTypes(toolbar);
    steps.push_back(TrialStep::Withdraw);
    stage_ = leaving;
    return steps;
}

}  // namespace platform::qt
