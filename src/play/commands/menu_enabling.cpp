/*
 * Turns a fixed table of menu items into their enabled states. Each entry names an item, a rule
 * and optionally the window its command opens. ruleAllows decides a rule from an EnablingFacts
 * snapshot. menuEnabling applies it to every entry in table order, then also requires the entry's
 * window to exist. currentEnablingFacts reads the snapshot from the table, the double-up state,
 * the analysis gate and the installed window seams, and Event_EnableMenuItems pushes the result to
 * the window port. menuEnabling reads nothing but its argument, so the pass can be run on made-up
 * facts.
 */
#include "play/commands/menu_enabling.h"

#include "play/analysis_gate.h"
#include "play/commands/command_ports.h"
#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "play/table_state.h"

namespace play::commands {

namespace {

using R = EnableRule;
using W = WindowSeams;
using M = play::MenuItem;

// Shorthand for an entry under the GameSwitch rule, with no window.
constexpr EnablingEntry game(M item) { return {item, R::GameSwitch}; }

}  // namespace

// The items in menu-bar order.
const std::array<EnablingEntry, 80> kEnablingTable{{
    {M::File_Close, R::Always},
    {M::File_Records, R::Always, &W::Dialog_Records},
    {M::File_Preferences, R::Always, &W::Dialog_Preferences},
    {M::File_Quit, R::Always},

    {M::EditUndo, R::Never},
    {M::EditCut, R::Never},
    {M::EditCopy, R::Never},
    {M::EditPaste, R::Never},
    {M::EditClear, R::Never},

    game(M::Game_1),
    game(M::Game_2),
    game(M::Game_3),
    game(M::Game_4),
    game(M::Game_5),
    game(M::Game_6),
    // The headings stay open, so that their games show even while they
    // cannot be chosen.
    {M::Game_More, R::Always},
    game(M::Game_14),
    game(M::Game_15),
    game(M::Game_16),
    game(M::Game_17),
    game(M::Game_23),
    game(M::Game_7),
    game(M::Game_8),
    game(M::Game_9),
    game(M::Game_10),
    {M::Game_more1, R::Always},
    {M::Game_18, R::Never},
    {M::Game_19, R::Never},
    game(M::Game_20),
    game(M::Game_11),
    game(M::Game_21),
    game(M::Game_22),
    game(M::Game_12),
    game(M::Game_13),
    {M::Game_BonusDraw, R::Always},
    game(M::Game_b01),
    game(M::Game_b02),
    game(M::Game_b03),
    {M::Game_b04, R::Never},
    {M::Game_b05, R::Never},
    {M::Game_b06, R::Never},
    {M::Game_b07, R::Never},
    {M::Game_MultiTimes, R::Always},
    game(M::Game_m01),
    game(M::Game_m02),
    {M::Game_u01, R::Never},

    {M::Control_Palette, R::Always},
    {M::Control_Mainwindow, R::Always},
    {M::Control_Insert, R::CreditChange},
    {M::Control_Clear, R::CreditChange},

    {M::Tutor_DealMode, R::TutorEligible},
    {M::Tutor_Deal_Random, R::TutorEligible},
    {M::Tutor_Deal_Hardhand, R::TutorEligible},
    {M::Tutor_ShowEV_off, R::TutorEligible},
    {M::Tutor_ShowEV, R::TutorEligible},
    {M::Tutor_ShowEV_beforeDraw, R::TutorEligible},
    {M::Tutor_ShowBestPlay_off, R::TutorEligible},
    {M::Tutor_ShowBestPlay, R::TutorEligible},
    {M::Tutor_ShowBestPlay_beforeDraw, R::TutorEligible},
    {M::Tutor_Pause_beforeDraw, R::TutorEligible},
    {M::Tutor_Stop, R::TutorEligible},
    {M::Tutor_Detail, R::Detail, &W::Window_Detail},
    {M::Tutor_History, R::Never},

    {M::Tool_Short, R::TutorEligible, &W::Window_Short},
    {M::Tool_Bankruptcy, R::TutorEligible, &W::Window_Bankrupt},
    {M::Tool_GameAnalisys, R::Never},
    {M::Tool_ChangePay, R::ChangePay, &W::Window_Paytable},
    {M::Tool_Background, R::Always, &W::Dialog_SelectBack},

    {M::Option_Animation, R::Always},
    {M::Option_sound, R::Always},
    {M::Option_PayMusic, R::Always},
    {M::Option_Notice, R::Always},
    {M::Option_Direct, R::Always},
    {M::Option_showstatics, R::Always, &W::Window_Freq},
    {M::Option_Clearstatics, R::Always},
    {M::Option_Auto, R::AutoPlay},
    {M::Option_AutoFast, R::AutomaticStart},
    {M::Option_VeryFast, R::AutomaticStart},
    {M::Option_Counter, R::Always},
    {M::About, R::Always, &W::window_About},
}};

// Each rule is an AND of the facts. For example, with status Dealt and no step running, GameSwitch
// gives false while ChangePay gives true, since ChangePay only excludes the pick and a running
// step.
bool ruleAllows(EnableRule rule, const EnablingFacts& f)
{
    // The two status tests are computed once, so the cases below read as plain conditions.
    const bool pickOpen = f.status == Module1::game_status::DoublePick;
    const bool handDealt = f.status == Module1::game_status::Dealt;
    switch (rule) {
    case R::Always: return true;
    case R::Never: return false;
    case R::TutorEligible: return f.tutorEligible;
    case R::Detail:
        // Besides an open pick, the detail is also disabled when the status is Ready and a
        // double-up try still belongs to the hand (DD_TryLuck above 0).
        return f.tutorEligible && !pickOpen && !(f.status == Module1::game_status::Ready && f.doubleUpInHand);
    case R::ChangePay: return !pickOpen && !f.stepRunning;
    case R::GameSwitch: return !f.stepRunning && !handDealt && !pickOpen;
    case R::AutomaticStart: return f.tutorEligible && !f.stepRunning && !handDealt && !pickOpen;
    case R::AutoPlay: return f.tutorEligible && !f.stepRunning;
    case R::CreditChange: return !f.stepRunning;
    }
    // Reached only for a value outside the enumerators; such a rule disables its item.
    return false;
}

// The result keeps the table's order and holds exactly one entry per table entry, 80 in all.
std::vector<ItemEnabled> menuEnabling(const EnablingFacts& facts)
{
    std::vector<ItemEnabled> items;
    items.reserve(kEnablingTable.size());
    for (const EnablingEntry& entry : kEnablingTable) {
        bool enabled = ruleAllows(entry.rule, facts);
        // The window is tested only after the rule allows. An empty hasWindow disables every item
        // that names a window; items without a window never consult it.
        if (enabled && entry.window)
            enabled = facts.hasWindow && facts.hasWindow(entry.window);
        items.push_back({entry.item, enabled});
    }
    return items;
}

// Each call reads the live state anew; nothing is cached between passes.
EnablingFacts currentEnablingFacts()
{
    EnablingFacts facts;
    facts.tutorEligible = play::isTutorEligible();
    facts.status = Module1::table().GameStatus;
    facts.doubleUpInHand = Module_DoubleDown::doubleDown().DD_TryLuck > 0;
    facts.stepRunning = Module1::table().F_Game_Busy;
    // Calls the seam method on the installed seams and counts an empty Opener as no window. The
    // lambda captures nothing, so the facts stay usable after this function returns.
    facts.hasWindow = [](SeamMethod window) { return static_cast<bool>((windowSeams().*window)()); };
    return facts;
}

void Event_EnableMenuItems()
{
    play::ports::WindowPort& w = play::ports::window();
    for (const ItemEnabled& item : menuEnabling(currentEnablingFacts()))
        w.setEnabled(item.item, item.enabled);
}

}  // namespace play::commands
