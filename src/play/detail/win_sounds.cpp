// The sound of a win by its size. The draw, the automatic game and the
// double-up each grade wins a little differently at the limits; the two
// biggest sounds always silence the smaller fanfares first.

#include "play/detail/win_sounds.h"

#include "play/detail/sounds.h"
#include "play/limits.h"
#include "play/table_state.h"

namespace play::detail {

namespace {

// News intro below twice the double maximum, the fanfare from there on.
void bigWinSound(long long win)
{
    if (win < 2LL * doubleMax()) {
        if (soundPlaying(ports::Sound::Trimph))
            stopSound(ports::Sound::Trimph);
        playSound(ports::Sound::Newsintro);
        return;
    }
    if (soundPlaying(ports::Sound::Trimph))
        stopSound(ports::Sound::Trimph);
    else if (soundPlaying(ports::Sound::Newsintro))
        stopSound(ports::Sound::Newsintro);
    playSound(ports::Sound::Fanfare);
}

}  // namespace

void drawWinSound(int win)
{
    if (win < rideMax())
        playSound(ports::Sound::Attain);
    else if (win < 2LL * rideMax())
        playSound(ports::Sound::Join);
    else if (win <= doubleMax())
        playSound(ports::Sound::Trimph);
    else
        bigWinSound(win);
}

void automaticWinSound(int win)
{
    if (win <= rideMax()) {
        // Auto Fast keeps quiet about its many small wins.
        if (!Module1::table().AutoFast)
            playSound(ports::Sound::Attain);
    } else if (win < 2LL * rideMax()) {
        playSound(ports::Sound::Join);
    } else if (win < doubleMax()) {
        playSound(ports::Sound::Trimph);
    } else {
        bigWinSound(win);
    }
}

void doubleWinSound(int win)
{
    if (win < 2LL * rideMax())
        playSound(ports::Sound::Join);
    else if (win <= doubleMax())
        playSound(ports::Sound::Trimph);
    else
        bigWinSound(win);
}

}  // namespace play::detail
