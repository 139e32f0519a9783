#include "play/commands/auto_play.h"

#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/commands/mainwindow_state.h"
#include "play/hold_toggles.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/table_state.h"

namespace play::commands {

namespace {

// Marks the tick as under way for as long as it runs.
class TickScope {
public:
    TickScope() { mainwindowState().autoPlayTickRunning = true; }
    ~TickScope() { mainwindowState().autoPlayTickRunning = false; }
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;
};

}  // namespace

long long autoHoldPause() { return Module1::settings().P_DealSpeed * 5LL + 20; }

bool Option_Auto_Action()
{
    if (Module1::table().F_Game_Busy)
        return false;
    platform::messageBox().show("Press Ctrl key to stop auto play.");
    Module1::table().OK_AutoPlay = true;
    return true;
}

void Timer1_Action()
{
    MainwindowState& state = mainwindowState();
    if (!Module1::table().OK_AutoPlay || state.autoPlayTickRunning || state.closeRequested
        || Module1::table().F_Game_Busy)
        return;
    TickScope tick;

    if (Module1::table().GameStatus == Module1::game_status::Dealt) {
        // Only a hand the engine analysed has a best hold to add.
        if (play::currentHandAnalysed())
            play::ports::tutor().Auto_Hold();
        Module_DoubleDown::Draw_SelectIndex_All();
        platform::waitTicks(autoHoldPause());
        // The player may have drawn meanwhile, or asked to quit: this tick
        // has had its step.
        if (Module1::table().GameStatus != Module1::game_status::Dealt || state.closeRequested)
            return;
    }

    if (!Module1::Play_Game())
        return;

    if (Module1::table().OK_AutoPlay && platform::keys().command()) {
        platform::messageBox().show("Click OK to terminate Auto Play.");
        Module1::table().OK_AutoPlay = false;
    }
}

}  // namespace play::commands
