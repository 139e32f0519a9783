// The statistics window: its layout, the snapshot it shows, Update, Clear
// Statics, the greyed accuracy figures of a game with two or more wild
// cards, and closing and opening again.

#include "tutor_qt_fixture.h"

#include "play/statistics_reset.h"
#include "tutor/qt/window_freq.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tutor_qt_test {
namespace {

using tutor::qt::Window_Freq;

class WindowFreqTest : public TutorQtTest {
protected:
    ~WindowFreqTest() override
    {
        if (Window_Freq* w = Window_Freq::current())
            delete w;
    }
    // The colour a label's text is drawn in: its darkest pixel on screen.
    static QColor textColour(QLabel* label)
    {
        const QImage drawn = label->grab().toImage();
        QColor darkest = Qt::white;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (QColor(drawn.pixel(x, y)).lightness() < darkest.lightness())
                    darkest = QColor(drawn.pixel(x, y));
        return darkest;
    }
    void playAHand(const char* cards, std::initializer_list<int> held)
    {
        dealHand(cards);
        drawWith(held);
    }
};

TEST_F(WindowFreqTest, OpensWithTheFiguresOfTheSessionAtItsPlaces)
{
    playAHand("Js Jd 4c 7h 9s 2c 3d 5h", {0, 1});  // jacks or better, the best hold
    playAHand("As Ks Qs Js Ts", {1, 2, 3, 4});     // a flush, a serious error
    Window_Freq* w = Window_Freq::open();
    ASSERT_EQ(Window_Freq::current(), w);
    EXPECT_EQ(w->windowTitle(), "Statics");
    EXPECT_EQ(w->size(), QSize(600, 520));
    EXPECT_EQ(w->StaticText1[1]->geometry(), QRect(20, 67, 200, 18));
    EXPECT_EQ(w->StaticText3[17]->geometry(), QRect(220, 65 + 19 * 16, 70, 18));
    EXPECT_EQ(w->StaticText1[18]->geometry(), QRect(20, 391, 200, 18));
    EXPECT_EQ(w->StaticText9[5]->geometry(), QRect(500, 257, 80, 18));
    EXPECT_TRUE(w->StaticText3[1]->alignment() & Qt::AlignRight);

    EXPECT_EQ(w->StaticText1[1]->text().toStdString(), Module1::rules().HS[Module1::rules().RH[1]]);
    EXPECT_EQ(w->StaticText1[11]->text(), "");
    EXPECT_EQ(w->StaticText5[0]->text(), "2");
    EXPECT_EQ(w->StaticText7[1]->text(), "1");
    EXPECT_EQ(w->StaticText9[0]->text(), "1");
    EXPECT_EQ(w->StaticText9[1]->text(), "50%");
    EXPECT_TRUE(w->StaticText9[1]->isEnabled());

    // A game played changes nothing on screen until Update (the default button).
    playAHand("2c 7d 9h Jc Ks", {0, 1, 2, 3, 4});  // keeping nothing but junk: another error
    EXPECT_EQ(w->StaticText5[0]->text(), "2");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &key);
    EXPECT_EQ(w->StaticText5[0]->text(), "3");
    EXPECT_EQ(w->StaticText9[1]->text(), "33.33333%");
}

TEST_F(WindowFreqTest, TheEmptySessionAndClearStatics)
{
    Window_Freq* w = Window_Freq::open();
    EXPECT_EQ(w->StaticText5[0]->text(), "0");
    for (int k : {1, 2, 3})
        EXPECT_EQ(w->StaticText5[k]->text(), "-");
    for (int g = 1; g <= 5; ++g)
        EXPECT_EQ(w->StaticText7[g]->text(), "0");
    EXPECT_EQ(w->StaticText9[0]->text(), "0");
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(w->StaticText9[k]->text(), "-");

    playAHand("As Ks Qs Js Ts", {1, 2, 3, 4});
    w->PushButton1->click();
    EXPECT_EQ(w->StaticText5[0]->text(), "1");
    w->PushButton3->click();  // "Clear Statics": cleared and redrawn at once
    EXPECT_EQ(w->StaticText5[0]->text(), "0");
    EXPECT_EQ(w->StaticText7[1]->text(), "0");
    EXPECT_EQ(Module_StatSession::tallies().N_Error[1], 0);
}

TEST_F(WindowFreqTest, AGameWithTwoWildCardsGreysTheAccuracyFiguresAndUpdateKeepsThem)
{
    playAHand("As Ks Qs Js Ts", {1, 2, 3, 4});
    Module1::table().GameStatus = Module1::game_status::Ready;
    setGame(12);  // Deuces Wild
    Window_Freq* w = Window_Freq::open();
    EXPECT_FALSE(w->StaticText9[1]->isEnabled());
    EXPECT_FALSE(w->StaticText7[1]->isEnabled());
    EXPECT_TRUE(w->StaticText8[1]->isEnabled());  // captions stay
    EXPECT_EQ(w->StaticText7[1]->text(), "1");    // drawn, then greyed

    Module_StatSession::tallies().N_Error[1] = 7;
    w->PushButton1->click();
    EXPECT_EQ(w->StaticText7[1]->text(), "1");  // kept while greyed

    // Greyed as drawn, not only as a state: the kept figures are drawn
    // lighter than their captions, which stay black.
    EXPECT_EQ(textColour(w->StaticText6[1]), QColor(Qt::black));
    for (QLabel* value : {w->StaticText7[1], w->StaticText9[0], w->StaticText9[1]}) {
        SCOPED_TRACE(value->text().toStdString());
        EXPECT_GT(textColour(value).lightness(), 100);
    }

    setGame(1);
    w->PushButton1->click();
    EXPECT_TRUE(w->StaticText9[1]->isEnabled());
    EXPECT_EQ(w->StaticText7[1]->text(), "7");
    EXPECT_EQ(textColour(w->StaticText7[1]), QColor(Qt::black));
    EXPECT_EQ(textColour(w->StaticText9[1]), QColor(Qt::black));
}

TEST_F(WindowFreqTest, ClosingEndsTheWindowAndAClearDoesNotOpenIt)
{
    Window_Freq* w = Window_Freq::open();
    EXPECT_EQ(Window_Freq::open(), w);  // only brought to the front
    w->_File_Close_Action();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window_Freq::current(), nullptr);

    Module1::Clear_Statics();
    EXPECT_EQ(Window_Freq::current(), nullptr);

    playAHand("As Ks Qs Js Ts", {1, 2, 3, 4});
    w = Window_Freq::open();
    EXPECT_EQ(w->StaticText5[0]->text(), "1");  // a fresh window draws afresh
}

}  // namespace
}  // namespace tutor_qt_test
