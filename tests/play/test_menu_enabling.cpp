// The menus' enabling pass: the rules as a table of game, status, double-up
// and running step, the windows the program has, and the pass applied to
// every item of the menu bar.

#include "commands_fixture.h"

#include "play/commands/menu_commands.h"
#include "play/commands/menu_enabling.h"
#include "play/double/double_state.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "rules/rules_state.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace play_test {
namespace {

using play::commands::currentEnablingFacts;
using play::commands::menuEnabling;
using M = play::MenuItem;

// Turns the pass's list into a map keyed by item; a repeated item would keep its last state, so
// uniqueness is tested apart.
std::map<M, bool> statesOf(const std::vector<play::commands::ItemEnabled>& items)
{
    std::map<M, bool> states;
    for (const play::commands::ItemEnabled& item : items)
        states[item.item] = item.enabled;
    return states;
}

// The columns of the expected states, in order.
const M kColumns[] = {
    M::Game_5,         M::Option_AutoFast, M::Option_Auto, M::Tutor_ShowEV,        M::Tool_Short, M::Tutor_Detail,
    M::Tool_ChangePay, M::Control_Insert,  M::File_Quit,   M::Tutor_Deal_Hardhand, M::Game_b05,   M::Tutor_History,
};

// One row of the rules table: kind goes to setGame, status and doubleUp set GameStatus and
// DD_TryLuck, and stepRunning holds a StepGuard while the pass runs.
struct EnablingCase {
    int kind;
    Module1::GameStatusCode status;
    bool doubleUp;
    bool stepRunning;
    // Digits follow the kColumns order; in "001111111100", cards dealt, Game_5 and Option_AutoFast
    // are off, Option_Auto through Tutor_Deal_Hardhand are on, and Game_b05 and Tutor_History are
    // off.
    const char* expected;  // one digit per column
    const char* note;
    // Set only by the About-window row; it is ORed into F_BonusDraw so a game that already has the
    // bonus draw keeps it.
    bool bonusDrawSwitchedOn = false;
};

TEST_F(CommandsTest, TheEnablingRulesByGameStatusDoubleUpAndRunningStep)
{
    using namespace Module1::game_status;
    // The rows for kinds 11, 12 and 32 switch off the tutor and automatic play; the row with the
    // bonus draw switched on gives kind 1 the same digits as kind 32.
    const EnablingCase cases[] = {
        {1, Ready, false, false, "111111111100", "ready"},
        {1, Wagered, false, false, "111111111100", "wager placed: the switch returns it"},
        {1, Dealt, false, false, "001111111100", "cards dealt: no switch, no fast play"},
        {1, WinPending, false, false, "111111111100", "win pending: the switch collects it"},
        {1, WinPending, true, false, "111111111100", "a double-up round won: detail offered"},
        {1, DoublePick, true, false, "001110011100", "double-up pick: no detail, no pay editor"},
        {1, Ready, true, false, "111110111100", "double-up lost: no detail until the next game"},
        {1, Ready, false, true, "000111001100", "a step or a run holds the guard"},
        {1, Dealt, false, true, "000111001100", "a step in the hold phase"},
        {8, Ready, false, false, "111111111100", "one joker: the tutor analyses it"},
        {8, DoublePick, true, true, "000110001100", "one joker, double-up pick inside a step"},
        {12, Ready, false, false, "100000111000", "deuces wild: no tutor, no automatic play"},
        {12, DoublePick, true, false, "000000011000", "deuces wild, double-up pick"},
        {11, Dealt, false, false, "000000111000", "two jokers, cards dealt"},
        {32, Ready, false, false, "100000111000", "a bonus-draw game"},
        {1, Ready, false, false, "100000111000", "the About window switched the bonus draw on", true},
        {41, WinPending, false, false, "111111111100", "multi-times joker poker"},
    };
    for (const EnablingCase& c : cases) {
        // Each row starts from a fresh play state so flags from the row before cannot leak into
        // it.
        resetPlayState();
        setGame(c.kind);
        Module1::rules().F_BonusDraw = Module1::rules().F_BonusDraw || c.bonusDrawSwitchedOn;
        Module1::table().GameStatus = c.status;
        Module_DoubleDown::doubleDown().DD_TryLuck = c.doubleUp ? 1 : 0;
        // The optional guard lives to the end of the iteration, so it is held only while this
        // row's pass runs.
        std::optional<play::StepGuard> running;
        if (c.stepRunning)
            running.emplace();

        const auto states = statesOf(menuEnabling(currentEnablingFacts()));
        std::string got;
        for (M column : kColumns)
            got += states.at(column) ? '1' : '0';
        EXPECT_EQ(got, c.expected) << c.note;
    }
}

TEST_F(CommandsTest, ItemsThatAreAlwaysOrNeverEnabled)
{
    // Runs every status, a tutor-eligible and an ineligible game, with and without a step, and
    // checks the items whose state must not depend on any of them.
    for (const Module1::GameStatusCode status : testing_support::kAllStatuses) {
        for (int kind : {1, 12}) {
            for (bool step : {false, true}) {
                // Starts from the current facts and overrides only the three fields the loops
                // vary.
                play::commands::EnablingFacts facts = currentEnablingFacts();
                facts.tutorEligible = kind == 1;
                facts.status = status;
                facts.stepRunning = step;
                const auto states = statesOf(menuEnabling(facts));
                for (M on : {M::About,         M::File_Close,         M::File_Records,        M::File_Preferences,
                             M::File_Quit,     M::Control_Palette,    M::Control_Mainwindow,  M::Tool_Background,
                             M::Option_sound,  M::Option_PayMusic,    M::Option_Animation,    M::Option_Notice,
                             M::Option_Direct, M::Option_showstatics, M::Option_Clearstatics, M::Option_Counter,
                             M::Game_More,     M::Game_more1,         M::Game_BonusDraw,      M::Game_MultiTimes})
                    EXPECT_TRUE(states.at(on)) << on;
                for (M off : {M::EditUndo, M::EditCut, M::EditCopy, M::EditPaste, M::EditClear, M::Tool_GameAnalisys,
                              M::Tutor_History, M::Game_18, M::Game_19, M::Game_b04, M::Game_b05, M::Game_b06,
                              M::Game_b07, M::Game_u01})
                    EXPECT_FALSE(states.at(off)) << off;
            }
        }
    }
}

TEST_F(CommandsTest, ACommandWhoseWindowTheProgramLacksStaysDisabled)
{
    // Each window command is on while its window exists; once its name is added to seams.missing
    // the item turns off, and running it opens nothing.
    const std::map<M, std::string> windows = {
        {M::File_Records, "Dialog_Records"},
        {M::File_Preferences, "Dialog_Preferences"},
        {M::Tutor_Detail, "Window_Detail"},
        {M::Tool_Short, "Window_Short"},
        {M::Tool_Bankruptcy, "Window_Bankrupt"},
        {M::Tool_ChangePay, "Window_Paytable"},
        {M::Tool_Background, "Dialog_SelectBack"},
        {M::Option_showstatics, "Window_Freq"},
        {M::About, "window_About"},
    };
    auto states = statesOf(menuEnabling(currentEnablingFacts()));
    for (const auto& [item, window] : windows) {
        EXPECT_TRUE(states.at(item)) << item;
        seams.missing.insert(window);
    }
    states = statesOf(menuEnabling(currentEnablingFacts()));
    for (const auto& [item, window] : windows) {
        EXPECT_FALSE(states.at(item)) << item;
        // Running the disabled commands must not open their windows, as the open count below
        // checks.
        play::commands::runCommand(item);
    }
    EXPECT_EQ(log.countPrefix("open "), 0);
    // With no seams installed at all, the same.
    play::commands::commandPorts().windows = nullptr;
    states = statesOf(menuEnabling(currentEnablingFacts()));
    for (const auto& [item, window] : windows)
        EXPECT_FALSE(states.at(item)) << item;
}

TEST_F(CommandsTest, ThePassSetsEveryItemOfTheMenuBarOnceAndEachOneWithACommandHasItsHandler)
{
    std::set<M> items;
    for (const play::commands::EnablingEntry& entry : play::commands::kEnablingTable)
        EXPECT_TRUE(items.insert(entry.item).second) << entry.item;
    EXPECT_EQ(items.size(), 80u);  // 75 command items and 5 submenu headings

    const std::set<M> headings = {M::Game_More, M::Game_more1, M::Game_BonusDraw, M::Game_MultiTimes,
                                  M::Tutor_DealMode};
    for (const play::commands::EnablingEntry& entry : play::commands::kEnablingTable) {
        const M item = entry.item;
        if (headings.count(item) || item == M::Control_Mainwindow)
            EXPECT_FALSE(play::commands::handlesCommand(item)) << item;
        else if (entry.rule == play::commands::EnableRule::Never && item != M::Tutor_History)
            EXPECT_FALSE(play::commands::handlesCommand(item)) << item;
        else
            EXPECT_TRUE(play::commands::handlesCommand(item)) << item;
    }

    // Applied to the window, the pass sets all 80 items; Game_17 ends on and Tutor_History off.
    play::commands::Event_EnableMenuItems();
    EXPECT_EQ(ports.window.enabled.size(), 80u);
    EXPECT_TRUE(ports.window.enabled.at(M::Game_17));
    EXPECT_FALSE(ports.window.enabled.at(M::Tutor_History));
}

}  // namespace
}  // namespace play_test
