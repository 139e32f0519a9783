// Every picture and sound file the table reads at start-up, with a named
// pipe in its place: the read returns at once with what an unreadable file
// of that kind gives (a stand-in picture, no background picture, a silent
// sound), and the one warning says what stands there. An open that waited
// on the pipe would hang the start-up for ever.

#include "display/pictures.h"
#include "display/qt_sound_clip.h"
#include "display/resource_layout.h"
#include "display/resources.h"
#include "display/sound_catalogue.h"
#include "display/sound_players.h"
#include "play/settings.h"
#include "support/fake_platform.h"
#include "support/named_pipe.h"
#include "support/qt_test_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using play::ports::Sound;

// Wording the warning puts after the file's path.
const std::string kPipe = "is not a file but a named pipe, so it was not read";

// True when the warnings hold the path, a space and kPipe, and contain exactly one newline, that
// is a single warning line.
bool says(const std::string& warnings, const fs::path& file)
{
    return warnings.find(file.string() + ' ' + kPipe) != std::string::npos
           && std::count(warnings.begin(), warnings.end(), '\n') == 1;
}

class PipesInPlaceOfFilesTest : public ::testing::Test {
protected:
    // SoundPlay is switched on, so silence in the sound cases does not come from sound being
    // turned off.
    PipesInPlaceOfFilesTest()
    {
        testing_support::qtApp();
        Module1::settings().SoundPlay = true;
    }

    // Sound players whose clips are never made for a file that is none.
    display::SoundPlayers& sounds(const fs::path& folder)
    {
        // Each call replaces the previous players. The clip maker counts its calls and returns a
        // silent clip. The last function always returns 0, and warnings go to the fixture's
        // stream.
        players = std::make_unique<display::SoundPlayers>(
            folder,
            [this](const fs::path&, std::int64_t) {
                // The test expects this count to stay 0, since no clip may be made for a pipe.
                ++clipsMade;
                return std::make_unique<display::SilentClip>();
            },
            [] { return std::int64_t{0}; }, warnings);
        return *players;
    }

    // Gives each case a new folder through useNewFolder.
    testing_support::FakePlatform platform;
    // Collects the warnings of the sound players; each case empties it first.
    std::ostringstream warnings;
    std::unique_ptr<display::SoundPlayers> players;
    // Reset for each case.
    int clipsMade = 0;
};

TEST_F(PipesInPlaceOfFilesTest, EveryFileReadAtStartUpReturnsAtOnceAsAnUnreadableOne)
{
    namespace res = display::resources;
    // The fanfare's file name, taken from the sound catalogue.
    const std::string fanfare(display::soundFile(*display::soundEntry(Sound::Fanfare)));
    struct Case {
        const char* what;
        fs::path file;  // in the program's folder
        // Reads the file under test and checks both the result and the warning.
        std::function<void(const fs::path& folder, const fs::path& file)> readAndCheck;
    };
    const Case cases[] = {
        {"a picture sheet", fs::path("Resources") / res::kCardFaces.file,
         [](const fs::path& folder, const fs::path& file) {
             // Standard error is captured just around the read, so only this read's warning is
             // seen.
             display::Resources pictures(folder / "Resources");
             testing::internal::CaptureStderr();
             const display::PictureRef faces = pictures.picture(res::kCardFaces);
             EXPECT_TRUE(says(testing::internal::GetCapturedStderr(), file));
             // The picture returned in the pipe's place has the sheet's full width and height.
             EXPECT_EQ(faces->width(), res::kCardFaces.width());
             EXPECT_EQ(faces->height(), res::kCardFaces.height());
         }},
        {"a picture sheet read ahead", fs::path("Resources") / res::kCardBack.file,
         [](const fs::path& folder, const fs::path& file) {
             display::Resources pictures(folder / "Resources");
             // The sheet is read ahead before the capture starts, so this case checks only that
             // the warning is present, not that it is the only line.
             pictures.prefetch();
             testing::internal::CaptureStderr();
             const display::PictureRef back = pictures.picture(res::kCardBack);
             const std::string warnings = testing::internal::GetCapturedStderr();
             EXPECT_NE(warnings.find(file.string() + ' ' + kPipe), std::string::npos) << warnings;
             EXPECT_EQ(back->width(), res::kCardBack.width());
             EXPECT_EQ(back->height(), res::kCardBack.height());
         }},
        {"the background picture", "CurrentBack",
         [](const fs::path&, const fs::path&) {
             // A 4 x 4 blank is set first, so the check below proves the read cleared the picture
             // and did not just leave it unset.
             display::pictures().back_pictmain = display::Picture::blank(4, 4);
             display::Read_Picture("CurrentBack");
             EXPECT_FALSE(display::pictures().back_pictmain);
         }},
        {"a sound", fs::path("Resources") / fanfare,
         [this](const fs::path& folder, const fs::path& file) {
             display::SoundPlayers& p = sounds(folder / "Resources");
             // Playing must come back silent and not playing, with the one warning.
             p.play(Sound::Fanfare);
             EXPECT_FALSE(p.audible(Sound::Fanfare));
             EXPECT_FALSE(p.isPlaying(Sound::Fanfare));
             EXPECT_TRUE(says(warnings.str(), file)) << warnings.str();
         }},
        {"the pay music", "paymusic.wav",
         [this](const fs::path& folder, const fs::path& file) {
             display::SoundPlayers& p = sounds(folder / "Resources");
             // Pay music is loaded from the pipe's full path, not through the folder.
             p.loadPayMusic(file);
             p.playLooping(Sound::PayMusic);
             EXPECT_FALSE(p.audible(Sound::PayMusic));
             EXPECT_FALSE(p.isPlaying(Sound::PayMusic));
             EXPECT_TRUE(says(warnings.str(), file)) << warnings.str();
         }},
        {"a sound on the audio layer", "clip.wav",
         [](const fs::path&, const fs::path& file) { EXPECT_FALSE(display::QtSoundClip(file).loaded()); }},
    };
    // Each case gets a new folder, an empty warning stream and a zeroed clip count, so nothing
    // carries over between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = platform.useNewFolder();
        fs::create_directories(folder / "Resources");
        warnings.str("");
        clipsMade = 0;
        const fs::path file = folder / c.file;
        // Makes the named pipe at the file's path; the case cannot run unless this succeeds.
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        // The read runs inside returnsWithoutWaitingOn, which must report true for the case to
        // pass.
        EXPECT_TRUE(testing_support::returnsWithoutWaitingOn(file, [&] { c.readAndCheck(folder, file); }));
        // No clip may have been made for any kind of file.
        EXPECT_EQ(clipsMade, 0);
    }
}

}  // namespace
