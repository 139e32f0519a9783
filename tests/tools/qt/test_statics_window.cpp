/*
 * Tests of the Statics window, driven through its own widgets and action methods, that check what
 * its fields and labels show and what reaches the shared rules, table and statics state. Each test
 * starts from the fixture's fresh Jacks or Better game and gets the window through open(). The pay
 * buttons, popups and Done/close box are invoked directly, and any refusal or warning is read from
 * the fake platform's recorded messages. The popups set the bet size, the play mode and the
 * measure shown, and every view is recomputed from the current counts.
 */
#include "tool_window_fixture.h"

#include "display/fitting_text.h"
#include "engine/engine_state.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "support/menu_item_output.h"
#include "tools/module_statics.h"
#include "tools/number_text.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_statics.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

using M = play::MenuItem;

using namespace tools_qt_test;

class StaticsWindow : public ToolWindowTest {
protected:
    // Opens the window, then fetches it, so a hidden window comes back as the same object with its
    // state kept.
    tools::qt::Window_Statics* open()
    {
        tools::qt::openStaticsWindow();
        return tools::qt::staticsWindow();
    }
};

TEST_F(StaticsWindow, OpensWithThePaysInForceAndTheFrequencies)
{
    tools::qt::Window_Statics* w = open();
    EXPECT_EQ(w->windowTitle().toStdString(), "Statics");
    EXPECT_EQ(w->size(), QSize(320, 480));
    // Opening sets the statics module's own show flag and leaves the table's flag alone.
    EXPECT_TRUE(Module_Statics::statics().F_ShowStatics);
    EXPECT_FALSE(Module1::table().F_ShowStatics);  // the play statistics' own flag
    EXPECT_EQ(Module_Statics::statics().betsize, 1);
    // Jacks or Better is in force: its pays fill the odds fields.
    for (int r = 1; r <= 11; ++r)
        EXPECT_EQ(text(w->EditField1(r)), tools::numberText(Module1::rules().RHO[r])) << r;
    EXPECT_EQ(text(w->EditField1(1)), "800");
    // StaticText5 holds the final-hand frequencies, with row 1 at 64.34575 deals.
    EXPECT_EQ(text(w->StaticText5(1)), "64.34575");
    EXPECT_EQ(text(w->StaticText5(6)), "29184.56225");
    // Row 12 shows the total of the ten frequencies, which is every deal of 52 cards.
    EXPECT_EQ(text(w->StaticText5(12)), "2598960");
    EXPECT_EQ(text(w->StaticText6(1)), "0");
    EXPECT_EQ(text(w->StaticText6(12)), "0");
    // The main return as a percent, 0.8180545987 x 100.
    EXPECT_EQ(text(w->StaticText9()), "81.8055");  // 81.80545987206365, to fit its label
    EXPECT_EQ(text(w->StaticText10()), "0");       // first filled by a refresh
    EXPECT_EQ(text(w->StaticText8(6)), "0");
}

// At a bet of 5, Apply turns each typed pay into a pay per credit.
TEST_F(StaticsWindow, ApplyDividesTheOddsByTheBetSize)
{
    tools::qt::Window_Statics* w = open();
    w->PopupMenu1()->setCurrentIndex(1);  // "5 Bet": the texts stay
    EXPECT_EQ(text(w->EditField1(1)), "800");
    // Changing the bet size sets betsize but does not rescale the texts already shown.
    EXPECT_EQ(Module_Statics::statics().betsize, 5);
    w->EditField1(1)->setText("500");
    w->EditField2(1)->setText("100");
    w->PushButton1_Action();
    EXPECT_EQ(Module1::rules().RHO[1], 100.0);
    EXPECT_EQ(Module1::rules().RHO[2], 10.0);  // 50 shown, divided by 5
    // The second column's fields are taken as typed: 100 stays 100, with no division by the bet
    // size.
    EXPECT_EQ(Module1::rules().RHO[12], 100.0);
    EXPECT_EQ(Module_Count::shared().C_RHO[1], 100.0);  // the engine prices the table that pays
    EXPECT_EQ(text(w->EditField1(1)), "500");           // the fields keep what was typed
    EXPECT_EQ(text(w->StaticText10()), "-");            // nothing played yet
    EXPECT_TRUE(platform.messages.messages.empty());
}

// Apply is all or nothing: one bad field leaves every pay as it was, even the valid 1000 in row 1.
TEST_F(StaticsWindow, ApplyRefusesAFieldThatIsNoPayAndChangesNothing)
{
    tools::qt::Window_Statics* w = open();
    const auto before = Module1::rules().RHO;
    w->EditField1(1)->setText("1000");
    w->EditField1(4)->setText("lots");
    w->PushButton1_Action();
    // The message names the refused row by its hand.
    EXPECT_EQ(platform.messages.messages,
              (std::vector<std::string>{"\"FOUR OF A KIND\": please enter a pay from 0 to 1000000 per credit."}));
    EXPECT_EQ(Module1::rules().RHO, before);
    w->EditField1(4)->setText("25");
    // A negative pay is refused too, and this second refusal adds a second message.
    w->EditField2(3)->setText("-1");
    w->PushButton1_Action();
    EXPECT_EQ(Module1::rules().RHO, before);
    EXPECT_EQ(platform.messages.messages.size(), 2u);
}

// Set Default shows the first column's defaults multiplied by the bet size: 500 x 10 = 5000.
TEST_F(StaticsWindow, SetDefaultShowsTheDefaultsAtTheBetSize)
{
    tools::qt::Window_Statics* w = open();
    w->PopupMenu1()->setCurrentIndex(2);  // "10 Bet"
    w->PushButton4_Action();
    EXPECT_EQ(text(w->EditField1(1)), "5000");
    EXPECT_EQ(text(w->EditField1(11)), "0");
    // The second column is not multiplied: row 12's default of 100 and row 16's 5 show as they
    // are.
    EXPECT_EQ(text(w->EditField2(1)), "100");
    EXPECT_EQ(text(w->EditField2(5)), "5");
    // Jacks or Better's row 10 is its row without a win: it keeps paying 0.
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(Module1::rules().RHO[r], r == 10 ? 0.0 : tools::kDefaultPays[r]) << r;
}

TEST_F(StaticsWindow, ALosingHandPaysNothingWhateverTheRowsLaidOverTheGame)
{
    // The bonus-deal rows put a pay on row 10 and free-play counts on rows
    // 12..16; in each game the row without a win stays at 0 through Apply
    // and Set Default.
    for (const int kind : {1, 31}) {
        SCOPED_TRACE("game kind " + std::to_string(kind));
        Module1::rules().gamekind = kind;
        Module1::Set_Games();
        // N_HandswithReturn names the row without a win. In game 31 that row is 12, which is
        // EditField2(1), so the typed 9 must not reach it either.
        const int noWin = Module1::rules().N_HandswithReturn;  // 10 and 12
        tools::qt::Window_Statics* w = open();
        w->PushButton4_Action();
        EXPECT_EQ(Module1::rules().RHO[noWin], 0.0);
        for (int r = 1; r <= 11; ++r)
            w->EditField1(r)->setText("7");
        for (int r = 1; r <= 5; ++r)
            w->EditField2(r)->setText("9");
        w->PushButton1_Action();
        EXPECT_EQ(Module1::rules().RHO[noWin], 0.0);
        EXPECT_EQ(Module1::rules().RHO[1], 7.0);
        EXPECT_TRUE(platform.messages.messages.empty());
    }
}

// Each popup change refreshes the counts shown from the table's current state.
TEST_F(StaticsWindow, ViewsFollowThePopups)
{
    tools::qt::Window_Statics* w = open();
    Module1::table().N_GamePlayed = 1000;
    Module1::table().S0_FREQ[9] = 150;
    Module1::table().S0_FREQ[1] = 2;
    w->PopupMenu3()->setCurrentIndex(1);  // "Prob. %"
    // 150 of 1000 games make 15 %.
    EXPECT_EQ(text(w->StaticText6(9)), "15");
    // The expected column follows the measure too: 64.34575 / 3162510 x 100.
    EXPECT_EQ(text(w->StaticText5(1)), "0.0020346418");  // 0.002034641787693952, to fit its label
    // With no free game played, every count in that mode shows "-" instead of dividing by zero.
    w->PopupMenu2()->setCurrentIndex(1);                 // free plays: none played
    EXPECT_EQ(text(w->StaticText6(9)), "-");
    w->PopupMenu2()->setCurrentIndex(0);
    w->PopupMenu3()->setCurrentIndex(2);  // "Occurs Every"
    // 1000 games / 2 hits = once every 500 games; row 2, never hit, shows "-".
    EXPECT_EQ(text(w->StaticText6(1)), "500");
    EXPECT_EQ(text(w->StaticText6(2)), "-");
    w->PopupMenu3()->setCurrentIndex(3);       // "Return %"
    EXPECT_EQ(text(w->StaticText6(9)), "15");  // row 9 pays 1 in Jacks or Better
}

// Every QLabel is checked in every combination of the 3 modes and 4 measures.
TEST_F(StaticsWindow, EveryFigureAndRowLabelShowsWholeInItsLabel)
{
    tools::qt::Window_Statics* w = open();
    // Counts that give long fractions in every view.
    Module1::table().N_GamePlayed = 7;
    Module1::table().N_GamePlayed_FG = 3;
    for (int r = 1; r <= 16; ++r) {
        // Counts of 1 to 3, so no row is zero and every view shows a figure.
        Module1::table().S0_FREQ[r] = r % 3 + 1;
        Module1::table().S0_FFREQ[r] = r % 2 + 1;
    }
    const QList<QLabel*> labels = w->findChildren<QLabel*>();
    for (int mode = 0; mode < 3; ++mode) {
        for (int measure = 0; measure < 4; ++measure) {
            w->PopupMenu2()->setCurrentIndex(mode);
            w->PopupMenu3()->setCurrentIndex(measure);
            for (QLabel* label : labels) {
                SCOPED_TRACE(text(label) + " in mode " + std::to_string(mode) + ", measure " + std::to_string(measure));
                // A long text may be drawn narrowed, never cut.
                const auto* fitting = dynamic_cast<display::FittingLabel*>(label);
                // A FittingLabel may draw with a narrower font than its own, so that font is
                // measured.
                const QFontMetrics drawn(fitting ? fitting->drawnFont() : label->font());
                EXPECT_LE(drawn.size(0, label->text()).width(), label->contentsRect().width());
            }
        }
    }
    platform.messages.messages.clear();  // the return check of the pays in force
}

// The main return is checked against the pays when the Return % view is computed.
TEST_F(StaticsWindow, AStaleMainReturnIsReportedOnce)
{
    tools::qt::Window_Statics* w = open();
    // Row 10 is Jacks or Better's row without a win, so a pay there no longer matches the figure
    // the window holds.
    Module1::rules().RHO[10] = 5.0;  // changed outside the window
    w->PopupMenu3()->setCurrentIndex(3);
    // Exactly one message is posted, however many rows are refreshed.
    EXPECT_EQ(platform.messages.messages, (std::vector<std::string>{"Error in calcuation of main p/o%"}));
    EXPECT_EQ(text(w->StaticText7(1)), "-");
}

// Done only hides the window; the close box ends it.
TEST_F(StaticsWindow, HiddenKeepsItsStateClosedStartsAfresh)
{
    tools::qt::Window_Statics* w = open();
    w->PopupMenu1()->setCurrentIndex(1);
    w->EditField1(3)->setText("77");
    w->PushButton2_Action();  // Done hides
    EXPECT_FALSE(w->isVisible());
    // Reopening gives back the same object with the typed pay and the bet-size popup kept.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(text(w->EditField1(3)), "77");
    EXPECT_EQ(w->PopupMenu1()->currentIndex(), 1);

    w->close();  // the close box
    EXPECT_FALSE(Module_Statics::statics().F_ShowStatics);
    // Runs the deferred deletion that the close posted, so the next open() has to build a new
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tools::qt::Window_Statics* again = open();
    EXPECT_EQ(again->PopupMenu1()->currentIndex(), 0);
    // The new window starts at a bet of 1, showing the pays in force.
    EXPECT_EQ(text(again->EditField1(3)), tools::numberText(Module1::rules().RHO[3]));
}

TEST_F(StaticsWindow, ClearStaticsAndBusyPays)
{
    tools::qt::Window_Statics* w = open();
    // Counts that Clear Statics must reset.
    Module1::table().N_GamePlayed = 12;
    Module1::table().S0_FREQ[3] = 4;
    w->PushButton3_Action();
    EXPECT_EQ(Module1::table().N_GamePlayed, 0);
    EXPECT_EQ(Module1::table().S0_FREQ[3], 0.0);

    const auto before = Module1::rules().RHO;
    // While a game is busy, Apply and Set Default each post one message and leave the pays alone.
    Module1::table().F_Game_Busy = true;
    w->EditField1(1)->setText("1");
    w->PushButton1_Action();
    w->PushButton4_Action();
    Module1::table().F_Game_Busy = false;
    EXPECT_EQ(Module1::rules().RHO, before);
    EXPECT_EQ(platform.messages.messages.size(), 2u);
    // Only these menu items are enabled while the Statics window is in front.
    EXPECT_EQ(w->enabledMenuItems(),
              (std::vector<M>{M::About, M::File_Close, M::File_Quit, M::Control_Mainwindow, M::Option_Clearstatics}));
}

}  // namespace
