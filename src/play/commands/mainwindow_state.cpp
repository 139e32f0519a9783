#include "play/commands/mainwindow_state.h"

namespace commands {

MainwindowState& mainwindowState()
{
    static MainwindowState state;
    return state;
}

}  // namespace commands
