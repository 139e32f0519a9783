// The payout of a pending win: credited at once or counted up on the
// meters, the best-win records kept, the game's own rules back, status 0.

#include "play/payout.h"

#include "platform/services.h"
#include "play/detail/pacing.h"
#include "play/detail/payout.h"
#include "play/detail/sounds.h"
#include "play/double/double_state.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/game_rules.h"

namespace play::detail {

// The count-up: the win moves into the credits one credit at a time, ten at
// a time once P_PayoutSpeed x 200 have moved. Space or Ctrl ends it at once.
// Each pass adds its own step to the credits, so whatever else changes them
// meanwhile is kept.
void countUp()
{
    Module1::Table& t = Module1::table();
    Module1::Settings& set = Module1::settings();
    const int win = t.N_Win;
    const long long fastFrom = set.P_PayoutSpeed * 200LL;
    const bool music = set.SoundPlay && set.F_PayMusic && win > fastFrom;
    if (music)
        sound().playLooping(Sound::PayMusic);

    platform::KeyState& keys = platform::keys();
    long long moved = 0;
    while (true) {
        if (keys.isDown(platform::Key::Space) || keys.command())
            break;
        const long long step = moved >= fastFrom ? 10 : 1;
        if (moved + step >= win)
            break;
        moved += step;
        t.N_Credits = addCredits(t.N_Credits, step);
        t.N_Win = saturateCredits(win - moved);
        display().Show_Win();
        display().Show_Credits();
        if (!(music && soundPlaying(Sound::PayMusic)))
            playSound(Sound::Puwa);
        yield();
    }
    t.N_Credits = addCredits(t.N_Credits, win - moved);
    t.N_Win = win;
    if (music)
        stopSound(Sound::PayMusic);
}

void payWinIntoCredits()
{
    Module1::Table& t = Module1::table();
    const Module1::Settings& set = Module1::settings();
    if (set.P_PayoutSpeed == 0) {
        t.N_Credits = addCredits(t.N_Credits, t.N_Win);
        return;
    }
    if (t.N_Win > set.N_DoubleMax) {
        display().Show_Msg(10);
        waitForBigWinSound();
    }
    countUp();
}

}  // namespace play::detail

namespace Module1 {

void Payout_Game()
{
    Table& t = table();
    Module_DoubleDown::DoubleDown& dd = Module_DoubleDown::doubleDown();
    Module_Records::Records& rec = Module_Records::records();
    using namespace play;
    using namespace play::detail;
    TableDisplay& d = display();

    payWinIntoCredits();

    // The meters under "WON".
    playSound(Sound::Puwa);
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
    Resume_Rules();
    t.GameStatus = game_status::Ready;
    d.Show_Msg(0);
}

}  // namespace Module1
