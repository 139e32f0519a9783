// The hand detail window: its rows for a hand with known returns, its
// layout when resized, an empty list for a hand not analysed, and the 32
// holds with zero figures before the first deal.

#include "tutor_qt_fixture.h"

#include "rules/count_shared.h"
#include "tutor/decimal_text.h"
#include "tutor/qt/window_detail.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tutor_qt_test {
namespace {

using tutor::qt::Window_Detail;

// Adds nothing to TutorQtTest, so each test runs with the offscreen application and with the real
// tutor windows installed as the controller's tutor port.
class WindowDetailTest : public TutorQtTest {};

TEST_F(WindowDetailTest, TheHoldsOfARoyalFlushInOrder)
{
    dealHand("As Ks Qs Js Ts");
    Window_Detail window;
    // The window is built empty and filled only by this call, so every check on the list below
    // depends on the detail of the hand just dealt.
    window.Draw_EVDetail(tutor::currentHandDetail());
    EXPECT_EQ(window.windowTitle(), "Hand Detail");
    EXPECT_EQ(window.size(), QSize(320, 320));
    QTreeWidget* list = window.ListBox1;
    EXPECT_EQ(list->headerItem()->text(0), "Hold");
    EXPECT_EQ(list->headerItem()->text(1), "Expected");
    EXPECT_EQ(list->headerItem()->text(2), "Hit");
    EXPECT_FALSE(list->isSortingEnabled());
    // One row per hold: each of the five cards is either kept or not, giving 2^5 = 32 rows.
    ASSERT_EQ(list->topLevelItemCount(), 32);

    struct Row {
        const char* hold;
        double expected, hit;
    };
    // The first rows come in order of expected return, with exact fractions over the 47 cards left
    // after the deal. Each cell is compared with decimalText of the fraction, so the window must
    // print through the same formatter; for example 125/47 shows as 2.659574.
    const std::vector<Row> top = {{"AKQJT", 800.0, 1.0},
                                  {"-KQJT", 125.0 / 47.0, 23.0 / 47.0},
                                  {"AKQJ-", 72.0 / 47.0, 23.0 / 47.0},
                                  {"A-QJT", 69.0 / 47.0, 20.0 / 47.0},
                                  {"AK-JT", 69.0 / 47.0, 20.0 / 47.0},
                                  {"AKQ-T", 69.0 / 47.0, 20.0 / 47.0}};
    for (int r = 0; r < static_cast<int>(top.size()); ++r) {
        const QTreeWidgetItem* item = list->topLevelItem(r);
        EXPECT_EQ(item->text(0).toStdString(), top[r].hold) << r;
        EXPECT_EQ(item->text(1).toStdString(), tutor::decimalText(top[r].expected)) << r;
        EXPECT_EQ(item->text(2).toStdString(), tutor::decimalText(top[r].hit)) << r;
        // The alignment is tested bitwise because the right flag can be combined with a vertical
        // one.
        EXPECT_TRUE(item->textAlignment(1) & Qt::AlignRight);
        EXPECT_TRUE(item->textAlignment(2) & Qt::AlignRight);
    }
    // Besides matching decimalText, the whole-number return is pinned literally, with no decimal
    // point or trailing zeros.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "800");
    // The footer label shows the dealt cards as rank-suit pairs with no spaces between them.
    EXPECT_EQ(window.StaticText1->text(), "AsKsQsJsTs");
}

TEST_F(WindowDetailTest, ResizingLengthensTheListAndKeepsTheFooterAtTheBottom)
{
    Window_Detail window;
    window.show();
    // The width is fixed at 320 while the height may range from 200 to 800.
    EXPECT_EQ(window.minimumSize(), QSize(320, 200));
    EXPECT_EQ(window.maximumSize(), QSize(320, 800));
    // The layout is tied to the window height h: the list is h - 60 tall and the footer row starts
    // at h - 38. At h = 320 that gives 260 and 282, and after the resize to 500 it gives 440 and
    // 462.
    EXPECT_EQ(window.ListBox1->geometry(), QRect(0, 0, 320, 260));
    EXPECT_EQ(window.PushButton1->geometry(), QRect(220, 282, 80, 20));
    EXPECT_EQ(window.StaticText1->geometry(), QRect(20, 282, 180, 20));
    window.resize(320, 500);
    EXPECT_EQ(window.ListBox1->geometry(), QRect(0, 0, 320, 440));
    EXPECT_EQ(window.PushButton1->geometry(), QRect(220, 462, 80, 20));
    EXPECT_EQ(window.StaticText1->geometry(), QRect(20, 462, 180, 20));
}

TEST_F(WindowDetailTest, AHandNotAnalysedListsNothing)
{
    dealHand("As Ks Qs Js Ts");
    // The table is put back to Ready so that, after the game change, a new hand can be dealt.
    Module1::table().GameStatus = Module1::game_status::Ready;
    setGame(12);  // Deuces Wild, not analysed
    dealHand("4s 5d 9c Kh 3c");
    Window_Detail window;
    window.Draw_EVDetail(tutor::currentHandDetail());
    // A game without an analysis gives an empty list, yet the footer still names the cards.
    EXPECT_EQ(window.ListBox1->topLevelItemCount(), 0);
    EXPECT_EQ(window.StaticText1->text(), "4s5d9cKh3c");
}

TEST_F(WindowDetailTest, BeforeTheFirstDealThe32HoldsShowEmptyPicturesAndZeros)
{
    Module_Count::shared().D_Cards = {};  // the table as the program starts: no cards dealt
    Window_Detail window;
    window.Draw_EVDetail(tutor::currentHandDetail());
    window.show();
    QTreeWidget* list = window.ListBox1;
    // Even with no cards on the table the list keeps all 32 rows, each with a blank hold and
    // figures of "0".
    ASSERT_EQ(list->topLevelItemCount(), 32);
    for (int r = 0; r < 32; ++r) {
        const QTreeWidgetItem* item = list->topLevelItem(r);
        EXPECT_EQ(item->text(0), "") << r;
        EXPECT_EQ(item->text(1), "0") << r;
        EXPECT_EQ(item->text(2), "0") << r;
    }
    EXPECT_EQ(window.StaticText1->text(), "");

    // As drawn: a row's hold cell is blank, its two figures are written in
    // dark ink (the second row, clear of any mark of the current row).
    const QImage shown = list->viewport()->grab().toImage();
    // inkIn counts dark pixels inside one cell. The cell's x range comes from the header section
    // of the column, and its y range from the row's rectangle.
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    auto inkIn = [&](int column) {
        const QRect cell(list->header()->sectionViewportPosition(column), row.top(),
                         list->header()->sectionSize(column), row.height());
        int ink = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                ink += qGray(shown.pixel(x, y)) < 100;
        return ink;
    };
    // A blank hold cell has no dark pixel at all, while each "0" figure leaves some.
    EXPECT_EQ(inkIn(0), 0);
    EXPECT_GT(inkIn(1), 0);
    EXPECT_GT(inkIn(2), 0);
}

TEST_F(WindowDetailTest, OpensModallyAndReturnCloses)
{
    dealHand("As Ks Qs Js Ts");
    bool seen = false;
    // The callback runs once the window is open modally; the Return it sends closes the window,
    // which lets showModal come back.
    onNextModal([&](QWidget* modal) {
        auto* window = dynamic_cast<Window_Detail*>(modal);
        ASSERT_NE(window, nullptr);
        seen = true;
        EXPECT_EQ(window->ListBox1->topLevelItemCount(), 32);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(window, &key);
    });
    Window_Detail::showModal();
    EXPECT_TRUE(seen);
    // Once the window has closed, no modal widget is left active.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tutor_qt_test
