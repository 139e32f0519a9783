// The payout of a pending win: credited at once or counted up on the
// meters, the best-win records kept, the game's own rules back, status 0.

#include "play/double_state.h"
#include "play/game_controls.h"
#include "play/internal.h"
#include "play/money.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "platform/services.h"
#include "rules/game_rules.h"

namespace play::detail {

// The count-up: the win moves into the credits one credit at a time, ten at
// a time once P_PayoutSpeed x 200 have moved, and a hundred at a time once
// P_PayoutSpeed x 2000 have moved at the two faster speeds. One step is
// shown per frame of 1/60 s, so the meters can be watched counting. Space
// or Ctrl ends it at once. Each pass adds its own step to the credits, so
// whatever else changes them meanwhile is kept.
void countUp()
{
    using namespace Module1;
    const int win = N_Win;
    const long long fastFrom = P_PayoutSpeed * 200LL;
    const long long fastestFrom = P_PayoutSpeed * 2000LL;
    const bool music = SoundPlay && F_PayMusic && win > fastFrom;
    if (music)
        sound().playLooping(Sound::PayMusic);

    platform::KeyState& keys = platform::keys();
    long long moved = 0;
    while (true) {
        if (keys.isDown(platform::Key::Space) || keys.command())
            break;
        long long step = 1;
        if (moved >= fastestFrom && P_PayoutSpeed < 3)
            step = 100;
        else if (moved >= fastFrom)
            step = 10;
        if (moved + step >= win)
            break;
        moved += step;
        N_Credits = addCredits(N_Credits, step);
        N_Win = saturateCredits(win - moved);
        display().Show_Win();
        display().Show_Credits();
        if (!(music && soundPlaying(Sound::PayMusic)))
            playSound(Sound::Puwa);
        wait(1);
    }
    N_Credits = addCredits(N_Credits, win - moved);
    N_Win = win;
    if (music)
        stopSound(Sound::PayMusic);
}

void payWinIntoCredits()
{
    using namespace Module1;
    if (P_PayoutSpeed == 0) {
        N_Credits = addCredits(N_Credits, N_Win);
        return;
    }
    if (N_Win > N_DoubleMax) {
        display().Show_Msg(10);
        waitForBigWinSound();
    }
    countUp();
}

}  // namespace play::detail

namespace Module1 {

void Payout_Game()
{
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
    if (Module_DoubleDown::DD_TryLuck == 0) {
        updateRecord(Module_Records::MaxWins_MainorFG, N_Win);
    } else {
        updateRecord(Module_Records::MaxWins_Doublegame, N_Win);
        updateRecord(Module_Records::MaxSucceeds_Doublegame, Module_DoubleDown::DD_TryLuck);
    }

    // The game's own rules (a double-up replaced them), and ready.
    Resume_Rules();
    GameStatus = 0;
    d.Show_Msg(0);
}

}  // namespace Module1
