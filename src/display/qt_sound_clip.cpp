/*
 * Plays WAV files through Qt Multimedia. The constructor parses the header with readWavInfo, reads
 * the whole data chunk into memory and hands it to a PcmSource, a QIODevice that a QAudioSink
 * pulls from, wrapping to the start when looping. Any failure along the way leaves the clip
 * without a sink, and every method then does nothing. makeSoundPlayers wires these clips and a
 * millisecond clock into SoundPlayers.
 */
#include "display/qt_sound_clip.h"

#include "display/resource_files.h"
#include "display/wav_length.h"
#include "platform/regular_file.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace display {

namespace {

std::optional<QAudioFormat::SampleFormat> sampleFormatOf(const WavInfo& info)
{
    // Float data is accepted only at 32 bits; integer data is unsigned at 8 bits and signed at 16
    // and 32, and any other width, such as 24, gives no format.
    if (info.floatSamples)
        return info.bitsPerSample == 32 ? std::optional(QAudioFormat::Float) : std::nullopt;
    switch (info.bitsPerSample) {
    case 8: return QAudioFormat::UInt8;
    case 16: return QAudioFormat::Int16;
    case 32: return QAudioFormat::Int32;
    default: return std::nullopt;
    }
}

QByteArray readSamples(const platform::RegularFile& file, const WavInfo& info)
{
    QByteArray samples(static_cast<qsizetype>(info.dataBytes), Qt::Uninitialized);
    // A short read gives an empty array, which the constructor treats as failure.
    if (file.readAt(static_cast<std::uint64_t>(info.dataOffset), samples.data(),
                    static_cast<std::size_t>(samples.size()))
        != samples.size())
        return {};
    return samples;
}

}  // namespace

// --- PcmSource ---------------------------------------------------------------

PcmSource::PcmSource(QByteArray samples, int frameBytes) : samples_(std::move(samples))
{
    // Only whole frames, so a loop never slips by part of a sample.
    samples_.truncate(samples_.size() - samples_.size() % std::max(frameBytes, 1));
}

void PcmSource::rewind(bool looping)
{
    pos_ = 0;
    looping_ = looping;
    if (!isOpen())
        open(QIODevice::ReadOnly);
}

qint64 PcmSource::bytesAvailable() const
{
    // While looping the device never runs dry, so it reports the full buffer however far it has
    // read.
    if (looping_ && !samples_.isEmpty())
        return samples_.size() + QIODevice::bytesAvailable();
    return samples_.size() - pos_ + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize)
{
    qint64 done = 0;
    while (done < maxSize && !samples_.isEmpty()) {
        // Example: 1000 bytes, pos_ at 900 and 300 asked while looping: 100 are copied, pos_ wraps
        // to 0 and 200 more follow, leaving pos_ at 200.
        if (pos_ >= samples_.size()) {
            if (!looping_)
                break;
            pos_ = 0;
        }
        const qint64 n = std::min(maxSize - done, samples_.size() - pos_);
        std::memcpy(data + done, samples_.constData() + pos_, static_cast<std::size_t>(n));
        pos_ += n;
        done += n;
    }
    return done;
}

// --- QtSoundClip -------------------------------------------------------------

QtSoundClip::QtSoundClip(const std::filesystem::path& path)
{
    // Opened once, without waiting on a named pipe in the file's place.
    const platform::RegularFile file(path);
    const auto info = readWavInfo(file);
    if (!info)
        return;
    const auto sampleFormat = sampleFormatOf(*info);
    if (!sampleFormat)
        return;
    QByteArray samples = readSamples(file, *info);
    if (samples.isEmpty())
        return;

    QAudioFormat format;
    format.setChannelCount(info->channels);
    format.setSampleRate(info->sampleRate);
    format.setSampleFormat(*sampleFormat);
    // Frame size comes from the format; for example, 2 channels of Int16 make 4, so the buffer is
    // cut to a multiple of 4.
    source_ = std::make_unique<PcmSource>(std::move(samples), format.bytesPerFrame());
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    // When the samples run out the sink idles; let the device go then.
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State state) {
        if (state == QAudio::IdleState)
            sink_->stop();
    });
}

QtSoundClip::~QtSoundClip()
{
    if (sink_) {
        // Disconnecting first keeps the idle handler, which uses this, from running during
        // teardown.
        sink_->disconnect();
        sink_->stop();
    }
}

void QtSoundClip::setVolume(int volume)
{
    // Example: 50 gives 0.5; the value is kept so start applies it to each new playback.
    volume_ = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
    if (sink_)
        sink_->setVolume(volume_);
}

void QtSoundClip::start(bool looping)
{
    if (!sink_)
        return;
    // Stopped before rewinding so the sink is not reading while the position resets.
    sink_->stop();
    source_->rewind(looping);
    sink_->setVolume(volume_);
    sink_->start(source_.get());
}

void QtSoundClip::play() { start(false); }

void QtSoundClip::playLooping() { start(true); }

void QtSoundClip::stop()
{
    if (sink_)
        sink_->stop();
}

// A clip that has played out is idle or stopped, not active, so it reports false.
bool QtSoundClip::isPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }

bool audioOutputAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

std::unique_ptr<SoundPlayers> makeSoundPlayers()
{
    SoundPlayers::ClipMaker maker;
    // The length argument is ignored; without an output device the maker stays empty.
    if (audioOutputAvailable())
        maker = [](const std::filesystem::path& file, std::int64_t) { return std::make_unique<QtSoundClip>(file); };
    else
        std::cerr << "Kelvane: no audio output found; the game plays without sound.\n";

    // Shared into the clock lambda so the timer lives as long as that lambda.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return std::make_unique<SoundPlayers>(
        resourcesFolder(), std::move(maker), [timer] { return static_cast<std::int64_t>(timer->elapsed()); },
        std::cerr);
}

}  // namespace display
