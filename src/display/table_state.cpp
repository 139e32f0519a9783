#include "display/table_state.h"

#include "play/play_state.h"
#include "play/settings.h"
#include "rules/module1.h"

#include <algorithm>

namespace display {

const std::string& PayTableState::name(int row) const
{
    static const std::string none;
    return row >= 1 && row < static_cast<int>(names.size()) ? names[row] : none;
}

PayTableState readPayTableState()
{
    using namespace Module1;
    PayTableState s;
    // Rows beyond the tables' room are never read.
    s.rows = std::clamp(N_HandswithReturn, 0, static_cast<int>(RH.size()));
    s.title = Rule_Name;
    s.names.assign(static_cast<std::size_t>(std::max(s.rows, 1)), std::string());
    s.pays.assign(static_cast<std::size_t>(std::max(s.rows, 1)), 0.0);
    for (int r = 1; r < s.rows; ++r) {
        const int index = RH[r];
        if (index >= 0 && index < static_cast<int>(HS.size()))
            s.names[r] = HS[index];
        s.pays[r] = RHO[r];
    }
    s.maxBet = N_MaxBet;
    s.wager = N_Wager;
    s.wonRow = HRank >= 0 && HRank < static_cast<int>(InvRH.size()) ? InvRH[HRank] : 0;
    if (s.wonRow < 1 || s.wonRow >= s.rows)
        s.wonRow = 0;

    s.text = DrawColor[0];
    s.header = DrawColor[1];
    s.oddRow = DrawColor[2];
    s.evenRow = DrawColor[3];
    s.titleColour = DrawColor[4];
    s.mark = PenColor[16];
    s.won = PenColor[1];
    s.font = DrawTextFont[1];
    s.smallSize = DrawTextSize[2];
    s.largeSize = DrawTextSize[3];
    return s;
}

MeterStyle readMeterStyle()
{
    using namespace Module1;
    return {DrawColor[1], PenColor[20], DrawTextFont[1], DrawTextSize[3]};
}

InstructionState readInstructionState()
{
    using namespace Module1;
    InstructionState s;
    s.status = GameStatus;
    s.maxBet = N_MaxBet;
    s.rideMax = N_RideMax;
    s.doubleMax = N_DoubleMax;
    s.win = N_Win;
    s.jokers = N_Jokers;
    s.ducesWild = R_DucesWild;
    s.gamekind = gamekind;
    s.bonusDraw = F_BonusDraw;
    s.kickerBonusDraw = F_KickerBonusDraw;
    s.jokerMultiTimes = F_JokerMultiTimes;
    s.hardHands = F_DealMode;
    s.autoPlay = OK_AutoPlay;
    s.autoFast = AutoFast || VeryFast;
    return s;
}

}  // namespace display
