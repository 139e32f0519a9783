#pragma once

// The sound players on Qt Multimedia: one QSoundEffect per sound file.

#include "display/sound_clip.h"
#include "display/sound_players.h"

#include <QSoundEffect>

#include <filesystem>
#include <memory>

namespace display {

class QtSoundClip final : public SoundClip {
public:
    explicit QtSoundClip(const std::filesystem::path& file);
    void setVolume(int volume) override;
    void play() override;
    void playLooping() override;
    void stop() override;
    bool isPlaying() const override;

private:
    QSoundEffect effect_;
};

// Whether the machine has an audio output to play on.
bool audioOutputAvailable();

// The program's sound players: files from the resources folder beside the
// executable, QSoundEffect clips when there is an audio output, silent
// clips otherwise (said once on stderr), warnings on stderr.
std::unique_ptr<SoundPlayers> makeSoundPlayers();

}  // namespace display
