#include "display/sound_catalogue.h"

namespace display {

using play::Sound;

const std::array<SoundEntry, 17> kSoundCatalogue{{
    {Sound::DealACard, "A5_05155.wav", 80, WhilePlaying::PlayOn},
    {Sound::Trimph, "A5_06176.wav", 100, WhilePlaying::Restart},
    {Sound::Itemget, "A5_02035.wav", 100, WhilePlaying::Restart},
    {Sound::Attain, "A5_06180.wav", 80, WhilePlaying::Restart},
    {Sound::Join, "A5_06183.wav", 100, WhilePlaying::Restart},
    {Sound::Surprize, "A5_06185.wav", 100, WhilePlaying::Restart},
    {Sound::Puwa, "A1_18278.WAV", 80, WhilePlaying::PlayOn},
    {Sound::Rescue, "A5_06181.wav", 100, WhilePlaying::Restart},
    {Sound::Pipipi, "A1_18281.WAV", 100, WhilePlaying::Restart},
    {Sound::Syarapon, "A1_17272.WAV", 100, WhilePlaying::Restart},
    {Sound::Kotox, "A5_05158.wav", 70, WhilePlaying::Restart},
    {Sound::Puwa2, "A1_18278.WAV", 60, WhilePlaying::Restart},
    {Sound::Newsintro, "C4_03031.WAV", 100, WhilePlaying::Restart},
    {Sound::Bubibubi, "A1_20308.WAV", 100, WhilePlaying::Restart},
    {Sound::Fanfare, "C4_04042.WAV", 100, WhilePlaying::Restart},
    {Sound::Switch, "C4_11206.WAV", 100, WhilePlaying::Restart},
    {Sound::Poi, "A1_19289.WAV", 30, WhilePlaying::Restart},
}};

std::optional<SoundEntry> soundEntry(Sound sound)
{
    for (const SoundEntry& e : kSoundCatalogue)
        if (e.sound == sound)
            return e;
    return std::nullopt;
}

std::array<std::string_view, kSoundFileCount> soundFiles()
{
    std::array<std::string_view, kSoundFileCount> files{};
    std::size_t n = 0;
    for (const SoundEntry& e : kSoundCatalogue) {
        bool seen = false;
        for (std::size_t i = 0; i < n; ++i)
            seen = seen || files[i] == e.file;
        if (!seen && n < files.size())
            files[n++] = e.file;
    }
    return files;
}

std::size_t soundFileIndex(std::string_view file)
{
    const auto files = soundFiles();
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i] == file)
            return i;
    return kSoundFileCount;
}

}  // namespace display
