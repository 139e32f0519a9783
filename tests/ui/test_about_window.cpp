// The About window: the short view without Shift, the tall view with the
// three feature switches with Shift, the switches written back on closing,
// the version line, and the title picture at its place.

#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "rules/rules_test_support.h"
#include "support/fake_platform.h"
#include "support/qt_test_app.h"
#include "ui/about_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using ui::aboutVersionLine;
using ui::openAboutWindow;
using ui::window_About;

class AboutWindowTest : public ::testing::Test {
protected:
    AboutWindowTest()
    {
        testing_support::qtApp();
        setGame(1);
    }
    // The game set here would be the next test's at its start.
    ~AboutWindowTest() override { rules_test::clearRuleState(); }

    void setGame(int kind)
    {
        Module1::rules().gamekind = kind;
        Module1::Set_Games();
    }

    testing_support::FakePlatform platform;
};

TEST_F(AboutWindowTest, WithoutShiftTheShortViewLeavesTheFeaturesAlone)
{
    setGame(32);
    window_About about;
    about.Event_Open();
    about.show();
    EXPECT_EQ(about.size(), QSize(320, 200));
    EXPECT_EQ(about.PushButton1()->geometry(), QRect(231, 167, 80, 20));
    EXPECT_FALSE(about.CheckBox1()->isEnabled());
    EXPECT_TRUE(about.CheckBox1()->isChecked());
    EXPECT_EQ(about.StaticText3()->text(), aboutVersionLine());
    EXPECT_TRUE(aboutVersionLine().startsWith("version "));
    EXPECT_TRUE(aboutVersionLine().endsWith(" for Linux"));

    // The rules restored meanwhile (a collect): closing writes nothing back.
    Module1::rules().F_BonusDraw = false;
    about.PushButton1()->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(Module1::rules().F_BonusDraw);
}

TEST_F(AboutWindowTest, WithShiftTheSwitchesSetTheGamesFeaturesOnClosing)
{
    platform.keys.shiftHeld = true;
    setGame(32);
    window_About about;
    about.Event_Open();
    about.show();
    EXPECT_EQ(about.size(), QSize(320, 300));
    EXPECT_EQ(about.PushButton1()->geometry(), QRect(231, 267, 80, 20));
    EXPECT_TRUE(about.CheckBox1()->isEnabled());
    EXPECT_TRUE(about.CheckBox1()->isChecked());
    EXPECT_FALSE(about.CheckBox2()->isChecked());
    EXPECT_FALSE(about.CheckBox3()->isChecked());

    platform.keys.shiftHeld = false;  // later changes of Shift do not matter
    about.CheckBox1()->click();
    about.CheckBox3()->click();
    about.reject();  // Escape
    EXPECT_FALSE(Module1::rules().F_BonusDraw);
    EXPECT_FALSE(Module1::rules().F_KickerBonusDraw);
    EXPECT_TRUE(Module1::rules().F_JokerMultiTimes);
    Module1::Resume_Rules();
    EXPECT_TRUE(Module1::rules().F_BonusDraw);
    EXPECT_FALSE(Module1::rules().F_JokerMultiTimes);
}

TEST_F(AboutWindowTest, SwitchesTickedForOneGameAreNotGivenToAnother)
{
    platform.keys.shiftHeld = true;
    window_About about;
    about.Event_Open();
    about.show();
    about.CheckBox1()->click();
    setGame(2);
    about.accept();
    EXPECT_FALSE(Module1::rules().F_BonusDraw);
}

TEST_F(AboutWindowTest, TheTitlePictureIsDrawnWholeAtItsPlace)
{
    window_About about;
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    about.setTitlePicture(red);
    about.Event_Open();
    const QImage shot = about.grab().toImage();
    // Canvas1 is at 1, 20; the picture at 2, 0 inside it.
    EXPECT_EQ(shot.pixelColor(3, 20), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(22, 29), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(2, 20), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(23, 29), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(100, 150), QColor(Qt::white));

    // Without a resources folder a stand-in of the canvas's height is shown.
    window_About plain;
    EXPECT_EQ(plain.titlePicture().height(), 100);
}

TEST_F(AboutWindowTest, OneWindowThatOpensAgainAfterClosing)
{
    window_About* about = openAboutWindow();
    EXPECT_EQ(openAboutWindow(), about);
    about->accept();
    platform.keys.shiftHeld = true;
    EXPECT_EQ(openAboutWindow(), about);
    EXPECT_TRUE(about->tallView());
    about->accept();
}

}  // namespace
