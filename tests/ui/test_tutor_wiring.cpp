// The tutor in the assembled program: its box on the main window after a
// deal and a draw, drawn with the plates of the picture resources; the
// Tutor menu's "Show Detail..." and the Option menu's "Show Statics"
// opening the tutor's windows on the hand just played; and the ports put
// back when the program goes.

#include "program_fixture.h"

#include "display/resource_layout.h"
#include "platform/qt/canvas_widget.h"
#include "play/commands/mainwindow_state.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"
#include "rules/rules_test_support.h"
#include "support/game_status_print.h"
#include "support/qt_test_app.h"
#include "tutor/qt/window_detail.h"
#include "tutor/qt/window_freq.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using M = play::MenuItem;

using testing_support::onNextModal;

class TutorWiringTest : public ui_test::ProgramFixture {
protected:
    TutorWiringTest()
    {
        startProgram();
        Module1::table().N_Credits = 100;
        choose(M::Game_1);
        Module_StatStrategy::modes() = {};
    }
    ~TutorWiringTest() override
    {
        stopProgram();
        Module_StatStrategy::modes() = {};
    }

    void drawHolding(std::initializer_list<int> held)
    {
        for (int p : held)
            window().Canvas1_MouseDown(p);
        window().PushButton1()->click();
    }

    // The tutor box as the window shows it.
    QImage box() { return window().canvas("Canvas7")->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static int brightPixels(const QImage& image, QRect area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c(image.pixel(x, y));
                n += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        return n;
    }
    QRgb platePixel(int k) { return resources.picture(display::resources::kTutorPlates[k])->image().pixel(40, 14); }
};

const QRect kValueArea(100, 1, 55, 28);
const QPoint kPlateProbe(1 + 40, 31 + 14);

TEST_F(TutorWiringTest, TheBoxOnTheWindowShowsTheReturnsAndTheGradeOfTheDraw)
{
    ASSERT_NE(platePixel(0), platePixel(1));
    deal("As Ks Qs Js Ts");
    QImage shown = box();
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(127, 127, 127));
    EXPECT_GT(brightPixels(shown, QRect(2, 2, 90, 28)), 20);  // the white captions
    EXPECT_EQ(brightPixels(shown, kValueArea), 0);            // no returns before the draw
    EXPECT_EQ(shown.pixel(kPlateProbe), platePixel(0));

    // Breaking up a dealt royal flush: both returns and the plate of a serious error.
    drawHolding({1, 2, 3, 4});
    shown = box();
    EXPECT_GT(brightPixels(shown, QRect(100, 1, 55, 14)), 10);
    EXPECT_GT(brightPixels(shown, QRect(100, 16, 55, 14)), 10);
    EXPECT_EQ(shown.pixel(kPlateProbe), platePixel(1));

    // A repaint of the window shows the same box.
    const QImage before = shown;
    window().repaintTable();
    EXPECT_EQ(box(), before);

    // Deuces Wild is not tutored: grey captions and the values left empty.
    window().PushButton1()->click();
    choose(M::Game_12);
    const QImage switched = box();
    EXPECT_EQ(switched.pixel(kPlateProbe), platePixel(0));
    window().Canvas7_Paint();
    shown = box();
    EXPECT_EQ(brightPixels(shown, QRect(2, 2, 90, 28)), 0);
    EXPECT_EQ(brightPixels(shown, kValueArea), 0);
    // A repaint keeps the idle plate the game switch drew.
    EXPECT_EQ(shown, switched);
}

TEST_F(TutorWiringTest, ShowDetailListsTheHoldsOfTheHandOnTheTable)
{
    menus().EnableMenuItems();
    EXPECT_TRUE(menus().isEnabled(M::Tutor_Detail));
    deal("As Ks Qs Js Ts");
    menus().EnableMenuItems();
    ASSERT_TRUE(menus().isEnabled(M::Tutor_Detail));

    bool seen = false;
    onNextModal([&](QWidget* modal) {
        auto* detail = dynamic_cast<tutor::qt::Window_Detail*>(modal);
        ASSERT_NE(detail, nullptr);
        seen = true;
        EXPECT_EQ(detail->parentWidget(), &window());
        ASSERT_EQ(detail->ListBox1->topLevelItemCount(), 32);
        EXPECT_EQ(detail->ListBox1->topLevelItem(0)->text(0), "AKQJT");
        EXPECT_EQ(detail->ListBox1->topLevelItem(0)->text(1), "800");
        EXPECT_EQ(detail->StaticText1->text(), "AsKsQsJsTs");
        detail->PushButton1->click();
    });
    choose(M::Tutor_Detail);  // returns once the window is closed
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A game the engine does not analyse offers no detail.
    window().PushButton1()->click();
    choose(M::Game_12);
    menus().EnableMenuItems();
    EXPECT_FALSE(menus().isEnabled(M::Tutor_Detail));
}

TEST_F(TutorWiringTest, ShowStaticsOpensTheSessionStatisticsOnce)
{
    choose(M::Option_Clearstatics);
    deal("Js Jd 4c 7h 9s");
    drawHolding({0, 1});
    deal("As Ks Qs Js Ts");
    drawHolding({1, 2, 3, 4});
    menus().EnableMenuItems();
    ASSERT_TRUE(menus().isEnabled(M::Option_showstatics));
    choose(M::Option_showstatics);
    tutor::qt::Window_Freq* statistics = tutor::qt::Window_Freq::current();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->parentWidget(), &window());
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->StaticText5[0]->text(), "2");  // games played
    EXPECT_EQ(statistics->StaticText9[1]->text(), "50%");
    choose(M::Option_showstatics);
    EXPECT_EQ(tutor::qt::Window_Freq::current(), statistics);
}

TEST_F(TutorWiringTest, TheProgramPutsThePreviousTutorBackWhenItGoes)
{
    EXPECT_NE(play::ports::ports().tutor, &ports.tutor);
    program.reset();
    EXPECT_EQ(play::ports::ports().tutor, &ports.tutor);
}

}  // namespace
