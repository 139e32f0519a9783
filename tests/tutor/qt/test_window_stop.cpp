// The warning dialog inside the draw: its look, and its two answers through
// whole hands.

#include "tutor_qt_fixture.h"

#include "play/settings.h"
#include "play/tutor_modes.h"
#include "tutor/qt/image_canvas.h"
#include "tutor/qt/tutor_pictures.h"
#include "tutor/qt/window_stop.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tutor_qt_test {
namespace {

using tutor::qt::Window_Stop;

// The press goes through sendEvent, so the widget handles it before press returns; no key release
// is sent.
void press(QWidget* widget, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
}

class WindowStopTest : public TutorQtTest {
protected:
    // Both tutor modes are switched on for every test here; with them, drawing on a hold below the
    // best opens the warning dialog, as the first test shows.
    WindowStopTest()
    {
        Module_StatStrategy::modes().F_StopOnMiss = true;
        Module_StatStrategy::modes().F_ShowEV = true;
    }
};

TEST_F(WindowStopTest, EscapeRetriesReturnContinues)
{
    dealHand("Js Jd 4c 7h 9s 2c 3d 5h");
    // Keeping the four alone gives up the pair of jacks, so the hold cannot grade as Best.
    holdPositions({2});  // the four alone
    const std::optional<tutor::Decision> decision = qtTutor.currentDecision();
    ASSERT_TRUE(decision && decision->grade != tutor::DecisionGrade::Best);
    // The grade as an integer picks the plate picture and the N_Error counter checked further
    // down.
    const int grade = static_cast<int>(decision->grade);

    // The dialog as it opens: title, size, text, buttons and the grade's plate.
    bool seen = false;
    onNextModal([&](QWidget* modal) {
        // The dialog is checked to be a Window_Stop before the static_cast that the checks below
        // rely on.
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dynamic_cast<Window_Stop*>(dialog), nullptr);
        auto* stop = static_cast<Window_Stop*>(dialog);
        seen = true;
        EXPECT_EQ(stop->windowTitle(), "Statistical Warning");
        EXPECT_EQ(stop->size(), QSize(220, 180));
        // With no close button, the dialog can only be left through its two buttons or keys.
        EXPECT_FALSE(stop->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(stop->StaticText1->text(),
                  "You selected statistical inferior strategy. Do you want to play this hand anyway?");
        EXPECT_EQ(stop->PushButton1->text(), "Yes, I want to continue.");
        EXPECT_EQ(stop->PushButton2->text(), "No, I don't. I'll retry.");
        EXPECT_EQ(stop->PushButton1->geometry(), QRect(10, 145, 200, 20));
        EXPECT_EQ(stop->PushButton2->geometry(), QRect(10, 110, 200, 20));
        EXPECT_EQ(stop->Canvas1->geometry(), QRect(33, 10, 155, 28));
        // Two pixels, near the top-left and the bottom-right of the 155 by 28 canvas, must match
        // the picture for this grade.
        const QImage& plate = tutor::qt::tutorPictures().picture(grade);
        EXPECT_EQ(stop->Canvas1->image().pixel(3, 3), plate.pixel(3, 3));
        EXPECT_EQ(stop->Canvas1->image().pixel(150, 24), plate.pixel(150, 24));
        // Escape answers like the retry button, which rejects the dialog.
        press(stop, Qt::Key_Escape);
    });
    // The log is cleared so that the sound check sees only this draw.
    log.clear();
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(log.has("sound Bubibubi"));
    // Retried: the hold phase with the same cards and hold, nothing recorded.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    // A retry leaves the dealt cards, the held four and all error counts untouched, and the game
    // is no longer busy.
    EXPECT_EQ(hand(), play_test::fiveCards("Js Jd 4c 7h 9s"));
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[2]);
    EXPECT_EQ(Module_StatSession::tallies().N_Error, (std::array<int, 6>{}));
    EXPECT_FALSE(Module1::table().F_Game_Busy);

    // Drawing again asks again; Return goes on with the draw.
    seen = false;
    onNextModal([&](QWidget* modal) {
        seen = true;
        press(modal, Qt::Key_Return);
    });
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_TRUE(seen);
    // With Return the draw goes ahead: the status leaves Dealt, the held 4c stays, and exactly one
    // error is counted under this grade.
    EXPECT_NE(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(hand(), play_test::fiveCards("2c 3d 4c 5h As"));
    EXPECT_EQ(Module_StatSession::tallies().N_Error[grade], 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WindowStopTest, TheButtonsGiveTheirAnswers)
{
    testing_support::qtApp();
    {
        // The dialog is built without being shown; clicking a button still sets both the retry
        // flag and the dialog result.
        Window_Stop dialog(tutor::DecisionGrade::Minor);
        dialog.PushButton2->click();
        // The retry button sets F_RetryDraw and rejects, while the continue button accepts and
        // leaves the flag false.
        EXPECT_TRUE(dialog.F_RetryDraw());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        Window_Stop dialog(tutor::DecisionGrade::Minor);
        dialog.PushButton1->click();
        EXPECT_FALSE(dialog.F_RetryDraw());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

}  // namespace
}  // namespace tutor_qt_test
