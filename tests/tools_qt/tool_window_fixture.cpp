/*
 * Sets up and tears down the shared state of the Qt tool-window tests: one offscreen application
 * per process, fixed game globals, the tool host, the platform clock and pump, and no open tool
 * windows. Each test starts and ends with the four windows deleted and the game reset, and helpers
 * grab a window's image and read a label's or line edit's text.
 */
#include "tool_window_fixture.h"

#include "engine/analysis_cache.h"
#include "engine/engine.h"
#include "play/double_state.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "rules/game_rules.h"
#include "rules/module1.h"
#include "tools/module_statics.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_promotion.h"
#include "tools/qt/window_short.h"
#include "tools/qt/window_statics.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tools_qt_test {

void ensureApplication()
{
    // Static because QApplication needs argc and argv to stay valid for its whole life; the
    // application is created once and never deleted.
    static int argc = 1;
    static char name[] = "test_tools_qt";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        // Set before the application exists, so the offscreen platform is chosen and no display is
        // needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

namespace {

void resetGame()
{
    using namespace Module1;
    GameStatus = 0;
    N_Credits = 0;
    N_Wager = 0;
    N_Win = 0;
    N_GamePlayed = 0;
    lastgameHRank = 0;
    S0_FREQ = {};
    S1_FREQ = {};
    S2_FREQ = {};
    VeryFast = false;
    P_DuringVFPlay = 0;
    P_PayoutSpeed = 0;
    N_MaxBet = 50;
    N_RideMax = 500;
    N_DoubleMax = 5000;
    F_DealMode = false;
    F_ShowStatics = false;
    Module_DoubleDown::Btn_Select = {};
    Module_DoubleDown::DD_TryLuck = 0;
    Module_Count::F_Game_Busy = false;
    Module_Statics::freq = {};
    Module_Statics::figures = {};
    Module_Statics::betsize = 0;
    Module_Statics::F_ShowStatics = false;
    gamekind = 1;
    Set_Games();
}

void closeAll()
{
    for (QWidget* w : std::initializer_list<QWidget*>{tools::shortSessionWindow(), tools::bankruptcyWindow(),
                                                      tools::promotionWindow(), tools::staticsWindow()})
        delete w;
}

}  // namespace

ToolWindowTest::ToolWindowTest()
{
    ensureApplication();
    // Runs the engine initialisation only once per process, however many fixtures are built.
    static const bool engineReady = [] {
        Module_Count::COUNT_INITIALIZE();
        return true;
    }();
    (void)engineReady;
    closeAll();
    resetGame();
    tools::setToolHost(&host);
    platform::services().clock = &clock;
    platform::services().pump = &pump;
}

ToolWindowTest::~ToolWindowTest()
{
    closeAll();
    tools::setToolHost(nullptr);
    resetGame();
    engine::clearAnalysisCache();
}

QImage ToolWindowTest::picture(QWidget* window)
{
    // Converted to RGB32 so that pixels compare in one format, whatever format the grab returns.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string ToolWindowTest::text(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
    if (auto* f = qobject_cast<const QLineEdit*>(w)) return f->text().toStdString();
    return "?";
}

}  // namespace tools_qt_test
