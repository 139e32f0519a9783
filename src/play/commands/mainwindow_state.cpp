/*
 * Gives the single shared window state, built on first call.
 */
#include "play/commands/mainwindow_state.h"

namespace play::commands {

MainwindowState& mainwindowState()
{
    static MainwindowState state;
    return state;
}

}  // namespace play::commands
