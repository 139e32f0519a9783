#include "play/commands/game_switch.h"

#include "play/commands/command_ports.h"
#include "play/commands/mainwindow_state.h"
#include "play/double/double_state.h"
#include "play/double/double_view.h"
#include "play/ports/ports.h"
#include "play/statistics_reset.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <algorithm>

namespace play::commands {

namespace {

// The default pays of the game in force, rows 1 to its own row count (the
// row without a win included). Rows a default does not cover keep the
// factory pays the rules installed.
void installDefaultPays()
{
    Module1::Rules& r = Module1::rules();
    const int rows = std::min<int>(r.N_HandswithReturn_Main, static_cast<int>(r.RHO.size()) - 1);
    for (int row = 1; row <= rows; ++row)
        if (const auto pay = defaultPaySource().Default_RHO(r.gamekind, row))
            r.RHO[static_cast<std::size_t>(row)] = *pay;
}

void switchTo(int kind)
{
    play::ports::TableDisplay& d = play::ports::display();
    play::ports::TutorPort& tutor = play::ports::tutor();

    Module1::rules().gamekind = kind;
    Module1::Set_Games();
    // The last hand's code belongs to the old game: read through the new
    // game's rows it would light a row of a hand nobody holds at the next
    // repaint of the pay table.
    Module1::rules().HRank = 0;
    installDefaultPays();
    Module1::Set_C_RHO();

    if (Module_DoubleDown::doubleDown().DD_TryLuck == 0) {
        Module_DoubleDown::DD_Erase_Canvas();
        d.Draw_HandsTable();
        d.Draw_OddsTable();
        Module1::table().GameStatus = Module1::game_status::Ready;
        d.Draw_Instruction();
    }

    tutor.Draw_StatStrategy();
    tutor.Draw_StatBox();
    tutor.Clear_Return();

    Module1::Clear_Statics();
}

}  // namespace

bool Game_Action(int kind)
{
    mainwindowState().gamekind_new = kind;
    return ChangeGame();
}

bool ChangeGame()
{
    const int kind = mainwindowState().gamekind_new;
    if (kind != Module1::rules().gamekind) {
        if (!rules::findGame(kind))
            return false;
        if (!play::Prepare_GameChange())
            return false;
        play::StepGuard guard;
        switchTo(kind);
        play::ports::window().gameChanged();
    }
    play::ports::window().EnableMenuItems();
    return true;
}

}  // namespace play::commands
