// The sound players: volumes and the restart or play-on rule of every game
// sound, the sound switch, the shared payout sound, silent sounds for
// missing files and for a machine without audio output, and the bound on
// how long a sound counts as playing.

#include "display/qt_sound_clip.h"
#include "display/resource_layout.h"
#include "display/sound_catalogue.h"
#include "display/sound_players.h"
#include "display/wav_length.h"
#include "play/detail/sounds.h"
#include "play/detail/win_sounds.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "support/fake_platform.h"
#include "support/fake_play_ports.h"
#include "support/qt_test_app.h"
#include "support/wav_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

using display::SoundPlayers;
using play::ports::Sound;
using testing_support::writeWav;

// A clip that logs what is done to it and, like an audio layer without a
// device, goes on reporting a sound as playing until it is stopped.
class FakeClip final : public display::SoundClip {
public:
    // Tests SoundPlayers against FakeClip, which logs each volume, play, loop and stop and reports
    // playing until stopped, with a clock the test moves by hand or by fake platform ticks. The
    // fixture writes a 500 ms file for every catalogue sound and rebuilds the players with or
    // without a clip maker to stand for audio output. Per-sound tests check volume and restart
    // rules, the sound switch, the shared payout file, the length-plus-margin playing bound, the
    // big-win wait and warnings for bad files. Later tests cover readWavInfo on well-formed,
    // refused and truncated headers, the looping PcmSource, and QtSoundClip loading.
    FakeClip(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void setVolume(int v) override
    {
        volume = v;
        log_.push_back(name_ + " volume " + std::to_string(v));
    }
    void play() override
    {
        playing = true;
        log_.push_back(name_ + " play");
    }
    void playLooping() override
    {
        playing = true;
        log_.push_back(name_ + " loop");
    }
    void stop() override
    {
        if (playing)
            log_.push_back(name_ + " stop");
        playing = false;
    }
    bool isPlaying() const override { return playing; }

    bool playing = false;
    int volume = -1;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Each test gets a fresh temporary platform and resources folder. players() replaces any earlier
// SoundPlayers, so clips and timing start over.
class SoundPlayersTest : public ::testing::Test {
protected:
    SoundPlayersTest()
    {
        // Sound is switched on here so tests start audible, unless one turns it off.
        Module1::settings().SoundPlay = true;
        resources = platform.dir.path() / "Resources";
        std::filesystem::create_directories(resources);
        // Every sound file 500 ms long.
        for (const auto& sound : display::resources::kSounds)
            writeWav(resources / std::string(sound.file), testing_support::WavShape().length(500));
    }

    // With `ticks`, the players' clock is the fake platform's, which moves
    // one tick per yield.
    SoundPlayers& players(bool device = true, bool ticks = false)
    {
        // With no device the maker stays empty, which the players take as a machine without audio
        // output.
        SoundPlayers::ClipMaker maker;
        if (device)
            maker = [this](const std::filesystem::path& file, std::int64_t) {
                auto clip = std::make_unique<FakeClip>(file.filename().string(), log);
                // Clips are filed by file name. Two sounds sharing one file would reach the same
                // map entry.
                clips[file.filename().string()] = clip.get();
                ++opened;
                return clip;
            };
        SoundPlayers::Milliseconds clock = [this] { return nowMs; };
        if (ticks)
            clock = [this] { return platform.clock.now * 1000 / 60; };
        made = std::make_unique<SoundPlayers>(resources, maker, clock, warnings);
        return *made;
    }

    // at() throws for a sound whose clip was never opened, which fails the calling test.
    FakeClip& clip(Sound s) { return *clips.at(std::string(display::soundFile(*display::soundEntry(s)))); }

    testing_support::FakePlatform platform;
    std::filesystem::path resources;
    std::vector<std::string> log;
    std::map<std::string, FakeClip*> clips;
    int opened = 0;
    std::int64_t nowMs = 0;
    std::ostringstream warnings;
    std::unique_ptr<SoundPlayers> made;
};

// Expected behaviour of one game sound: the volume set before every play and whether a repeat
// while playing stops and restarts it.
struct Rule {
    Sound sound;
    int volume;
    bool restarts;
};

// Every game sound, its volume and whether a second call while it sounds
// starts it over.
const Rule kRules[] = {
    {Sound::DealACard, 80, false}, {Sound::Trimph, 100, true},   {Sound::Itemget, 100, true},
    {Sound::Attain, 80, true},     {Sound::Join, 100, true},     {Sound::Surprize, 100, true},
    {Sound::Puwa, 80, false},      {Sound::Rescue, 100, true},   {Sound::Pipipi, 100, true},
    {Sound::Syarapon, 100, true},  {Sound::Kotox, 70, true},     {Sound::Puwa2, 60, true},
    {Sound::Newsintro, 100, true}, {Sound::Bubibubi, 100, true}, {Sound::Fanfare, 100, true},
    {Sound::Switch, 100, true},    {Sound::Poi, 30, true},
};

TEST_F(SoundPlayersTest, EachSoundHasItsVolumeAndItsRuleWhileStillPlaying)
{
    for (const Rule& r : kRules) {
        SCOPED_TRACE(std::string(display::soundEntry(r.sound)->accessor));
        // Fresh players for each rule, so no earlier sound is still counted as playing.
        SoundPlayers& p = players();
        log.clear();
        p.play(r.sound);
        const std::string name = std::string(display::soundFile(*display::soundEntry(r.sound)));
        ASSERT_EQ(log, (std::vector<std::string>{name + " volume " + std::to_string(r.volume), name + " play"}));
        EXPECT_TRUE(p.isPlaying(r.sound));

        log.clear();
        // 100 ms is well inside the 500 ms files, so the second call finds the sound still
        // playing.
        nowMs += 100;
        p.play(r.sound);
        // The volume is set again on every call. Only sounds that restart add a stop and play; the
        // others keep sounding.
        std::vector<std::string> again{name + " volume " + std::to_string(r.volume)};
        if (r.restarts) {
            again.push_back(name + " stop");
            again.push_back(name + " play");
        }
        EXPECT_EQ(log, again);
    }
    // One rule per catalogue entry, so a new sound cannot go untested.
    EXPECT_EQ(std::size(kRules), display::kSoundCatalogue.size());
}

TEST_F(SoundPlayersTest, WithSoundOffNothingIsOpenedSetOrStarted)
{
    SoundPlayers& p = players();
    // Switched off after the players exist, so the switch is read on each play, not only when they
    // are built.
    Module1::settings().SoundPlay = false;
    for (const Rule& r : kRules)
        p.play(r.sound);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(opened, 0);
}

TEST_F(SoundPlayersTest, TheTwoPayoutPlayersShareOneSoundAndItsVolume)
{
    SoundPlayers& p = players();
    p.play(Sound::Puwa2);
    p.play(Sound::Puwa);  // still sounding: turned to 80 and left playing
    // One open for both payout sounds shows the shared file gets one clip. Puwa's later call sets
    // 80, and its one play entry shows that call did not restart it.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(clip(Sound::Puwa).volume, 80);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A1_18278.WAV play"), 1);
}

TEST_F(SoundPlayersTest, ASoundCountsAsPlayingOnlyForItsLengthAndAMargin)
{
    SoundPlayers& p = players();
    p.play(Sound::DealACard);
    // 500 ms is the fixture's file length. One millisecond before length plus margin still counts
    // as playing; the next millisecond does not.
    nowMs = 500 + SoundPlayers::kEndMarginMs - 1;
    EXPECT_TRUE(p.isPlaying(Sound::DealACard));
    nowMs += 1;
    // The clip still says it plays; the players know better, and the next
    // card's sound starts afresh instead of being taken for one in progress.
    EXPECT_FALSE(p.isPlaying(Sound::DealACard));
    log.clear();
    p.play(Sound::DealACard);
    EXPECT_EQ(log.back(), "A5_05155.wav play");
}

TEST_F(SoundPlayersTest, TheWaitForTheBigWinSoundsEndsAfterTheirLength)
{
    // The payout waits, yielding, while the fanfare or the news intro plays.
    // On a clock of ticks that moves one tick per yield, it ends within the
    // sound's length and margin, although the clip never says it ended.
    const play::ports::Ports previous = play::ports::ports();
    play::ports::ports().sound = &players(true, true);

    play::detail::drawWinSound(20000);  // the fanfare
    const auto start = platform.pump.yields;
    play::detail::waitForBigWinSound();
    const auto ticks = platform.pump.yields - start;
    // 500 ms is 30 ticks. The upper bound adds the margin in ticks and two ticks of slack for
    // yield rounding.
    EXPECT_GE(ticks, 500 * 60 / 1000);
    EXPECT_LE(ticks, (500 + SoundPlayers::kEndMarginMs) * 60 / 1000 + 2);
    // The global ports are put back so later tests do not use these players.
    play::ports::ports() = previous;
}

TEST_F(SoundPlayersTest, ABigWinStopsTheJackpotSoundBeforeItsOwn)
{
    const play::ports::Ports previous = play::ports::ports();
    SoundPlayers& p = players();
    play::ports::ports().sound = &p;
    Module1::settings().N_RideMax = 500;
    Module1::settings().N_DoubleMax = 5000;
    // With these limits a 1000 win starts A5_06176.wav and a 5001 win goes past N_DoubleMax. The
    // expected log shows the first sound stopped before the second is set and played.
    play::detail::drawWinSound(1000);
    log.clear();
    play::detail::drawWinSound(5001);
    EXPECT_EQ(log, (std::vector<std::string>{"A5_06176.wav stop", "C4_03031.WAV volume 100", "C4_03031.WAV play"}));
    play::ports::ports() = previous;
}

TEST_F(SoundPlayersTest, AMissingOrBadFileIsSilentWithOneWarningForTheRun)
{
    // One file removed and one replaced with text, so both the missing and the unreadable case are
    // covered.
    std::filesystem::remove(resources / "A1_18278.WAV");
    std::ofstream(resources / "A5_06176.wav") << "not a sound";
    SoundPlayers& p = players();
    // Three rounds, with Puwa and Puwa2 sharing a file, still give one warning line per file.
    for (int k = 0; k < 3; ++k) {
        p.play(Sound::Puwa);
        p.play(Sound::Puwa2);
        p.play(Sound::Trimph);
    }
    EXPECT_FALSE(p.isPlaying(Sound::Puwa));
    EXPECT_FALSE(p.isPlaying(Sound::Trimph));
    EXPECT_FALSE(p.audible(Sound::Puwa));
    const std::string w = warnings.str();
    EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 2) << w;
    EXPECT_NE(w.find("A1_18278.WAV"), std::string::npos);
    EXPECT_NE(w.find("A5_06176.wav"), std::string::npos);

    // Put back, it stays silent until the next run: one attempt per file.
    writeWav(resources / "A1_18278.WAV");
    p.play(Sound::Puwa);
    EXPECT_FALSE(p.audible(Sound::Puwa));
    // Other sounds are unaffected by the failed ones.
    EXPECT_TRUE(p.audible(Sound::DealACard));
}

TEST_F(SoundPlayersTest, WithoutAudioOutputEverySoundIsSilentAndNeverPlaying)
{
    SoundPlayers& p = players(false);
    for (const Rule& r : kRules) {
        p.play(r.sound);
        EXPECT_FALSE(p.isPlaying(r.sound));
        EXPECT_FALSE(p.audible(r.sound));
    }
    // Loading pay music without output gives no warning either; silence there is expected, not an
    // error.
    p.loadPayMusic(writeWav(platform.dir.path() / "paymusic.wav"));
    p.playLooping(Sound::PayMusic);
    EXPECT_FALSE(p.isPlaying(Sound::PayMusic));
    EXPECT_TRUE(warnings.str().empty());
}

TEST_F(SoundPlayersTest, PayMusicLoopsUntilStopped)
{
    SoundPlayers& p = players();
    // Before loadPayMusic there is no clip, so looping logs nothing.
    EXPECT_FALSE(p.isPlaying(Sound::PayMusic));  // not loaded: nothing to play
    p.playLooping(Sound::PayMusic);
    EXPECT_TRUE(log.empty());

    p.loadPayMusic(writeWav(platform.dir.path() / "paymusic.wav", testing_support::WavShape().length(200)));
    p.playLooping(Sound::PayMusic);
    // Far past the 200 ms length: a looping sound is not cut off by the length bound, only by
    // stop().
    nowMs = 10'000;
    EXPECT_TRUE(p.isPlaying(Sound::PayMusic));
    p.stop(Sound::PayMusic);
    EXPECT_FALSE(p.isPlaying(Sound::PayMusic));
    EXPECT_EQ(log, (std::vector<std::string>{"paymusic.wav volume 100", "paymusic.wav loop", "paymusic.wav stop"}));

    // Loading a file that does not exist makes pay music silent and names the file in the
    // warnings.
    p.loadPayMusic(platform.dir.path() / "nothing.wav");
    EXPECT_FALSE(p.audible(Sound::PayMusic));
    EXPECT_NE(warnings.str().find("nothing.wav"), std::string::npos);
}

TEST_F(SoundPlayersTest, EverySoundNamesAFileAndTheTwoPayoutSoundsTheSameOne)
{
    std::set<std::string_view> files;
    for (const display::SoundEntry& e : display::kSoundCatalogue) {
        // Every catalogue entry's index must fall inside the generated sound list.
        EXPECT_LT(display::soundFileIndex(e), display::resources::kSounds.size()) << e.accessor;
        files.insert(display::soundFile(e));
    }
    // The distinct file names must cover every generated sound, so no file goes unused.
    EXPECT_EQ(files.size(), display::resources::kSounds.size());
    EXPECT_EQ(display::soundFile(*display::soundEntry(Sound::Puwa)),
              display::soundFile(*display::soundEntry(Sound::Puwa2)));
}

TEST_F(SoundPlayersTest, TheGeneratedSoundsAllOpenAndPlayForTheirPlannedLength)
{
    // Pointed at the real generated resources before players() builds from this folder.
    resources = KELVANE_RESOURCE_DIR;
    SoundPlayers& p = players();
    for (const Rule& r : kRules) {
        p.play(r.sound);
        EXPECT_TRUE(p.audible(r.sound));
    }
    EXPECT_TRUE(warnings.str().empty()) << warnings.str();
    for (const auto& sound : display::resources::kSounds) {
        const auto info = display::readWavInfo(resources / std::string(sound.file));
        ASSERT_TRUE(info) << sound.file;
        EXPECT_GE(info->lengthMs, sound.minMilliseconds) << sound.file;
        // One extra millisecond allows for lengthMs being a whole number.
        EXPECT_LE(info->lengthMs, sound.maxMilliseconds + 1) << sound.file;
    }
}

// --- WAV headers --------------------------------------------------------------

TEST(WavInfo, LengthComesFromTheFormatAndTheSamplesPresent)
{
    using testing_support::WavShape;
    testing_support::TempDir dir;
    struct Case {
        testing_support::WavShape shape;
        std::int64_t lengthMs;
    } cases[] = {
        {WavShape().length(250), 250},
        {WavShape().length(1000).sampleRate(44100).stereo(), 1000},
        {WavShape().length(100).sampleBits(8), 100},
        {WavShape().length(300).formatCode(3).sampleBits(32), 300},
        // The data chunk claims more than the file holds: only what is there.
        {WavShape().length(200).claiming(100000), 200},
        // An odd-sized chunk before the samples is skipped with its padding.
        {WavShape().length(400).chunkFirst("abc"), 400},
    };
    for (const Case& c : cases) {
        const auto file = writeWav(dir.path() / "a.wav", c.shape);
        const auto info = display::readWavInfo(file);
        ASSERT_TRUE(info);
        EXPECT_NEAR(static_cast<double>(info->lengthMs), static_cast<double>(c.lengthMs), 1.0);
    }
    // Where the samples start, past any chunk before them.
    EXPECT_EQ(display::readWavInfo(writeWav(dir.path() / "b.wav"))->dataOffset, 44);
    // The extra chunk adds its 8-byte header, 3 bytes of body and 1 pad byte: 44 + 12 = 56.
    EXPECT_EQ(display::readWavInfo(writeWav(dir.path() / "c.wav", WavShape().chunkFirst("abc")))->dataOffset, 56);
    EXPECT_TRUE(
        display::readWavInfo(writeWav(dir.path() / "d.wav", WavShape().formatCode(3).sampleBits(32)))->floatSamples);
}

TEST(WavInfo, FilesThatCannotPlayAreRefusedWithAReason)
{
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // the file to read
        const char* reason;
    };
    // Each file is made by its lambda, and the reason written into why must match word for word.
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, "cannot be read"},
        {"three bytes", [](const fs::path& f) { std::ofstream(f) << "RIF"; }, "is too short for a WAV file"},
        {"a text", [](const fs::path& f) { std::ofstream(f) << "This is no sound at all."; }, "is not a WAV file"},
        {"text after a WAV's first bytes", [](const fs::path& f) { std::ofstream(f) << "RIFF....WAVEnothing here"; },
         "has no format chunk"},
        {"compressed samples", [](const fs::path& f) { writeWav(f, testing_support::WavShape().formatCode(2)); },
         "is compressed, which cannot be played"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir.path() / (std::to_string(n++) + ".wav");
        c.make(file);
        std::string why;
        EXPECT_FALSE(display::readWavInfo(file, &why));
        EXPECT_EQ(why, c.reason);
    }
}

// A whole WAV cut short at every part of its 44-byte header: the RIFF
// header (12 bytes), the format chunk's header (8) and body (16), and the
// data chunk's header (8). Each cut says which part is missing.
TEST(WavInfo, AHeaderCutShortIsRefusedForThePartItLacks)
{
    struct Cut {
        std::uintmax_t size;
        const char* reason;
    };
    // Below 12 bytes the RIFF header is incomplete. From 12 to 19 the fmt header is; from 20 to 35
    // its 16-byte body is; from 36 to 43 the data header is.
    const Cut cuts[] = {
        {0, "is too short for a WAV file"},
        {3, "is too short for a WAV file"},
        {11, "is too short for a WAV file"},
        {12, "has no format chunk"},
        {16, "has no format chunk"},
        {19, "has no format chunk"},
        {20, "has a damaged format chunk"},
        {30, "has a damaged format chunk"},
        {35, "has a damaged format chunk"},
        {36, "has no samples"},
        {40, "has no samples"},
        {43, "has no samples"},
    };
    testing_support::TempDir dir;
    for (const Cut& c : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(c.size) + " bytes");
        const auto file = writeWav(dir.path() / "cut.wav");
        // The file must be longer than its header, so each cut falls inside the header.
        ASSERT_GT(std::filesystem::file_size(file), 44u);
        std::filesystem::resize_file(file, c.size);
        std::string why;
        EXPECT_FALSE(display::readWavInfo(file, &why));
        EXPECT_EQ(why, c.reason);
    }
}

}  // namespace

// --- the Qt clip ----------------------------------------------------------------

namespace {

TEST(QtSoundClip, TheSourceGivesTheSamplesOnceOrRoundAndRound)
{
    // Seven bytes at two bytes per frame leave three whole frames. The odd seventh byte is never
    // delivered.
    display::PcmSource source(QByteArray("abcdefg"), 2);  // three whole frames
    char out[16] = {};
    source.rewind(false);
    EXPECT_EQ(source.bytesAvailable(), 6);
    EXPECT_EQ(source.read(out, 4), 4);
    // Only the last two bytes remain after reading four, so the read is short.
    EXPECT_EQ(source.read(out, 16), 2);
    EXPECT_EQ(std::string(out, 2), "ef");
    EXPECT_EQ(source.read(out, 16), 0);

    source.rewind(true);
    // Looping wraps from the sixth byte back to the first: 14 bytes are two full passes plus "ab".
    ASSERT_EQ(source.read(out, 14), 14);
    EXPECT_EQ(std::string(out, 14), "abcdefabcdefab");
    EXPECT_GT(source.bytesAvailable(), 0);

    display::PcmSource empty(QByteArray(), 2);
    empty.rewind(true);
    // With looping on and no data, read must return 0 instead of wrapping forever.
    EXPECT_EQ(empty.read(out, 16), 0);  // never spins on nothing
}

TEST(QtSoundClip, LoadsWhatTheAudioLayerPlaysAndStaysSilentOnTheRest)
{
    using testing_support::WavShape;
    testing_support::qtApp();
    testing_support::TempDir dir;
    struct Case {
        WavShape shape;
        bool loads;
    } cases[] = {
        {WavShape().length(50), true},
        {WavShape().length(50).stereo().sampleRate(44100), true},
        {WavShape().length(50).sampleBits(8), true},
        {WavShape().length(50).formatCode(3).sampleBits(32), true},
        {WavShape().length(50).sampleBits(24), false},
        {WavShape().length(0), false},
    };
    for (const Case& c : cases) {
        display::QtSoundClip clip(writeWav(dir.path() / "a.wav", c.shape));
        EXPECT_EQ(clip.loaded(), c.loads) << c.shape.bits << " bits, " << c.shape.ms << " ms";
        // Played and stopped whether or not the machine has an audio output.
        clip.setVolume(80);
        clip.play();
        clip.stop();
        EXPECT_FALSE(clip.isPlaying());
        clip.playLooping();
        clip.stop();
        EXPECT_FALSE(clip.isPlaying());
    }
    std::ofstream(dir.path() / "text.wav") << "not a sound";
    EXPECT_FALSE(display::QtSoundClip(dir.path() / "text.wav").loaded());
}

TEST(QtSoundClip, TheProgramsPlayersComeBackSilentWhereNothingCanPlay)
{
    testing_support::qtApp();
    testing_support::FakePlatform platform;
    Module1::settings().SoundPlay = true;
    // The fake platform's folder has no generated resources, so the real players must still come
    // back and stay silent.
    auto players = display::makeSoundPlayers();
    ASSERT_TRUE(players);
    players->play(play::ports::Sound::Fanfare);  // no resources folder here
    EXPECT_FALSE(players->isPlaying(play::ports::Sound::Fanfare));
    EXPECT_EQ(players->audible(play::ports::Sound::Fanfare), false);
}

}  // namespace
