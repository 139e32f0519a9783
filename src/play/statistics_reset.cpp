#include "play/statistics_reset.h"

#include "play/ports/ports.h"
#include "play/table_state.h"

namespace Module1 {

void Clear_Statics()
{
    Table& t = table();
    t.S0_FREQ.fill(0.0);
    t.S1_FREQ.fill(0.0);
    t.S2_FREQ.fill(0.0);
    t.S0_FFREQ.fill(0.0);
    t.S1_FFREQ.fill(0.0);
    t.S2_FFREQ.fill(0.0);

    t.N_GamePlayed = 0;
    t.N_GamePlayed_FG = 0;
    play::ports::display().Draw_GameCounter();

    play::ports::tutor().clearSessionTallies();

    // The session statistics window redraws itself when it is open; it keeps
    // its own shown flag, so a clear never opens it.
    play::ports::tutor().redrawStatisticsWindow();
}

}  // namespace Module1
