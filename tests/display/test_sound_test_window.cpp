// The Sound Test window: its box shows the sound switch and follows it,
// opening changes nothing, a click turns sound over with the menu's check
// mark, and "Play" sounds the chosen event's player while sound is on.

#include "display/sound_switch.h"
#include "display/sound_test_window.h"
#include "play/settings.h"
#include "support/fake_platform.h"
#include "support/fake_play_ports.h"
#include "support/qt_test_app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using display::openSoundTestWindow;
using display::Window_SoundTest;

class SoundTestWindowTest : public ::testing::Test {
protected:
    // Calls the shared Qt test application helper before any test body creates a window.
    SoundTestWindowTest() { testing_support::qtApp(); }

    testing_support::FakePlatform platform;
    testing_support::FakePlayPorts ports;
    // Refers to the ports' own log, so clearing it here clears the record the ports append to.
    testing_support::PlayLog& log = ports.log;
};

TEST_F(SoundTestWindowTest, OpeningShowsTheSwitchAsItIsInEitherState)
{
    // Both states are tried, because a window that forced one value on opening would pass in only
    // one of them.
    for (bool on : {true, false}) {
        Module1::settings().SoundPlay = on;
        Window_SoundTest window;
        // The menu is moved off index 0 first, so the reset Event_Open makes to index 0 can be
        // seen.
        window.PopupMenu1()->setCurrentIndex(5);
        window.show();
        window.Event_Open();
        EXPECT_EQ(Module1::settings().SoundPlay, on);
        EXPECT_EQ(window.CheckBox1()->isChecked(), on);
        EXPECT_EQ(window.PopupMenu1()->currentIndex(), 0);
        // Opening must leave the menu's check mark alone: no "check Option_sound" line at all.
        EXPECT_EQ(log.countPrefix("check Option_sound"), 0);
    }
}

TEST_F(SoundTestWindowTest, AClickOnTheBoxTurnsSoundOverWithTheMenuMark)
{
    Module1::settings().SoundPlay = true;
    Window_SoundTest window;
    window.show();
    // True goes to false, and the log's last line is the menu mark following the box.
    window.CheckBox1()->click();
    EXPECT_FALSE(Module1::settings().SoundPlay);
    EXPECT_FALSE(window.CheckBox1()->isChecked());
    EXPECT_EQ(log.lines.back(), "check Option_sound off");

    window.CheckBox1()->click();
    EXPECT_TRUE(Module1::settings().SoundPlay);
    EXPECT_TRUE(window.CheckBox1()->isChecked());
    EXPECT_EQ(log.lines.back(), "check Option_sound on");
}

TEST_F(SoundTestWindowTest, TheBoxFollowsTheSwitchWhileTheWindowIsOpen)
{
    Module1::settings().SoundPlay = true;
    Window_SoundTest window;
    window.show();
    // The switch is set from outside the window while it is shown, and the box must follow it.
    display::setSoundOn(false);  // Option > Sound in the main window
    EXPECT_FALSE(window.CheckBox1()->isChecked());

    // A click after that still agrees with the flag it sets.
    window.CheckBox1()->click();
    EXPECT_TRUE(Module1::settings().SoundPlay);
    EXPECT_TRUE(window.CheckBox1()->isChecked());

    // Set past the switch (the resume file): caught up when shown again.
    window.hide();
    // The flag is written directly while the window is hidden, bypassing setSoundOn, so only
    // showing the window again can bring the box back into line.
    Module1::settings().SoundPlay = false;
    window.show();
    EXPECT_FALSE(window.CheckBox1()->isChecked());
}

TEST_F(SoundTestWindowTest, PlaySoundsTheEventsPlayerOnlyWhileSoundIsOn)
{
    Module1::settings().SoundPlay = true;
    Window_SoundTest window;
    // Expected player per menu index; "Puwa" appears at both index 5 and index 14.
    const char* players[] = {"DealACard", "Itemget",  "Attain", "Join",   "Trimph",   "Puwa",
                             "Bubibubi",  "Surprize", "Rescue", "Pipipi", "Syarapon", "Newsintro",
                             "Fanfare",   "Switch",   "Puwa",   "Poi"};
    // Stops the test here if the count differs, before the loop indexes past the 16 names.
    ASSERT_EQ(window.PopupMenu1()->count(), 16);
    for (int i = 0; i < 16; ++i) {
        log.clear();
        window.PopupMenu1()->setCurrentIndex(i);
        window.PushButton1_Action();
        // Each action must log exactly one line, which is why the log is cleared on every pass.
        EXPECT_EQ(log.lines, std::vector<std::string>{std::string("sound ") + players[i]}) << i;
    }
    EXPECT_EQ(window.PopupMenu1()->itemText(14), "Hold a card");

    display::setSoundOn(false);
    log.clear();
    window.PushButton1()->click();
    EXPECT_TRUE(log.lines.empty());
    // An index of -1 plays nothing and reports false.
    EXPECT_FALSE(display::playSoundTestEntry(-1));
}

TEST_F(SoundTestWindowTest, OneWindowThatReopensWithoutFlippingTheSwitch)
{
    Module1::settings().SoundPlay = true;
    Window_SoundTest* first = openSoundTestWindow();
    first->PopupMenu1()->setCurrentIndex(3);
    // A second open returns the same window and keeps its selection at 3.
    EXPECT_EQ(openSoundTestWindow(), first);  // open: only brought to the front
    EXPECT_EQ(first->PopupMenu1()->currentIndex(), 3);
    first->close();
    // Reopening after close gives the same object, reset to index 0, at 220 by 120, with sound
    // still on.
    EXPECT_EQ(openSoundTestWindow(), first);
    EXPECT_TRUE(Module1::settings().SoundPlay);
    EXPECT_TRUE(first->CheckBox1()->isChecked());
    EXPECT_EQ(first->PopupMenu1()->currentIndex(), 0);
    EXPECT_EQ(first->size(), QSize(220, 120));
    first->close();
}

}  // namespace
