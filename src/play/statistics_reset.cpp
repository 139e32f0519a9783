#include "play/game_controls.h"
#include "play/ports.h"
#include "play/play_state.h"

namespace Module1 {

void Clear_Statics()
{
    S0_FREQ.fill(0.0);
    S1_FREQ.fill(0.0);
    S2_FREQ.fill(0.0);
    S0_FFREQ.fill(0.0);
    S1_FFREQ.fill(0.0);
    S2_FFREQ.fill(0.0);

    N_GamePlayed = 0;
    N_GamePlayed_FG = 0;
    play::display().Draw_GameCounter();

    play::tutor().clearSessionTallies();

    // The session statistics window redraws itself when it is open; it keeps
    // its own shown flag, so a clear never opens it.
    play::tutor().redrawStatisticsWindow();
}

}  // namespace Module1
