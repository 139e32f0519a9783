#include "play/detail/sounds.h"

#include "platform/services.h"
#include "play/detail/pacing.h"
#include "play/ports/ports.h"
#include "play/settings.h"

namespace play::detail {

void playSound(ports::Sound s)
{
    if (Module1::settings().SoundPlay)
        ports::sound().play(s);
}

bool soundPlaying(ports::Sound s) { return ports::sound().isPlaying(s); }

void stopSound(ports::Sound s) { ports::sound().stop(s); }

void waitForBigWinSound()
{
    // Asks the fanfare first and the news intro only while the fanfare is
    // silent; a silent sound is never playing, so this ends at once then. A
    // quit does not wait for the end of the tune.
    while (!platform::quitting() && (soundPlaying(ports::Sound::Fanfare) || soundPlaying(ports::Sound::Newsintro)))
        yield();
}

}  // namespace play::detail
