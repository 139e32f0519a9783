/*
 * Fills the snapshots the painters draw from, copying fields of the rules, table and settings
 * state into plain structures at the moment of the call. Later changes to that state never reach a
 * snapshot already taken. The pay table snapshot also bounds its rows so any row can be asked for.
 */
#include "display/table_state.h"

#include "play/settings.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <algorithm>

namespace display {

const std::string& PayTableState::name(int row) const
{
    // Row 0, and rows past the names, get one shared empty string, so the returned reference stays
    // valid.
    static const std::string none;
    return row >= 1 && row < static_cast<int>(names.size()) ? names[row] : none;
}

PayTableState readPayTableState()
{
    const Module1::Rules& rs = Module1::rules();
    const Module1::Table& t = Module1::table();
    const Module1::Settings& set = Module1::settings();
    PayTableState s;
    // Rows beyond the tables' room are never read.
    s.rows = std::clamp(rs.N_HandswithReturn, 0, static_cast<int>(rs.RH.size()));
    s.title = rs.Rule_Name;
    // At least one element each, so index 0 exists even with no rows. Row 0 stays empty and zero
    // because the loop starts at 1.
    s.names.assign(static_cast<std::size_t>(std::max(s.rows, 1)), std::string());
    s.pays.assign(static_cast<std::size_t>(std::max(s.rows, 1)), 0.0);
    for (int r = 1; r < s.rows; ++r) {
        const int index = rs.RH[r];
        // A hand index outside HS leaves the row's name empty but still copies its pay.
        if (index >= 0 && index < static_cast<int>(rs.HS.size()))
            s.names[r] = rs.HS[index];
        s.pays[r] = rs.RHO[r];
    }
    s.maxBet = set.N_MaxBet;
    s.wager = t.N_Wager;
    // The hand's rank maps to its row through InvRH. A rank outside InvRH, or a row that is 0 or
    // not below rows, becomes 0, and no row is marked.
    s.wonRow = rs.HRank >= 0 && rs.HRank < static_cast<int>(rs.InvRH.size()) ? rs.InvRH[rs.HRank] : 0;
    if (s.wonRow < 1 || s.wonRow >= s.rows)
        s.wonRow = 0;

    s.text = rs.DrawColor[0];
    s.header = rs.DrawColor[1];
    s.oddRow = rs.DrawColor[2];
    s.evenRow = rs.DrawColor[3];
    s.titleColour = rs.DrawColor[4];
    s.mark = set.PenColor[16];
    s.won = set.PenColor[1];
    s.font = set.DrawTextFont[1];
    s.smallSize = set.DrawTextSize[2];
    s.largeSize = set.DrawTextSize[3];
    return s;
}

MeterStyle readMeterStyle()
{
    const Module1::Rules& rs = Module1::rules();
    const Module1::Settings& set = Module1::settings();
    // Listed in MeterStyle's field order: box, digits, font, size.
    return {rs.DrawColor[1], set.PenColor[20], set.DrawTextFont[1], set.DrawTextSize[3]};
}

InstructionState readInstructionState()
{
    const Module1::Rules& rs = Module1::rules();
    const Module1::Table& t = Module1::table();
    const Module1::Settings& set = Module1::settings();
    InstructionState s;
    s.status = t.GameStatus;
    s.maxBet = set.N_MaxBet;
    s.rideMax = set.N_RideMax;
    s.doubleMax = set.N_DoubleMax;
    s.win = t.N_Win;
    s.jokers = rs.N_Jokers;
    s.ducesWild = rs.R_DucesWild;
    // With no current game, wildWin keeps its default of paying by the pay table.
    if (const rules::GameRecord* game = rules::currentGame())
        s.wildWin = game->wildWin;
    s.bonusDraw = rs.F_BonusDraw;
    s.kickerBonusDraw = rs.F_KickerBonusDraw;
    s.jokerMultiTimes = rs.F_JokerMultiTimes;
    s.hardHands = set.F_DealMode;
    s.autoPlay = t.OK_AutoPlay;
    s.autoFast = t.AutoFast || t.VeryFast;
    return s;
}

}  // namespace display
