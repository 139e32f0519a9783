#pragma once

// The sound players on Qt Multimedia. Each clip holds its file's samples in
// memory and plays them through an audio sink of its own, so nothing loads
// in the background: a clip is whole once made, and the program can end at
// any moment without waiting on a loader.

#include "display/sound_clip.h"
#include "display/sound_players.h"

#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>

#include <filesystem>
#include <memory>

namespace display {

// The samples as a device the sink pulls from: once through, or round and
// round while looping.
class PcmSource final : public QIODevice {
public:
    explicit PcmSource(QByteArray samples, int frameBytes);
    void rewind(bool looping);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray samples_;
    qint64 pos_ = 0;
    bool looping_ = false;
};

class QtSoundClip final : public SoundClip {
public:
    // A file that cannot be read or whose sample format the audio layer does
    // not take makes a clip that stays silent.
    explicit QtSoundClip(const std::filesystem::path& file);
    ~QtSoundClip() override;
    void setVolume(int volume) override;
    void play() override;
    void playLooping() override;
    void stop() override;
    bool isPlaying() const override;
    // Whether the file's samples were loaded and a sink made for them.
    bool loaded() const { return sink_ != nullptr; }

private:
    void start(bool looping);

    std::unique_ptr<PcmSource> source_;
    std::unique_ptr<QAudioSink> sink_;
    float volume_ = 1.0f;
};

// Whether the machine has an audio output to play on.
bool audioOutputAvailable();

// The program's sound players: files from the resources folder beside the
// executable, QtSoundClip clips when there is an audio output, silent clips
// otherwise (said once on stderr), warnings on stderr.
std::unique_ptr<SoundPlayers> makeSoundPlayers();

}  // namespace display
