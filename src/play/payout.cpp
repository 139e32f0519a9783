// The payout of a pending win: credited at once or counted up on the
// meters, the best-win records kept, the game's own rules back, status 0.

#include "play/payout.h"

#include "platform/services.h"
#include "play/detail/pacing.h"
#include "play/detail/payout.h"
#include "play/detail/sounds.h"
#include "play/double/double_state.h"
#include "play/limits.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "rules/game_rules.h"

namespace play::detail {

// The count-up: the win moves into the credits one credit at a time, ten at
// a time once P_PayoutSpeed x 200 have moved, and a hundred at a time once
// P_PayoutSpeed x 2000 have moved at the two faster speeds; the speed is
// read anew at every step. One step is shown per frame of 1/60 s, so the
// meters can be watched counting. There is always a first step, and the
// count stops before the step that would reach the win, or after the step
// in which space or Ctrl is found down or the program is found quitting;
// then the whole win is in. Each pass
// adds its own step to the credits, so whatever else changes them meanwhile
// is kept.
void countUp()
{
    Module1::Table& t = Module1::table();
    Module1::Settings& set = Module1::settings();
    const int win = t.N_Win;
    if (win < 1) {
        t.N_Credits = addCredits(t.N_Credits, win);
        return;
    }
    const bool music = set.SoundPlay && set.F_PayMusic && win > set.P_PayoutSpeed * 200LL;
    if (music)
        ports::sound().playLooping(ports::Sound::PayMusic);

    platform::KeyState& keys = platform::keys();
    long long moved = 0;
    long long step = 1;
    while (true) {
        moved += step;
        t.N_Credits = addCredits(t.N_Credits, step);
        t.N_Win = saturateCredits(win - moved);
        ports::display().Show_Win();
        ports::display().Show_Credits();
        const long long speed = set.P_PayoutSpeed;
        if (moved >= speed * 2000 && speed < 3)
            step = 100;
        else if (moved >= speed * 200)
            step = 10;
        if (!(music && soundPlaying(ports::Sound::PayMusic)))
            playSound(ports::Sound::Puwa);
        wait(1);
        if (keys.isDown(platform::Key::Space) || keys.command() || platform::quitting() || moved + step >= win)
            break;
    }
    t.N_Credits = addCredits(t.N_Credits, win - moved);
    t.N_Win = win;
    if (music)
        stopSound(ports::Sound::PayMusic);
}

void payWinIntoCredits()
{
    Module1::Table& t = Module1::table();
    const Module1::Settings& set = Module1::settings();
    if (set.P_PayoutSpeed == 0) {
        t.N_Credits = addCredits(t.N_Credits, t.N_Win);
        return;
    }
    if (t.N_Win > doubleMax()) {
        ports::display().Show_Msg(10);
        waitForBigWinSound();
    }
    countUp();
}

void payout()
{
    Module1::Table& t = Module1::table();
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    Module_Records::Records& rec = Module_Records::records();
    ports::TableDisplay& d = ports::display();

    payWinIntoCredits();

    // The meters under "WON".
    playSound(ports::Sound::Puwa);
    d.setWinCaption("WON");
    d.Show_Win();
    d.Show_Credits();

    // The best records.
    if (dd.DD_TryLuck == 0) {
        updateRecord(rec.MaxWins_MainorFG, t.N_Win);
    } else {
        updateRecord(rec.MaxWins_Doublegame, t.N_Win);
        updateRecord(rec.MaxSucceeds_Doublegame, dd.DD_TryLuck);
    }

    // The game's own rules (a double-up replaced them), and ready.
    Module1::Resume_Rules();
    t.GameStatus = Module1::game_status::Ready;
    d.Show_Msg(0);
}

}  // namespace play::detail

namespace Module1 {

void Payout_Game()
{
    // Only a pending win is paid, and only while no step runs: a step that
    // is counting the same win up, or has paid it already, keeps it.
    play::StepGuard guard;
    if (!guard || table().GameStatus != game_status::WinPending)
        return;
    play::detail::payout();
}

}  // namespace Module1
