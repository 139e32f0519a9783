/*
 * Pairs each game sound event with the file accessor, volume and repeat rule it plays with. It
 * resolves an entry to its file through resources::kSounds by linear search.
 */
#include "display/sound_catalogue.h"

#include "display/resource_layout.h"

namespace display {

using play::ports::Sound;

// Puwa and Puwa2 name the same file with different volumes and rules, so whichever played last
// sets the shared clip's volume.
const std::array<SoundEntry, 17> kSoundCatalogue{{
    {Sound::DealACard, "patax", 80, WhilePlaying::PlayOn},
    {Sound::Trimph, "trimph", 100, WhilePlaying::Restart},
    {Sound::Itemget, "itemget", 100, WhilePlaying::Restart},
    {Sound::Attain, "attain", 80, WhilePlaying::Restart},
    {Sound::Join, "join", 100, WhilePlaying::Restart},
    {Sound::Surprize, "surprize", 100, WhilePlaying::Restart},
    {Sound::Puwa, "puwa", 80, WhilePlaying::PlayOn},
    {Sound::Rescue, "rescue", 100, WhilePlaying::Restart},
    {Sound::Pipipi, "pipipi", 100, WhilePlaying::Restart},
    {Sound::Syarapon, "syarapon", 100, WhilePlaying::Restart},
    {Sound::Kotox, "kotox", 70, WhilePlaying::Restart},
    {Sound::Puwa2, "puwa", 60, WhilePlaying::Restart},
    {Sound::Newsintro, "newsintro", 100, WhilePlaying::Restart},
    {Sound::Bubibubi, "bubibubi", 100, WhilePlaying::Restart},
    {Sound::Fanfare, "fanfare", 100, WhilePlaying::Restart},
    {Sound::Switch, "switch", 100, WhilePlaying::Restart},
    {Sound::Poi, "poi", 30, WhilePlaying::Restart},
}};

// Returns the first entry for the event. An event that is not listed, such as PayMusic, gets none.
std::optional<SoundEntry> soundEntry(Sound sound)
{
    for (const SoundEntry& e : kSoundCatalogue)
        if (e.sound == sound)
            return e;
    return std::nullopt;
}

// Example: the accessor "patax" is at index 6 of kSounds, so its file is A5_05155.wav. An accessor
// absent from kSounds yields kSounds.size().
std::size_t soundFileIndex(const SoundEntry& entry)
{
    for (std::size_t i = 0; i < resources::kSounds.size(); ++i)
        if (resources::kSounds[i].accessor == entry.accessor)
            return i;
    return resources::kSounds.size();
}

std::string_view soundFile(const SoundEntry& entry)
{
    const std::size_t i = soundFileIndex(entry);
    return i < resources::kSounds.size() ? resources::kSounds[i].file : std::string_view{};
}

}  // namespace display
