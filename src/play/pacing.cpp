// Waits, sounds and pays shared by the steps of the controller.

#include "engine/engine_state.h"
#include "play/internal.h"
#include "play/ports.h"
#include "play/settings.h"
#include "play/money.h"
#include "play/play_state.h"
#include "platform/services.h"
#include "rules/module1.h"

namespace play::detail {

void wait(long long ticks)
{
    if (ticks > 0)
        platform::waitTicks(ticks);
}

void yield()
{
    platform::pump().yield();
}

bool commandHeld()
{
    return platform::keys().command();
}

void playSound(Sound s)
{
    if (Module1::SoundPlay)
        sound().play(s);
}

bool soundPlaying(Sound s)
{
    return sound().isPlaying(s);
}

void stopSound(Sound s)
{
    sound().stop(s);
}

void waitForBigWinSound()
{
    // Asks the fanfare first and the news intro only while the fanfare is
    // silent; a silent sound is never playing, so this ends at once then.
    while (soundPlaying(Sound::Fanfare) || soundPlaying(Sound::Newsintro))
        yield();
}

int rowOf(int code)
{
    if (code < 0 || code >= static_cast<int>(Module1::InvRH.size()))
        return Module1::N_HandswithReturn;
    const int row = Module1::InvRH[code];
    if (row < 0 || row >= static_cast<int>(Module1::RHO.size()))
        return Module1::N_HandswithReturn;
    return row;
}

double payOf(int code)
{
    const int row = rowOf(code);
    if (row < 0 || row >= static_cast<int>(Module1::RHO.size()))
        return 0.0;
    return Module1::RHO[row];
}

int priceHand()
{
    return creditsFromDouble(static_cast<double>(Module1::N_Wager) * payOf(Module1::HRank));
}

void flashNotice(int times, int notice, int back)
{
    for (int k = 0; k < times; ++k) {
        display().Show_Msg(notice);
        wait(3);
        display().Show_Msg(back);
        yield();
    }
}

void faceDownPause(int i)
{
    TableDisplay& d = display();
    d.A_iEraseCardCanvas(i);
    d.Show_Cardi(i, 0);
    wait(Module1::P_DealSpeed * 10LL + 40);
    d.A_iRotateCard(i);
}

}  // namespace play::detail

namespace play {

bool currentHandAnalysed()
{
    return detail::handAnalysed;
}

}  // namespace play
