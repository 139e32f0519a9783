#include "platform/qt/frame_facts.h"

#include <gtest/gtest.h>

#include <string>

// A frame is reported, and a window taken for framed, only while a running
// window manager holds the window in its frame: not from what a window
// manager that let go of the window, or quit, left on it.

namespace {

using platform::qt::FrameExtents;
using platform::qt::FrameFacts;
using platform::qt::WmState;

constexpr FrameExtents kFrame{4, 4, 22, 4};

struct Case {
    std::string name;
    FrameFacts facts;
    bool reported;  // kFrame
    bool framed;
};

class FrameFactsCase : public testing::TestWithParam<Case> {};

TEST_P(FrameFactsCase, ReportedAndFramedOnlyInARunningWindowManagersFrame)
{
    const Case& c = GetParam();
    const std::optional<FrameExtents> reported = platform::qt::frameToReport(c.facts);
    EXPECT_EQ(reported.has_value(), c.reported);
    if (c.reported && reported) {
        EXPECT_EQ(*reported, kFrame);
    }
    EXPECT_EQ(platform::qt::mappedInFrame(c.facts), c.framed);
}

//                           window manager runs, WM_STATE, reparented, mapped, extents
const Case kCases[] = {
    {"ShownInAFrame", {true, WmState::Normal, true, true, kFrame}, true, true},
    {"MinimisedInItsFrame", {true, WmState::Iconic, true, false, kFrame}, true, false},
    {"WithdrawnByTheProgramNotYetLetGo", {true, WmState::Normal, true, false, kFrame}, true, false},
    {"FramedWithNoExtentsTold", {true, WmState::Normal, true, true, std::nullopt}, false, true},
    {"LetGoWithItsLastExtentsLeft", {true, WmState::Withdrawn, false, false, kFrame}, false, false},
    {"LetGoWithItsStateTakenAway", {true, WmState::Absent, false, false, kFrame}, false, false},
    {"LetGoButNotYetGivenBack", {true, WmState::Withdrawn, true, true, kFrame}, false, false},
    {"TheWindowManagerQuit", {false, WmState::Normal, false, true, kFrame}, false, false},
    {"TheWindowManagerWasKilledBeforeGivingItBack", {false, WmState::Normal, true, true, kFrame}, false, false},
    {"ANewWindowManagerHasNotTakenItOnYet", {true, WmState::Normal, false, true, kFrame}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Windows, FrameFactsCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
