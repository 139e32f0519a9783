// The end of the draw: the hand counted in the statistics, the paying row
// highlighted, the streaks of hits and misses with their records, the
// tutor's record of the decision, and the outcome, a pending win or ready.

#include "engine/engine_state.h"
#include "play/game_controls.h"
#include "play/internal.h"
#include "play/money.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "rules/module1.h"

namespace play::detail {

namespace {

// Any hand better than a low pair is a hit, paid or not.
constexpr int kFirstHitCode = 2;

}  // namespace

void countFrequency()
{
    using namespace Module1;
    std::array<double, 41>& freq = HN_Jokers <= 0 ? S0_FREQ : HN_Jokers == 1 ? S1_FREQ : S2_FREQ;
    const int row = rowOf(HRank);
    if (row >= 0 && row < static_cast<int>(freq.size()))
        freq[row] += 1.0;
}

void overLimitPayout()
{
    if (Module1::N_Win > Module1::N_DoubleMax) {
        display().Show_Msg(10);
        display().Draw_Instruction();
        Module1::Payout_Game();
    }
}

void handAccounting()
{
    using namespace Module1;
    using namespace Module_Records;
    TableDisplay& d = display();

    // The statistics.
    countFrequency();

    // The pay table: the dealt hand's highlight goes, the final one's comes.
    if (F_pathand) {
        d.Draw_HandsTable();
        d.Draw_OddsTable();
    }
    if (payOf(HRank) >= 1.0)
        d.Draw_WinTable();

    // Streaks; a record is kept every time the running streak beats it.
    if (HRank >= kFirstHitCode) {
        R_Times_SeqNonHits = 0;
        countUpSaturated(R_Times_SeqHits);
        updateRecord(MaxTimes_SeqHits, R_Times_SeqHits);
    } else {
        countUpSaturated(R_Times_SeqNonHits);
        updateRecord(MaxTimes_SeqNonHits, R_Times_SeqNonHits);
        R_Times_SeqHits = 0;
    }

    // The hand for the next game, and the decision for the tutor.
    lastgameHRank = HRank;
    if (handAnalysed)
        tutor().Record_Return();

    // The outcome.
    if (N_Win > 0) {
        GameStatus = 3;
        d.Show_Win();
        drawWinSound(N_Win);
        d.Show_Msg(3);
        d.Draw_Instruction();
    } else {
        GameStatus = 0;
        d.Show_Msg(0);
        d.Draw_Instruction();
    }

    // Auto Play lets the outcome be seen.
    if (OK_AutoPlay)
        wait(P_DealSpeed * 10LL + 40);

    // A win too big to double is paid at once.
    overLimitPayout();
}

}  // namespace play::detail
