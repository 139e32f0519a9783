// The sound of a win by its size. The draw, the automatic game and the
// double-up each grade wins a little differently at the limits; the two
// biggest sounds always silence the smaller fanfares first.

#include "play/detail/win_sounds.h"

#include "play/detail/sounds.h"
#include "play/settings.h"
#include "play/table_state.h"

namespace play::detail {

namespace {

// News intro below twice the double maximum, the fanfare from there on.
void bigWinSound(long long win)
{
    if (win < 2LL * Module1::settings().N_DoubleMax) {
        if (soundPlaying(Sound::Trimph))
            stopSound(Sound::Trimph);
        playSound(Sound::Newsintro);
        return;
    }
    if (soundPlaying(Sound::Trimph))
        stopSound(Sound::Trimph);
    else if (soundPlaying(Sound::Newsintro))
        stopSound(Sound::Newsintro);
    playSound(Sound::Fanfare);
}

}  // namespace

void drawWinSound(int win)
{
    if (win < Module1::settings().N_RideMax)
        playSound(Sound::Attain);
    else if (win < 2LL * Module1::settings().N_RideMax)
        playSound(Sound::Join);
    else if (win <= Module1::settings().N_DoubleMax)
        playSound(Sound::Trimph);
    else
        bigWinSound(win);
}

void automaticWinSound(int win)
{
    if (win <= Module1::settings().N_RideMax) {
        // Auto Fast keeps quiet about its many small wins.
        if (!Module1::table().AutoFast)
            playSound(Sound::Attain);
    } else if (win < 2LL * Module1::settings().N_RideMax) {
        playSound(Sound::Join);
    } else if (win < Module1::settings().N_DoubleMax) {
        playSound(Sound::Trimph);
    } else {
        bigWinSound(win);
    }
}

void doubleWinSound(int win)
{
    if (win < 2LL * Module1::settings().N_RideMax)
        playSound(Sound::Join);
    else if (win <= Module1::settings().N_DoubleMax)
        playSound(Sound::Trimph);
    else
        bigWinSound(win);
}

}  // namespace play::detail
