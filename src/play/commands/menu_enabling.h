#pragma once

// Which menu items can be chosen, decided afresh in one pass from a few
// facts of the game in play: whether the engine analyses the game, the game
// status, whether a double-up belongs to the hand, whether a step or a run
// holds the step guard, and which windows the program has. The pass sets
// every command item of the menu bar and the submenu headings; the menus
// themselves and the separators it leaves to the window. Check marks and
// captions belong to the commands.

#include "play/commands/window_seams.h"
#include "play/game_status.h"
#include "play/menu_item.h"

#include <array>
#include <functional>
#include <vector>

namespace play::commands {

enum class EnableRule {
    Always,
    Never,           // no command: the Edit items, the games that do not exist, History
    TutorEligible,   // the tutor's settings, the simulators
    Detail,          // the hand detail: also not while a double-up pick is open or lost
    ChangePay,       // the pay editor: not in the double-up pick nor inside a step
    GameSwitch,      // no step running, no cards in the hold phase, no double-up pick
    AutomaticStart,  // Auto Fast and Very Fast: as a game switch, in a game the engine analyses
    AutoPlay,        // Auto Play: no step running, in a game the engine analyses
    CreditChange,    // Insert and Clear Credits: no step running
};

struct EnablingEntry {
    play::MenuItem item;
    EnableRule rule;
    // The window the command opens; the item is disabled while the program
    // has no such window.
    SeamMethod window = nullptr;
};

extern const std::array<EnablingEntry, 80> kEnablingTable;

struct EnablingFacts {
    bool tutorEligible = true;
    Module1::GameStatusCode status = Module1::game_status::Ready;
    bool doubleUpInHand = false;  // DD_TryLuck above 0
    bool stepRunning = false;     // the step guard is held (a step, a fast run, a simulator)
    // Whether the program has the window of a seam; none when empty.
    std::function<bool(SeamMethod)> hasWindow;
};

struct ItemEnabled {
    play::MenuItem item;
    bool enabled;
};

// The pass itself: every item of the table with its state.
std::vector<ItemEnabled> menuEnabling(const EnablingFacts& facts);
bool ruleAllows(EnableRule rule, const EnablingFacts& facts);

// The facts of the moment, with the installed window seams.
EnablingFacts currentEnablingFacts();

// The main window's enabling event: the pass on the facts of the moment,
// applied to the menu items through the play controller's window port.
void Event_EnableMenuItems();

}  // namespace play::commands
