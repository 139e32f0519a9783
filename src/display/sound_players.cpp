/*
 * Plays game sounds through one slot per file of resources::kSounds, plus a last slot for the pay
 * music. Catalogue slots load on their first lookup in slotOf(), while only loadPayMusic() fills
 * the pay music slot. Each slot records its start time, so isPlaying() can end a one-shot sound
 * after its length plus kEndMarginMs.
 */
#include "display/sound_players.h"

#include "display/resource_layout.h"
#include "display/sound_catalogue.h"
#include "display/wav_length.h"
#include "play/settings.h"

#include <ostream>
#include <string>

namespace display {

namespace {

// The extra slot after the kSounds files; slots_ has one element more than kSounds to hold it.
constexpr std::size_t kPayMusicSlot = resources::kSounds.size();

}  // namespace

SoundPlayers::SoundPlayers(std::filesystem::path resources, ClipMaker maker, Milliseconds clock, std::ostream& warnings)
    : resources_(std::move(resources)), maker_(std::move(maker)), clock_(std::move(clock)), warnings_(warnings)
{
}

SoundPlayers::~SoundPlayers() = default;

SoundPlayers::Slot* SoundPlayers::slotOf(play::ports::Sound sound)
{
    if (sound == play::ports::Sound::PayMusic)
        return &slots_[kPayMusicSlot];
    const auto entry = soundEntry(sound);
    if (!entry)
        return nullptr;
    const std::size_t index = soundFileIndex(*entry);
    if (index >= resources::kSounds.size())
        return nullptr;
    Slot& slot = slots_[index];
    if (!slot.loaded)
        load(slot, resources_ / std::string(resources::kSounds[index].file));
    return &slot;
}

void SoundPlayers::load(Slot& slot, const std::filesystem::path& file)
{
    // The slot is marked loaded before the file is read, so a failing file is tried and warned
    // about only once per run.
    slot.loaded = true;
    std::string why;
    const auto info = readWavInfo(file, &why);
    if (!info) {
        warnings_ << "Kelvane: the sound file " << file.string() << ' ' << why << "; it stays silent.\n";
        slot.clip = std::make_unique<SilentClip>();
        return;
    }
    slot.lengthMs = info->lengthMs;
    // An empty maker, or one that returns no clip, leaves a silent clip; the length is still kept.
    if (maker_)
        slot.clip = maker_(file, info->lengthMs);
    if (!slot.clip)
        slot.clip = std::make_unique<SilentClip>();
}

void SoundPlayers::start(Slot& slot, bool looping)
{
    // Stopping first makes a start during playback begin again from the beginning.
    slot.clip->stop();
    if (looping)
        slot.clip->playLooping();
    else
        slot.clip->play();
    slot.started = true;
    slot.looping = looping;
    slot.startedMs = clock_();
}

void SoundPlayers::play(play::ports::Sound sound)
{
    if (!Module1::settings().SoundPlay)
        return;
    const auto entry = soundEntry(sound);
    Slot* slot = slotOf(sound);
    if (!entry || !slot)
        return;
    // The volume is set before the play-on check, so a sound already playing still takes the new
    // volume. PayMusic has no entry, so nothing plays for it here.
    slot->clip->setVolume(entry->volume);
    if (isPlaying(sound) && entry->whilePlaying == WhilePlaying::PlayOn)
        return;
    start(*slot, false);
}

void SoundPlayers::playLooping(play::ports::Sound sound)
{
    Slot* slot = slotOf(sound);
    if (!slot || !slot->clip)
        return;
    slot->clip->setVolume(100);
    start(*slot, true);
}

bool SoundPlayers::isPlaying(play::ports::Sound sound)
{
    Slot* slot = slotOf(sound);
    if (!slot || !slot->clip || !slot->started)
        return false;
    if (!slot->clip->isPlaying())
        return false;
    if (slot->looping)
        return true;
    // Example: a 100 ms sound started at 1000 counts as playing through 1349; at 1350 it is
    // stopped.
    if (clock_() - slot->startedMs < slot->lengthMs + kEndMarginMs)
        return true;
    // Over its time: it has ended whatever the audio layer says, and the
    // next start must not be taken for a sound still in progress.
    slot->clip->stop();
    slot->started = false;
    return false;
}

void SoundPlayers::stop(play::ports::Sound sound)
{
    Slot* slot = slotOf(sound);
    if (!slot || !slot->clip)
        return;
    slot->clip->stop();
    slot->started = false;
}

void SoundPlayers::loadPayMusic(const std::filesystem::path& file)
{
    Slot& slot = slots_[kPayMusicSlot];
    // Resetting the slot drops the previous clip and timing before the new file loads.
    slot = Slot{};
    load(slot, file);
}

bool SoundPlayers::audible(play::ports::Sound sound)
{
    Slot* slot = slotOf(sound);
    // Asking opens the file if it is not yet open. A silent clip, from a bad file or a missing
    // output, is not audible.
    return slot && slot->clip && dynamic_cast<SilentClip*>(slot->clip.get()) == nullptr;
}

}  // namespace display
