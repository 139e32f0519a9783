#include "play/commands/menu_enabling.h"

#include "play/analysis_gate.h"
#include "play/commands/command_ports.h"
#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "play/table_state.h"

namespace commands {

namespace {

using R = EnableRule;
using W = WindowSeams;

constexpr EnablingEntry game(std::string_view item) { return {item, R::GameSwitch}; }

}  // namespace

// The items in menu-bar order.
const std::array<EnablingEntry, 80> kEnablingTable{{
    {"File_Close", R::Always},
    {"File_Records", R::Always, &W::Dialog_Records},
    {"File_Preferences", R::Always, &W::Dialog_Preferences},
    {"File_Quit", R::Always},

    {"EditUndo", R::Never},
    {"EditCut", R::Never},
    {"EditCopy", R::Never},
    {"EditPaste", R::Never},
    {"EditClear", R::Never},

    game("Game_1"),
    game("Game_2"),
    game("Game_3"),
    game("Game_4"),
    game("Game_5"),
    game("Game_6"),
    // The headings stay open, so that their games show even while they
    // cannot be chosen.
    {"Game_More", R::Always},
    game("Game_14"),
    game("Game_15"),
    game("Game_16"),
    game("Game_17"),
    game("Game_23"),
    game("Game_7"),
    game("Game_8"),
    game("Game_9"),
    game("Game_10"),
    {"Game_more1", R::Always},
    {"Game_18", R::Never},
    {"Game_19", R::Never},
    game("Game_20"),
    game("Game_11"),
    game("Game_21"),
    game("Game_22"),
    game("Game_12"),
    game("Game_13"),
    {"Game_BonusDraw", R::Always},
    game("Game_b01"),
    game("Game_b02"),
    game("Game_b03"),
    {"Game_b04", R::Never},
    {"Game_b05", R::Never},
    {"Game_b06", R::Never},
    {"Game_b07", R::Never},
    {"Game_MultiTimes", R::Always},
    game("Game_m01"),
    game("Game_m02"),
    {"Game_u01", R::Never},

    {"Control_Palette", R::Always},
    {"Control_Mainwindow", R::Always},
    {"Control_Insert", R::CreditChange},
    {"Control_Clear", R::CreditChange},

    {"Tutor_DealMode", R::TutorEligible},
    {"Tutor_Deal_Random", R::TutorEligible},
    {"Tutor_Deal_Hardhand", R::TutorEligible},
    {"Tutor_ShowEV_off", R::TutorEligible},
    {"Tutor_ShowEV", R::TutorEligible},
    {"Tutor_ShowEV_beforeDraw", R::TutorEligible},
    {"Tutor_ShowBestPlay_off", R::TutorEligible},
    {"Tutor_ShowBestPlay", R::TutorEligible},
    {"Tutor_ShowBestPlay_beforeDraw", R::TutorEligible},
    {"Tutor_Pause_beforeDraw", R::TutorEligible},
    {"Tutor_Stop", R::TutorEligible},
    {"Tutor_Detail", R::Detail, &W::Window_Detail},
    {"Tutor_History", R::Never},

    {"Tool_Short", R::TutorEligible, &W::Window_Short},
    {"Tool_Bankruptcy", R::TutorEligible, &W::Window_Bankrupt},
    {"Tool_GameAnalisys", R::Never},
    {"Tool_ChangePay", R::ChangePay, &W::Window_Paytable},
    {"Tool_Background", R::Always, &W::Dialog_SelectBack},

    {"Option_Animation", R::Always},
    {"Option_sound", R::Always},
    {"Option_PayMusic", R::Always},
    {"Option_Notice", R::Always},
    {"Option_Direct", R::Always},
    {"Option_showstatics", R::Always, &W::Window_Freq},
    {"Option_Clearstatics", R::Always},
    {"Option_Auto", R::AutoPlay},
    {"Option_AutoFast", R::AutomaticStart},
    {"Option_VeryFast", R::AutomaticStart},
    {"Option_Counter", R::Always},
    {"About", R::Always, &W::window_About},
}};

bool ruleAllows(EnableRule rule, const EnablingFacts& f)
{
    const bool pickOpen = f.status == Module1::game_status::DoublePick;
    const bool handDealt = f.status == Module1::game_status::Dealt;
    switch (rule) {
    case R::Always: return true;
    case R::Never: return false;
    case R::TutorEligible: return f.tutorEligible;
    case R::Detail:
        return f.tutorEligible && !pickOpen && !(f.status == Module1::game_status::Ready && f.doubleUpInHand);
    case R::ChangePay: return !pickOpen && !f.stepRunning;
    case R::GameSwitch: return !f.stepRunning && !handDealt && !pickOpen;
    case R::AutomaticStart: return f.tutorEligible && !f.stepRunning && !handDealt && !pickOpen;
    case R::AutoPlay: return f.tutorEligible && !f.stepRunning;
    case R::CreditChange: return !f.stepRunning;
    }
    return false;
}

std::vector<ItemEnabled> menuEnabling(const EnablingFacts& facts)
{
    std::vector<ItemEnabled> items;
    items.reserve(kEnablingTable.size());
    for (const EnablingEntry& entry : kEnablingTable) {
        bool enabled = ruleAllows(entry.rule, facts);
        if (enabled && entry.window)
            enabled = facts.hasWindow && facts.hasWindow(entry.window);
        items.push_back({entry.item, enabled});
    }
    return items;
}

EnablingFacts currentEnablingFacts()
{
    EnablingFacts facts;
    facts.tutorEligible = play::isTutorEligible();
    facts.status = Module1::table().GameStatus;
    facts.doubleUpInHand = Module_DoubleDown::doubleDown().DD_TryLuck > 0;
    facts.stepRunning = Module1::table().F_Game_Busy;
    facts.hasWindow = [](SeamMethod window) { return static_cast<bool>((windowSeams().*window)()); };
    return facts;
}

void Event_EnableMenuItems()
{
    play::WindowPort& w = play::window();
    for (const ItemEnabled& item : menuEnabling(currentEnablingFacts()))
        w.setEnabled(item.item, item.enabled);
}

}  // namespace commands
