#include "play/step_guard.h"

#include "play/double_game.h"
#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/internal.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "rules/game_rules.h"

namespace play {

StepGuard::StepGuard() : owns_(!Module_Count::F_Game_Busy)
{
    if (owns_)
        Module_Count::F_Game_Busy = true;
}

StepGuard::~StepGuard()
{
    if (owns_)
        Module_Count::F_Game_Busy = false;
}

bool canChangeGame()
{
    return !Module_Count::F_Game_Busy && Module1::GameStatus != 2 && Module1::GameStatus != 4;
}

bool canStartAutomaticPlay()
{
    return canChangeGame() && isTutorEligible();
}

bool Prepare_GameChange()
{
    if (!canChangeGame())
        return false;
    StepGuard guard;
    detail::settlePendingHand();
    return true;
}

AutomaticSession::AutomaticSession(ShowGames show)
{
    if (!canStartAutomaticPlay())
        return;
    active_ = true;
    quiet_ = show == ShowGames::Never;
    Module_Count::F_Game_Busy = true;
    ++detail::automaticSessions;
    if (quiet_)
        ++detail::quietSessions;

    detail::settlePendingHand();

    // A double-up that belongs to the hand gives way to the game itself:
    // its rules and factory pays afresh, and the pay table back.
    if (Module_DoubleDown::DD_TryLuck > 0) {
        Module1::Set_Games();
        Module_DoubleDown::DD_Erase_Canvas();
        display().Draw_HandsTable();
        display().Draw_OddsTable();
        Module_DoubleDown::DD_TryLuck = 0;
        display().Draw_Instruction();
        tutor().Draw_StatBox();
        tutor().Clear_Return();
    }
}

AutomaticSession::~AutomaticSession()
{
    if (!active_)
        return;
    --detail::automaticSessions;
    if (quiet_)
        --detail::quietSessions;
    Module_Count::F_Game_Busy = false;
}

}  // namespace play
