/*
 * Checks FrameTrial against table-driven runs, where each Case is a script of events told to one
 * of two trials and the steps each event must return. tell turns a Line into the matching
 * FrameTrial call, and said renders the returned and expected steps as text so that they can be
 * compared. Both trials are built from one local `learnt`, seeded from the case, and that same
 * local is checked against learntAfter once every line has run. Each Case becomes its own named
 * test.
 */
#include "platform/qt/frame_trial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The trial for a title bar with a close box alone, told what window
// managers of each kind say and do, line by line: after each line, the
// steps it takes on the window, in order; at the end, what the run has
// learnt. Two windows share what is learnt, as the palettes do.

namespace {

using platform::qt::AllowedActions;
using platform::qt::FrameTrial;
using platform::qt::ToolbarFrame;
using platform::qt::TrialFacts;
using platform::qt::TrialStep;

// Short names for the steps, so that each expected list in kCases fits on its line.
constexpr TrialStep Own = TrialStep::SetOwnTypes;
constexpr TrialStep Toolbar = TrialStep::SetToolbarTypes;
constexpr TrialStep Withdraw = TrialStep::Withdraw;
constexpr TrialStep Map = TrialStep::Map;

// What window managers let a window do.
constexpr AllowedActions kEveryBox{true, true, true, true};         // openbox, with any type but a toolbar's
// Unlike kEveryBox, these flags turn the first two off; a toolbar mapped with them gives no steps
// and is learnt as kept.
constexpr AllowedActions kHintsFollowed{false, false, true, true};  // metacity, mutter, xfwm4...
// Only the first flag is on beyond kHintsFollowed, yet its case still ends Trying after the
// toolbar is withdrawn.
constexpr AllowedActions kMinimiseBox{true, false, true, true};
constexpr AllowedActions kMaximiseBox{false, true, true, true};
constexpr AllowedActions kNoMove{false, false, false, true};
// kNoMove and kNoClose each turn off one of the last two flags; after a toolbar is let go, either
// one sends the window back to its own types.
constexpr AllowedActions kNoClose{false, false, true, false};  // fluxbox's toolbar

// Default frame top for the facts helpers. The cases treat 18 as still titled and 0 as having no
// title bar.
constexpr int kTitleBar = 20;

// The window manager lists the allowed actions it tells (_NET_SUPPORTED).
TrialFacts says(AllowedActions allowed, int frameTop = kTitleBar) { return {allowed, true, frameTop}; }
// The second field is true while the list is empty: the manager can tell its actions but has not
// yet. neverTells sets it false, and the trial then goes by the window's hints alone.
TrialFacts saysNothingYet(int frameTop = kTitleBar) { return {std::nullopt, true, frameTop}; }
TrialFacts neverTells() { return {std::nullopt, false, kTitleBar}; }

// One value per FrameTrial entry point; Showing and ShowingWithNoWindowManager differ only in the
// flag passed to showing.
enum class Told { Showing, ShowingWithNoWindowManager, Mapped, AllowedActionsChanged, LetGo, Hidden, NewWindowManager };

// One scripted event, with the steps it must return; `window` picks trial 0 or 1 and defaults to
// 0.
struct Line {
    Told told;
    TrialFacts facts;
    std::vector<TrialStep> steps;  // expected, in order
    int window = 0;
};

// learntBefore seeds the shared knowledge before any line runs; learntAfter is what it must hold
// after the last line.
struct Case {
    std::string name;
    ToolbarFrame learntBefore;
    std::vector<Line> lines;
    ToolbarFrame learntAfter;
};

// Returns whatever the trial returns for the event, so the test can compare it with the expected
// steps.
std::vector<TrialStep> tell(FrameTrial& trial, const Line& line)
{
    switch (line.told) {
    case Told::Showing: return trial.showing(true);
    case Told::ShowingWithNoWindowManager: return trial.showing(false);
    case Told::Mapped: return trial.mapped(line.facts);
    case Told::AllowedActionsChanged: return trial.allowedActionsChanged(line.facts);
    case Told::LetGo: return trial.letGo();
    // hidden() returns no steps, so an empty list stands for it.
    case Told::Hidden: trial.hidden(); return {};
    case Told::NewWindowManager: return trial.windowManagerChanged();
    }
    // Reached only for a value outside the enum.
    return {};
}

// "?" lets an out-of-range step still print instead of breaking the comparison text.
const char* nameOf(TrialStep s)
{
    switch (s) {
    case TrialStep::SetOwnTypes: return "own-types";
    case TrialStep::SetToolbarTypes: return "toolbar-types";
    case TrialStep::Withdraw: return "withdraw";
    case TrialStep::Map: return "map";
    }
    return "?";
}

// Joins the names with single spaces inside brackets; for example {Toolbar, Withdraw} becomes
// "[toolbar-types withdraw]" and an empty list becomes "[]", so a failure shows both sequences
// readably.
std::string said(const std::vector<TrialStep>& steps)
{
    std::string text;
    for (TrialStep s : steps)
        text += std::string(text.empty() ? "" : " ") + nameOf(s);
    return "[" + text + "]";
}

class FrameTrialCase : public testing::TestWithParam<Case> {};

TEST_P(FrameTrialCase, TakesItsStepsInOrderAndLearns)
{
    const Case& c = GetParam();
    ToolbarFrame learnt = c.learntBefore;
    // Two trials exist so that cases with a second window can show how one window's learning
    // changes the other's steps.
    FrameTrial windows[] = {FrameTrial(learnt), FrameTrial(learnt)};
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const Line& line = c.lines[i];
        // Every line is checked even after a mismatch, and the message gives the line's 1-based
        // place in the case.
        EXPECT_EQ(said(tell(windows[line.window], line)), said(line.steps)) << "line " << i + 1;
    }
    // The enum is cast to int so the failure prints numbers, which the message maps to states.
    EXPECT_EQ(static_cast<int>(learnt), static_cast<int>(c.learntAfter))
        << "learnt (0 unknown, 1 trying, 2 toolbar kept, 3 refused)";
}

// Example trace, BoxesGivenAllTheSame: Showing gives [own-types]; mapped with every action allowed
// gives [toolbar-types withdraw]; LetGo gives [map]; mapped with a frame top of 18 gives [], and
// learnt becomes Kept; a second LetGo gives nothing.
const Case kCases[] = {
    {"HintsFollowedTheWindowKeepsItsType",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}}, {Told::Mapped, says(kHintsFollowed), {}}},
     ToolbarFrame::Refused},
    {"BoxesGivenAllTheSameATitledToolbarIsKept",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, says(kHintsFollowed, 18), {}},
      {Told::LetGo, {}, {}}},
     ToolbarFrame::Kept},
    {"AMinimiseBoxAloneIsOneTooMany",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}}, {Told::Mapped, says(kMinimiseBox), {Toolbar, Withdraw}}},
     ToolbarFrame::Trying},
    {"AMaximiseBoxAloneIsOneTooMany",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}}, {Told::Mapped, says(kMaximiseBox), {Toolbar, Withdraw}}},
     ToolbarFrame::Trying},
    {"AToolbarWithNoTitleBarGoesBackToItsOwnType",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, says(kHintsFollowed, 0), {Own, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, says(kEveryBox), {}}},
     ToolbarFrame::Refused},
    {"AToolbarThatCannotBeMovedGoesBackToItsOwnType",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, says(kNoMove), {Own, Withdraw}},
      {Told::LetGo, {}, {Map}}},
     ToolbarFrame::Refused},
    {"AToolbarWithNoCloseBoxGoesBackToItsOwnType",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, says(kNoClose), {Own, Withdraw}},
      {Told::LetGo, {}, {Map}}},
     ToolbarFrame::Refused},
    {"AToolbarWhoseActionsAreNotSaidGoesBackToItsOwnType",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, saysNothingYet(), {Own, Withdraw}}},
     ToolbarFrame::Refused},
    {"AWindowManagerThatNeverTellsTheActionsIsTakenAtItsHints",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}}, {Told::Mapped, neverTells(), {}}, {Told::AllowedActionsChanged, says(kEveryBox), {}}},
     ToolbarFrame::Refused},
    {"ActionsSaidAfterTheMappingAreWaitedFor",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::AllowedActionsChanged, says(kEveryBox), {}},
      {Told::Mapped, saysNothingYet(), {}},
      {Told::AllowedActionsChanged, says(kEveryBox), {Toolbar, Withdraw}}},
     ToolbarFrame::Trying},
    {"WithNoWindowManagerNothingIsTried",
     ToolbarFrame::Unknown,
     {{Told::ShowingWithNoWindowManager, {}, {Own}}, {Told::Mapped, says(kEveryBox), {}}},
     ToolbarFrame::Unknown},
    {"ALaterWindowIsAToolbarFromTheStart",
     ToolbarFrame::Kept,
     {{Told::Showing, {}, {Toolbar}}, {Told::Mapped, says(kHintsFollowed), {}}, {Told::LetGo, {}, {}}},
     ToolbarFrame::Kept},
    {"ALaterWindowKeepsItsTypeWhenToolbarsWereRefused",
     ToolbarFrame::Refused,
     {{Told::Showing, {}, {Own}}, {Told::Mapped, says(kEveryBox), {}}},
     ToolbarFrame::Refused},
    {"AWindowShownWhileAnotherIsTriedIsNotTriedToo",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}, 0},
      {Told::Showing, {}, {Own}, 1},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}, 0},
      {Told::Mapped, says(kEveryBox), {}, 1},
      {Told::LetGo, {}, {Map}, 0},
      {Told::Mapped, says(kHintsFollowed), {}, 0},
      {Told::Hidden, {}, {}, 1},
      {Told::Showing, {}, {Toolbar}, 1}},
     ToolbarFrame::Kept},
    {"AWindowHiddenDuringItsTrialIsNotMappedAndTheNextTriesAgain",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::Hidden, {}, {}},
      {Told::LetGo, {}, {}},
      {Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}}},
     ToolbarFrame::Trying},
    {"ANewWindowManagerHasAToolbarShownBecomeItselfAndIsLearntAgain",
     ToolbarFrame::Kept,
     {{Told::Showing, {}, {Toolbar}},
      {Told::NewWindowManager, {}, {Own, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, says(kEveryBox), {}},
      {Told::Hidden, {}, {}},
      {Told::Showing, {}, {Own}},
      {Told::Mapped, says(kHintsFollowed), {}}},
     ToolbarFrame::Refused},
    {"ANewWindowManagerDuringTheTrialHasTheWindowMappedAsItself",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::NewWindowManager, {}, {Own}},
      {Told::LetGo, {}, {Map}},
      {Told::Mapped, says(kHintsFollowed), {}}},
     ToolbarFrame::Unknown},
    {"ANewWindowManagerBeforeTheToolbarIsJudgedHasItBecomeItself",
     ToolbarFrame::Unknown,
     {{Told::Showing, {}, {Own}},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}},
      {Told::LetGo, {}, {Map}},
      {Told::NewWindowManager, {}, {Own, Withdraw}},
      {Told::Mapped, says(kHintsFollowed), {}},
      {Told::LetGo, {}, {Map}}},
     ToolbarFrame::Unknown},
    {"ANewWindowManagerLeavesHiddenWindowsAndOwnTypesAlone",
     ToolbarFrame::Kept,
     {{Told::Showing, {}, {Toolbar}, 0},
      {Told::Hidden, {}, {}, 0},
      {Told::NewWindowManager, {}, {}, 0},
      {Told::Showing, {}, {Own}, 1},
      {Told::NewWindowManager, {}, {}, 1},
      {Told::Showing, {}, {Own}, 0},
      {Told::Mapped, says(kEveryBox), {Toolbar, Withdraw}, 0}},
     ToolbarFrame::Trying},
};

// Each test is named after Case::name, so those names must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(WindowManagers, FrameTrialCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
