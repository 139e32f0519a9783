/*
 * Drives the background dialog through its colour picker, picture chooser, Done, Apply and
 * factory-setting buttons. The picker and the file chooser are replaced by lambdas that return
 * what each test queued. The tests check where each choice lands: the settings, the host's
 * picture, backdrop and colour, and the files Pref1 and CurrentBack. Further tests call
 * writeCurrentBack directly to show that an unreadable old file is kept aside, that a failed save
 * puts it back, and that a killed writer leaves the picture whole.
 */
#include "storage_qt_fixture.h"

#include "play/settings.h"
#include "storage/qt/background_picture.h"
#include "storage/qt/dialog_select_back.h"
#include "support/named_pipe.h"

#include <QCheckBox>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_qt_test {
namespace {

using storage::qt::Dialog_SelectBack;

// A one-colour picture, so any preview pixel can be checked against that colour.
QImage solid(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Renders the widget offscreen and reads one pixel, which is how the tests see what a canvas
// actually paints.
QColor pixelOf(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

// The head of a PPM file that claims a picture of width x height pixels
// and holds a few bytes of it.
std::string ppmHead(int width, int height)
{
    // For example, ppmHead(9000, 2) gives the header for 9000 by 2 followed by 30 bytes. That is
    // enough for the size to be read but far fewer bytes than the claimed pixels.
    return "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n" + std::string(30, '\x40');
}

class BackgroundDialogTest : public DialogTest {
protected:
    Dialog_SelectBack* openDialog()
    {
        Dialog_SelectBack* dialog = Dialog_SelectBack::open(files, host);
        // Records the colour the dialog started the picker from and returns nextColour. An empty
        // optional acts as a cancelled picker.
        dialog->chooseColour = [this](const QColor& start) -> std::optional<QColor> {
            pickerStartedFrom = start;
            return nextColour;
        };
        // An empty nextFile acts as a cancelled file chooser.
        dialog->choosePictureFile = [this] { return nextFile; };
        return dialog;
    }
    void savePicture(const std::string& name, const QImage& picture)
    {
        ASSERT_TRUE(picture.save(QString::fromStdString(file(name).string()), "PNG"));
    }
    // CheckBox1 is the use-picture flag.
    QCheckBox* usePicture(QWidget* dialog) { return control<QCheckBox>(dialog, "CheckBox1"); }

    std::optional<QColor> nextColour;
    QColor pickerStartedFrom;
    QString nextFile;
};

TEST_F(BackgroundDialogTest, OpensWithThePictureFlagAndThePictureInMemory)
{
    Module1::settings().F_Use_BackPicture = true;
    host.backPicture() = solid(40, 30, Qt::red);
    Dialog_SelectBack* dialog = openDialog();
    EXPECT_EQ(dialog->size(), QSize(390, 240));
    EXPECT_TRUE(usePicture(dialog)->isChecked());
    // The preview is 160 by 120, and a 40 by 30 picture is expected to fill it right to the far
    // corner pixel.
    EXPECT_EQ(control<QWidget>(dialog, "Canvas2")->geometry(), QRect(215, 40, 160, 120));
    // Any picture fills the whole preview.
    EXPECT_EQ(pixelOf(control<QWidget>(dialog, "Canvas2"), 0, 0), QColor(Qt::red));
    EXPECT_EQ(pixelOf(control<QWidget>(dialog, "Canvas2"), 159, 119), QColor(Qt::red));
    // Canvas1 paints the current colour, which is 0x333333 in these tests unless one sets another.
    EXPECT_EQ(pixelOf(control<QWidget>(dialog, "Canvas1"), 30, 10), QColor(0x33, 0x33, 0x33));
}

TEST_F(BackgroundDialogTest, APickedColourShowsOnTheTableOnlyAfterApply)
{
    Dialog_SelectBack* dialog = openDialog();
    nextColour = QColor(10, 200, 30);
    // Calling the mouse-down slot directly opens the replaced picker.
    dialog->Canvas1_MouseDown();
    EXPECT_EQ(pickerStartedFrom, QColor(0x33, 0x33, 0x33));
    // The pick goes straight into the settings and the swatch, while the host's table colour stays
    // as it was.
    EXPECT_EQ(Module1::settings().back_color, (rules::Rgb{10, 200, 30}));
    EXPECT_EQ(pixelOf(control<QWidget>(dialog, "Canvas1"), 30, 10), QColor(10, 200, 30));
    EXPECT_EQ(host.backColor(), QColor(0x33, 0x33, 0x33));

    // A cancelled picker changes nothing; the next one starts from the pick.
    nextColour.reset();
    dialog->Canvas1_MouseDown();
    EXPECT_EQ(pickerStartedFrom, QColor(10, 200, 30));
    EXPECT_EQ(Module1::settings().back_color, (rules::Rgb{10, 200, 30}));

    // PushButton4 is Apply, which passes the colour on to the host.
    click(dialog, "PushButton4");
    EXPECT_EQ(host.backColor(), QColor(10, 200, 30));
    EXPECT_FALSE(exists("Pref1"));  // Apply writes no settings
}

TEST_F(BackgroundDialogTest, DoneStoresTheColourWithoutShowingIt)
{
    Dialog_SelectBack* dialog = openDialog();
    nextColour = QColor(255, 128, 0);
    dialog->Canvas1_MouseDown();
    // PushButton1 is Done. It closes the dialog and writes Pref1, but the host keeps its old
    // colour.
    click(dialog, "PushButton1");
    EXPECT_EQ(Dialog_SelectBack::instance(), nullptr);
    EXPECT_EQ(host.backColor(), QColor(0x33, 0x33, 0x33));
    const std::string pref = readFile("Pref1");
    // The pick 255,128,0 must appear as the hex line &hFF8000, directly after a line holding 0.
    EXPECT_NE(pref.find("\n0\n&hFF8000\n"), std::string::npos) << pref;
}

TEST_F(BackgroundDialogTest, ASelectedPictureIsShownByDoneButSavedOnlyByApply)
{
    savePicture("CurrentBack", solid(8, 8, Qt::blue));
    savePicture("chosen.png", solid(300, 100, Qt::green));
    Dialog_SelectBack* dialog = openDialog();
    nextFile = QString::fromStdString(file("chosen.png").string());
    // PushButton3 chooses a picture file. The picture goes into the host's picture and the preview
    // at once, but not onto the backdrop.
    click(dialog, "PushButton3");
    EXPECT_EQ(host.backPicture().size(), QSize(300, 100));
    EXPECT_EQ(pixelOf(control<QWidget>(dialog, "Canvas2"), 80, 60), QColor(Qt::green));
    EXPECT_FALSE(usePicture(dialog)->isChecked());
    EXPECT_TRUE(host.backdrop().isNull());

    usePicture(dialog)->setChecked(true);
    // Done with the box checked shows the picture as the backdrop and sets the flag, yet
    // CurrentBack still holds the 8 by 8 blue picture saved earlier.
    click(dialog, "PushButton1");
    EXPECT_EQ(host.backdrop().size(), QSize(300, 100));
    EXPECT_TRUE(Module1::settings().F_Use_BackPicture);
    EXPECT_EQ(storage::qt::readPicture(file("CurrentBack")).picture.size(), QSize(8, 8));
}

TEST_F(BackgroundDialogTest, ApplyWithThePictureSavesIt)
{
    savePicture("chosen.png", solid(64, 48, Qt::yellow));
    Dialog_SelectBack* dialog = openDialog();
    nextFile = QString::fromStdString(file("chosen.png").string());
    click(dialog, "PushButton3");
    usePicture(dialog)->setChecked(true);
    // Apply with the box checked both shows the picture and saves it as CurrentBack.
    click(dialog, "PushButton4");
    EXPECT_TRUE(Module1::settings().F_Use_BackPicture);
    EXPECT_EQ(host.backdrop().size(), QSize(64, 48));
    const storage::qt::PictureRead saved = storage::qt::readPicture(file("CurrentBack"));
    EXPECT_EQ(saved.picture.size(), QSize(64, 48));
    EXPECT_EQ(saved.picture.pixelColor(3, 3), QColor(Qt::yellow));

    // Unchecked, Apply takes the backdrop away and keeps the saved picture.
    usePicture(dialog)->setChecked(false);
    click(dialog, "PushButton4");
    EXPECT_FALSE(Module1::settings().F_Use_BackPicture);
    EXPECT_TRUE(host.backdrop().isNull());
    EXPECT_TRUE(exists("CurrentBack"));
}

TEST_F(BackgroundDialogTest, ApplyWithoutAPictureRemovesTheBackdropAndKeepsTheSavedOne)
{
    savePicture("CurrentBack", solid(8, 8, Qt::blue));
    host.setBackdrop(solid(8, 8, Qt::blue));
    Dialog_SelectBack* dialog = openDialog();
    // The host holds no picture, so Apply clears the backdrop even with the box checked, and the
    // saved file stays as it was.
    usePicture(dialog)->setChecked(true);
    click(dialog, "PushButton4");
    EXPECT_TRUE(host.backdrop().isNull());
    EXPECT_EQ(storage::qt::readPicture(file("CurrentBack")).picture.size(), QSize(8, 8));
}

TEST_F(BackgroundDialogTest, PicturesThatCannotBeUsedChangeNothing)
{
    host.backPicture() = solid(10, 10, Qt::red);
    std::ofstream(file("garbage.jpg"), std::ios::binary) << storage_test::kBinaryGarbage;
    std::ofstream(file("huge.ppm"), std::ios::binary) << ppmHead(20000, 20000);
    std::ofstream(file("long.ppm"), std::ios::binary) << ppmHead(9000, 2);
    std::ofstream(file("empty.png"), std::ios::binary);
    std::filesystem::create_directories(file("folder.png"));
    struct Case {
        const char* name;
        std::string message;
    };
    // Each unusable file must give exactly one message and keep the 10 by 10 picture. The limit is
    // 8192 per side, so 9000 by 2 is refused even though its pixel count is small.
    const Case cases[] = {
        {"garbage.jpg", "Cannot read \"garbage.jpg\" as a picture."},
        {"huge.ppm",
         "The picture is too large (20000 x 20000 pixels). Pictures up to 8192 pixels a side are accepted."},
        {"long.ppm", "The picture is too large (9000 x 2 pixels). Pictures up to 8192 pixels a side are accepted."},
        {"empty.png", "Cannot read \"empty.png\" as a picture."},
        {"folder.png", "\"folder.png\" is not a file but a folder, so it was not read."},
        {"missing.png", "Cannot read this file as a picture."},
    };
    Dialog_SelectBack* dialog = openDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so each case expects only its own message.
        platform.messages.messages.clear();
        nextFile = QString::fromStdString(file(c.name).string());
        click(dialog, "PushButton3");
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(host.backPicture().size(), QSize(10, 10));
    }
    // Cancelling the file chooser changes nothing either.
    nextFile.clear();
    click(dialog, "PushButton3");
    EXPECT_EQ(host.backPicture().size(), QSize(10, 10));
}

// A named pipe in place of a picture is never waited on. The factory
// setting finds no "DefaultBack" then, as when it is missing; a pipe chosen
// as the picture gets the program files' message and changes nothing.
TEST_F(BackgroundDialogTest, ANamedPipeInPlaceOfAPictureIsNotWaitedOn)
{
    struct Case {
        const char* name;
        const char* button;
        std::vector<std::string> messages;
        bool pictureStays;
    };
    const Case cases[] = {
        {"DefaultBack", "PushButton5", {}, false},
        {"chosen.png", "PushButton3", {"\"chosen.png\" is not a file but a named pipe, so it was not read."}, true},
    };
    Dialog_SelectBack* dialog = openDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.backPicture() = solid(10, 10, Qt::red);
        platform.messages.messages.clear();
        // Opening a named pipe for reading without O_NONBLOCK blocks until a writer appears. The
        // helper checks that the click returns without that happening.
        ASSERT_EQ(::mkfifo(file(c.name).c_str(), 0600), 0);
        nextFile = QString::fromStdString(file(c.name).string());
        EXPECT_TRUE(testing_support::returnsWithoutWaitingOn(file(c.name), [&] { click(dialog, c.button); }));
        EXPECT_EQ(messages(), c.messages);
        // With a pipe as DefaultBack, the factory setting empties the host picture to 0 by 0
        // silently. A pipe chosen as the picture gets its message and keeps the 10 by 10 picture.
        EXPECT_EQ(host.backPicture().size(), c.pictureStays ? QSize(10, 10) : QSize(0, 0));
    }
}

TEST_F(BackgroundDialogTest, FactorySettingThenApply)
{
    savePicture("DefaultBack", solid(20, 10, Qt::magenta));
    Module1::settings().back_color = {1, 2, 3};
    Dialog_SelectBack* dialog = openDialog();
    // PushButton5 is the factory setting. It resets the colour to 0x333333 and loads DefaultBack
    // into the host picture, while the backdrop waits for Apply.
    click(dialog, "PushButton5");
    EXPECT_EQ(Module1::settings().back_color, (rules::Rgb{0x33, 0x33, 0x33}));
    EXPECT_EQ(host.backPicture().size(), QSize(20, 10));
    EXPECT_TRUE(host.backdrop().isNull());  // not shown before Apply

    usePicture(dialog)->setChecked(true);
    click(dialog, "PushButton4");
    EXPECT_EQ(host.backdrop().size(), QSize(20, 10));
    EXPECT_EQ(host.backColor(), QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(storage::qt::readPicture(file("CurrentBack")).picture.size(), QSize(20, 10));
}

TEST_F(BackgroundDialogTest, FactorySettingWithoutItsPictureStillResetsTheColour)
{
    host.backPicture() = solid(10, 10, Qt::red);
    Module1::settings().back_color = {1, 2, 3};
    Dialog_SelectBack* dialog = openDialog();
    // Without a DefaultBack, the factory setting still resets the colour, clears the host picture
    // and reports nothing.
    click(dialog, "PushButton5");
    EXPECT_EQ(Module1::settings().back_color, (rules::Rgb{0x33, 0x33, 0x33}));
    EXPECT_TRUE(host.backPicture().isNull());
    EXPECT_TRUE(messages().empty());
}

TEST_F(BackgroundDialogTest, TheCloseBoxStoresNothingButTheChoiceStays)
{
    Dialog_SelectBack* dialog = openDialog();
    nextColour = QColor(90, 80, 70);
    dialog->Canvas1_MouseDown();
    // The close box stores nothing in Pref1, but the picked colour stays in the settings. The next
    // dialog's Apply therefore shows it.
    dialog->close();
    settle();
    EXPECT_EQ(Dialog_SelectBack::instance(), nullptr);
    EXPECT_FALSE(exists("Pref1"));
    EXPECT_EQ(host.backColor(), QColor(0x33, 0x33, 0x33));

    dialog = openDialog();
    click(dialog, "PushButton4");
    EXPECT_EQ(host.backColor(), QColor(90, 80, 70));
}

TEST_F(BackgroundDialogTest, ACurrentBackThatIsNoPictureIsKeptBeforeItIsReplaced)
{
    writeFile("CurrentBack", "not a picture");
    // An existing CurrentBack that is not a picture must survive as CurrentBack.bak once the new
    // picture is written.
    ASSERT_TRUE(storage::qt::writeCurrentBack(solid(4, 4, Qt::red), file("CurrentBack")));
    EXPECT_EQ(readFile("CurrentBack.bak"), "not a picture");
    EXPECT_EQ(storage::qt::readPicture(file("CurrentBack")).picture.size(), QSize(4, 4));
}

// A file the program may neither link nor read is moved aside whole before
// the save; when the disk is then full, it is put back in its place.
TEST_F(BackgroundDialogTest, AFailedSaveLeavesTheFileItMovedAsideInPlace)
{
    writeFile("CurrentBack", "not a picture");
    const std::string target = file("CurrentBack").string();
    storage::SystemCalls calls;
    // Linking fails with EPERM and the old file cannot be opened (EACCES), so it can only be moved
    // aside whole. Other paths open normally.
    calls.link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };
    calls.open = [target](const char* path, int flags) {
        if (target == path) {
            errno = EACCES;
            return -1;
        }
        return ::open(path, flags);
    };
    // Every write fails with ENOSPC, so the save itself fails.
    calls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    // A false return, the old content back under its name and no .bak left together show that the
    // moved file was put back.
    EXPECT_FALSE(storage::qt::writeCurrentBack(solid(4, 4, Qt::red), file("CurrentBack"), calls));
    EXPECT_EQ(readFile("CurrentBack"), "not a picture");
    EXPECT_FALSE(exists("CurrentBack.bak"));
}

TEST_F(BackgroundDialogTest, AFailedSaveOfThePictureIsReported)
{
    // A folder in place of CurrentBack makes the save fail. The program's record-file message is
    // shown for it.
    std::filesystem::create_directories(file("CurrentBack"));
    savePicture("chosen.png", solid(4, 4, Qt::red));
    Dialog_SelectBack* dialog = openDialog();
    nextFile = QString::fromStdString(file("chosen.png").string());
    click(dialog, "PushButton3");
    usePicture(dialog)->setChecked(true);
    click(dialog, "PushButton4");
    EXPECT_EQ(messages(), std::vector<std::string>{"Don't write Record File."});
    EXPECT_EQ(host.backdrop().size(), QSize(4, 4));  // shown all the same
    EXPECT_TRUE(std::filesystem::is_directory(file("CurrentBack")));
}

TEST_F(BackgroundDialogTest, ANamedPipeInPlaceOfThePictureIsReplacedWithoutACopy)
{
    ::mkfifo(file("CurrentBack").c_str(), 0600);
    ASSERT_TRUE(storage::qt::writeCurrentBack(solid(4, 4, Qt::red), file("CurrentBack")));
    EXPECT_EQ(storage::qt::readPicture(file("CurrentBack")).picture.size(), QSize(4, 4));
    EXPECT_FALSE(exists("CurrentBack.bak"));
}

// The picture saved by a process killed at a random moment is always
// whole, the old picture or the new one, and the next start clears away
// the temporary the killed writer left.
TEST_F(BackgroundDialogTest, AWriterKilledAtAnyMomentLeavesThePictureWhole)
{
    // Two pictures of different shapes, each saved once so that its exact bytes are known.
    const QImage pictures[2] = {solid(300, 200, Qt::red), solid(200, 300, Qt::blue)};
    std::string version[2];
    for (int v : {0, 1}) {
        ASSERT_TRUE(storage::qt::writeCurrentBack(pictures[v], file("CurrentBack")));
        version[v] = readFile("CurrentBack");
    }
    // Counts temporaries left in the test folder by the .CurrentBack.tmp- name prefix.
    const auto temporaries = [this] {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(platform.dir.path()))
            n += entry.path().filename().string().rfind(".CurrentBack.tmp-", 0) == 0;
        return n;
    };

    // A fixed seed makes the kill moments repeat from run to run. Each of the 25 rounds kills the
    // child after a random wait of under 20 ms.
    std::mt19937 random(20240308);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves the two pictures in turn without end and only stops when it is
            // killed.
            for (int i = 0;; ++i)
                storage::qt::writeCurrentBack(pictures[i % 2], file("CurrentBack"));
        }
        ::usleep(static_cast<useconds_t>(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child must have died by the signal and not have exited on its own.
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string now = readFile("CurrentBack");
        EXPECT_TRUE(now == version[0] || now == version[1]) << "round " << round << ": " << now.size() << " bytes";
        // Beginning a session must remove any temporary the killed writer left.
        storage::ProgramFileStore().beginSession();
        EXPECT_EQ(temporaries(), 0) << "round " << round;
    }
    // CurrentBack always held a picture, so no copy was ever kept aside.
    EXPECT_FALSE(exists("CurrentBack.bak"));
}

}  // namespace
}  // namespace storage_qt_test
