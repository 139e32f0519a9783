#include "display/qt_sound_clip.h"

#include "display/resource_files.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QUrl>

#include <algorithm>
#include <iostream>
#include <string>

namespace display {

QtSoundClip::QtSoundClip(const std::filesystem::path& file)
{
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

void QtSoundClip::setVolume(int volume) { effect_.setVolume(static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f); }

void QtSoundClip::play()
{
    effect_.setLoopCount(1);
    effect_.play();
}

void QtSoundClip::playLooping()
{
    effect_.setLoopCount(QSoundEffect::Infinite);
    effect_.play();
}

void QtSoundClip::stop() { effect_.stop(); }

bool QtSoundClip::isPlaying() const { return effect_.isPlaying(); }

bool audioOutputAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

std::unique_ptr<SoundPlayers> makeSoundPlayers()
{
    SoundPlayers::ClipMaker maker;
    if (audioOutputAvailable())
        maker = [](const std::filesystem::path& file, std::int64_t) { return std::make_unique<QtSoundClip>(file); };
    else
        std::cerr << "Kelvane: no audio output found; the game plays without sound.\n";

    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return std::make_unique<SoundPlayers>(
        resourcesFolder(), std::move(maker), [timer] { return static_cast<std::int64_t>(timer->elapsed()); },
        std::cerr);
}

}  // namespace display
