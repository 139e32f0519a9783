#include "play/step_guard.h"

#include "engine/analysis_cache.h"
#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/detail/controller_state.h"
#include "play/detail/double_round.h"
#include "play/detail/pays.h"
#include "play/detail/state_machine.h"
#include "play/double/double_state.h"
#include "play/double/double_view.h"
#include "play/hold_toggles.h"
#include "play/ports/ports.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

using namespace play::ports;

namespace play {

namespace {

// Passes the games' yields on to the event loop, and before the events run
// makes the last decision taken from the table whole: a repaint or a
// window may read any of the hand's results.
class CompletingPump final : public platform::EventPump {
public:
    explicit CompletingPump(platform::EventPump& events) : events_(events) {}

    void yield() override
    {
        tableDecisions().complete();
        events_.yield();
    }

    void rest() override
    {
        tableDecisions().complete();
        events_.rest();
    }

private:
    platform::EventPump& events_;
};

}  // namespace

// The decision table open for the run, and the pump that completes its
// decisions, put in the place of the one in force.
struct AutomaticSession::Decisions {
    Decisions() : pump(platform::pump()), scope(tableDecisions()), installed(pump) {}

    CompletingPump pump;
    engine::CachedAnalysisScope scope;
    platform::InstalledPump installed;
};

StepGuard::StepGuard() : owns_(!Module1::table().F_Game_Busy)
{
    if (owns_)
        Module1::table().F_Game_Busy = true;
}

StepGuard::~StepGuard()
{
    if (owns_)
        Module1::table().F_Game_Busy = false;
}

bool canChangeGame()
{
    Module1::Table& t = Module1::table();
    return !t.F_Game_Busy && t.GameStatus != Module1::game_status::Dealt
           && t.GameStatus != Module1::game_status::DoublePick;
}

bool canStartAutomaticPlay() { return canChangeGame() && isTutorEligible(); }

bool Prepare_GameChange()
{
    if (!canChangeGame())
        return false;
    StepGuard guard;
    detail::settlePendingHand();
    return true;
}

void settleHandForQuit()
{
    StepGuard guard;
    if (!guard)
        return;
    Module_DoubleDown::DD_CallOff();
    detail::settlePendingHand();
}

AutomaticSession::AutomaticSession(ShowGames show)
{
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    if (!canStartAutomaticPlay())
        return;
    active_ = true;
    quiet_ = show == ShowGames::Never;
    Module1::table().F_Game_Busy = true;

    detail::settlePendingHand();

    // A double-up that belongs to the hand gives way to the game itself:
    // its rules and factory pays afresh, and the pay table back.
    if (dd.DD_TryLuck > 0) {
        Module1::Set_Games();
        Module_DoubleDown::DD_Erase_Canvas();
        display().Draw_HandsTable();
        display().Draw_OddsTable();
        dd.DD_TryLuck = 0;
        display().Draw_Instruction();
        tutor().Draw_StatBox();
        tutor().Clear_Return();
    }

    detail::controller().lastGameUnshown = false;

    // Only now may Play_1Game run under the session's busy flag: an event
    // handler that calls it while the pending win is still being counted up
    // would collect that win a second time.
    ++detail::controller().automaticSessions;
    if (quiet_)
        ++detail::controller().quietSessions;
    decisions_ = std::make_unique<Decisions>();
}

AutomaticSession::~AutomaticSession()
{
    if (!active_)
        return;
    // The scope's end completes the last decision before the table is
    // handed back.
    decisions_.reset();
    --detail::controller().automaticSessions;
    if (quiet_)
        --detail::controller().quietSessions;
    Module1::table().F_Game_Busy = false;
}

namespace {

// The last hand of a run that the run did not show, as a shown game leaves
// it: its five cards face up, "HELD" over the cards the engine held, and
// the tutor's box and marks for it.
void showLastHand()
{
    TableDisplay& d = display();
    for (int i = 0; i < 5; ++i) {
        d.A_iEraseCardCanvas(i);
        d.Show_Cardi(i, Module_Count::shared().D_Cards[static_cast<std::size_t>(i + 1)]);
    }
    Module_DoubleDown::Draw_SelectIndex_All();
    tutor().Draw_StatStrategy();
}

}  // namespace

void showTableAfterRun()
{
    const Module1::Table& t = Module1::table();
    TableDisplay& d = display();
    if (detail::controller().lastGameUnshown) {
        showLastHand();
        detail::controller().lastGameUnshown = false;
    }
    d.Draw_HandsTable();
    d.Draw_OddsTable();
    if (detail::payOf(Module1::rules().HRank) >= 1.0)
        d.Draw_WinTable();
    d.Draw_GameCounter();
    d.setWinCaption(t.N_Win > 0 ? "WON" : "WIN");
    d.Show_Msg(Module1::statusNumber(t.GameStatus));
    d.Show_Wager();
    d.Show_Win();
    d.Show_Credits();
    d.Draw_Instruction();
}

}  // namespace play
