#include "play/detail/sounds.h"

#include "play/detail/pacing.h"
#include "play/ports/ports.h"
#include "play/settings.h"

namespace play::detail {

void playSound(Sound s)
{
    if (Module1::settings().SoundPlay)
        sound().play(s);
}

bool soundPlaying(Sound s) { return sound().isPlaying(s); }

void stopSound(Sound s) { sound().stop(s); }

void waitForBigWinSound()
{
    // Asks the fanfare first and the news intro only while the fanfare is
    // silent; a silent sound is never playing, so this ends at once then.
    while (soundPlaying(Sound::Fanfare) || soundPlaying(Sound::Newsintro))
        yield();
}

}  // namespace play::detail
