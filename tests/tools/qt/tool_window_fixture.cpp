/*
 * Builds and tears down each tool-window test. It makes sure a Qt application exists and
 * initialises the count engine once per process. It then deletes any tool window left over,
 * returns the table, settings, double-down and statics state to a fresh Jacks or Better game, and
 * installs the recording host, clock and pump. The destructor deletes the windows again, detaches
 * the host, resets the game and clears the table's decisions.
 */
#include "tool_window_fixture.h"

#include "engine/hand_analysis.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "support/qt_test_app.h"
#include "tools/module_statics.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_promotion.h"
#include "tools/qt/window_short.h"
#include "tools/qt/window_statics.h"

#include <QLabel>
#include <QLineEdit>

namespace tools_qt_test {

namespace {

// Zeroes the credits, counts and flags, sets the limits the tests expect, and reloads game kind 1
// through Set_Games so its pays and frequencies are in force.
void resetGame()
{
    Module1::Table& t = Module1::table();
    t.GameStatus = Module1::game_status::Ready;
    t.N_Credits = 0;
    t.N_Wager = 0;
    t.N_Win = 0;
    t.N_GamePlayed = 0;
    t.lastgameHRank = 0;
    t.S0_FREQ = {};
    t.S1_FREQ = {};
    t.S2_FREQ = {};
    t.VeryFast = false;
    t.F_ShowStatics = false;
    t.F_Game_Busy = false;
    Module1::Settings& set = Module1::settings();
    set.P_DuringVFPlay = 0;
    set.P_PayoutSpeed = 0;
    set.N_MaxBet = 50;
    set.N_RideMax = 500;
    set.N_DoubleMax = 5000;
    set.F_DealMode = false;
    Module_DoubleDown::doubleDown().Btn_Select = {};
    Module_DoubleDown::doubleDown().DD_TryLuck = 0;
    // Resets the whole statics record, including its show flag and bet size.
    Module_Statics::statics() = {};
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
}

void closeAll()
{
    // Deleting a null pointer does nothing, so a window accessor that returns null is simply
    // skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{tools::qt::shortSessionWindow(), tools::qt::bankruptcyWindow(),
                                                      tools::qt::promotionWindow(), tools::qt::staticsWindow()})
        delete w;
}

}  // namespace

ToolWindowTest::ToolWindowTest()
{
    testing_support::qtApp();
    // A function-local static runs the lambda once per process.
    static const bool engineReady = [] {
        Module_Count::COUNT_INITIALIZE(play::tableEngine());
        return true;
    }();
    (void)engineReady;
    // Windows from an earlier test are deleted before the state they show is reset.
    closeAll();
    resetGame();
    tools::qt::setToolHost(&host);
    platform::services().clock = &clock;
    platform::services().pump = &pump;
}

ToolWindowTest::~ToolWindowTest()
{
    closeAll();
    tools::qt::setToolHost(nullptr);
    resetGame();
    play::tableDecisions().clear();
}

QImage ToolWindowTest::picture(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Reads a label's or a line edit's text; any other widget gives "?".
std::string ToolWindowTest::text(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().toStdString();
    if (auto* f = qobject_cast<const QLineEdit*>(w))
        return f->text().toStdString();
    return "?";
}

}  // namespace tools_qt_test
