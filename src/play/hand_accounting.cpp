// The end of the draw: the hand counted in the statistics, the paying row
// highlighted, the streaks of hits and misses with their records, the
// tutor's record of the decision, and the outcome, a pending win or ready.

#include "play/detail/hand_accounting.h"

#include "play/detail/controller_state.h"
#include "play/detail/pacing.h"
#include "play/detail/payout.h"
#include "play/detail/pays.h"
#include "play/detail/win_sounds.h"
#include "play/limits.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"

namespace play::detail {

namespace {

// Any hand better than a low pair is a hit, paid or not.
constexpr int kFirstHitCode = rules::hand_rank::TwoPair;

}  // namespace

void countFrequency()
{
    Module1::Table& t = Module1::table();
    const Module1::Rules& rs = Module1::rules();
    std::array<double, 41>& freq = rs.HN_Jokers <= 0 ? t.S0_FREQ : rs.HN_Jokers == 1 ? t.S1_FREQ : t.S2_FREQ;
    const int row = rowOf(rs.HRank);
    if (row >= 0 && row < static_cast<int>(freq.size()))
        freq[row] += 1.0;
}

void overLimitPayout()
{
    // Only a win the step has just left pending: a retried draw and a lost
    // round have none.
    const Module1::Table& t = Module1::table();
    if (t.GameStatus == Module1::game_status::WinPending && t.N_Win > doubleMax()) {
        ports::display().Show_Msg(10);
        ports::display().Draw_Instruction();
        payout();
    }
}

void handAccounting()
{
    Module1::Table& t = Module1::table();
    const Module1::Rules& rs = Module1::rules();
    Module_Records::Records& rec = Module_Records::records();
    ports::TableDisplay& d = ports::display();

    // The statistics.
    countFrequency();

    // The pay table: the dealt hand's highlight goes, the final one's comes.
    if (t.F_pathand) {
        d.Draw_HandsTable();
        d.Draw_OddsTable();
    }
    if (payOf(rs.HRank) >= 1.0)
        d.Draw_WinTable();

    // Streaks; a record is kept every time the running streak beats it.
    if (rs.HRank >= kFirstHitCode) {
        rec.R_Times_SeqNonHits = 0;
        countUpSaturated(rec.R_Times_SeqHits);
        updateRecord(rec.MaxTimes_SeqHits, rec.R_Times_SeqHits);
    } else {
        countUpSaturated(rec.R_Times_SeqNonHits);
        updateRecord(rec.MaxTimes_SeqNonHits, rec.R_Times_SeqNonHits);
        rec.R_Times_SeqHits = 0;
    }

    // The hand for the next game, and the decision for the tutor.
    t.lastgameHRank = rs.HRank;
    if (controller().handAnalysed)
        ports::tutor().Record_Return();

    // The outcome.
    if (t.N_Win > 0) {
        t.GameStatus = Module1::game_status::WinPending;
        d.Show_Win();
        drawWinSound(t.N_Win);
        d.Show_Msg(3);
        d.Draw_Instruction();
    } else {
        t.GameStatus = Module1::game_status::Ready;
        d.Show_Msg(0);
        d.Draw_Instruction();
    }

    // Auto Play lets the outcome be seen.
    if (t.OK_AutoPlay)
        wait(Module1::settings().P_DealSpeed * 10LL + 40);

    // A win too big to double is paid at once.
    overLimitPayout();
}

}  // namespace play::detail
