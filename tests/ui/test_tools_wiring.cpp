// The tool windows in the running program: opened by the main window's
// commands as its children, their runs playing the table's real games (the
// credit meter and the statistics follow), the menus while a run holds the
// table, and the commands that go to the tool window in front.

#include "program_fixture.h"

#include "display/table.h"
#include "platform/qt/canvas_widget.h"
#include "play/commands/mainwindow_state.h"
#include "play/commands/menu_commands.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/rules_state.h"
#include "tools/qt/simulator_window.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_promotion.h"
#include "tools/qt/window_short.h"
#include "tools/qt/window_statics.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <map>
#include <optional>

namespace {

using M = play::MenuItem;

// A clock one tick further at every look, so that a run lets the events
// run every few games.
class AdvancingClock final : public platform::Clock {
public:
    std::int64_t ticks() override { return ++now; }
    std::int64_t now = 0;
};

// The event loop during a run: what a person does meanwhile, once.
class PersonPump final : public platform::EventPump {
public:
    void yield() override
    {
        if (meanwhile) {
            const std::function<void()> act = std::move(meanwhile);
            meanwhile = nullptr;
            act();
        }
    }
    std::function<void()> meanwhile;
};

class ToolsInProgram : public ui_test::ProgramFixture {
public:
    ToolsInProgram()
    {
        startProgram();
        Module1::settings().P_Menu_Language = 1;
        window().show();
        QApplication::setActiveWindow(&window());
        choose(M::Game_1);
        choose(M::Option_Clearstatics);
        Module1::table().N_Credits = 100;
        platform::services().clock = &clock;
        platform::services().pump = &pump;
        ports.log.clear();
    }
    // The program goes while the clock and the event loop it was given are
    // still there.
    ~ToolsInProgram() override { stopProgram(); }

    static void bringToFront(QWidget* w) { QApplication::setActiveWindow(w); }

    QImage creditMeter() { return window().canvas("Canvas5")->image().copy(); }

    static void setRun(tools::qt::SimulatorWindow* w, const char* first, const char* second)
    {
        w->settingField(0)->setText(first);
        w->settingField(1)->setText(second);
    }

    AdvancingClock clock;
    PersonPump pump;
};

TEST_F(ToolsInProgram, EachCommandOpensItsWindowBesideTheTable)
{
    struct Case {
        std::optional<M> item;  // none: no menu item carries it, only its command
        std::function<QWidget*()> window;
        const char* title;
    };
    const Case cases[] = {
        {M::Tool_Short, [] { return tools::qt::shortSessionWindow(); }, "Short Session Analysis"},
        {M::Tool_Bankruptcy, [] { return tools::qt::bankruptcyWindow(); }, "Bankruptcy Analysis"},
        {std::nullopt, [] { return tools::qt::promotionWindow(); }, "Promotions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.item) {
            menus().EnableMenuItems();
            EXPECT_TRUE(menus().isEnabled(*c.item));
            choose(*c.item);
        } else {
            play::commands::Tool_Promotion_Action();
        }
        QWidget* w = c.window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->parentWidget(), &window());
        EXPECT_TRUE(w->isWindow());
    }

    // The bonus-deal statistics: Show Statics while the bankruptcy window is in front.
    bringToFront(tools::qt::bankruptcyWindow());
    EXPECT_TRUE(menus().isEnabled(M::Option_showstatics));
    choose(M::Option_showstatics);
    ASSERT_NE(tools::qt::staticsWindow(), nullptr);
    EXPECT_TRUE(tools::qt::staticsWindow()->isVisible());
    EXPECT_EQ(tools::qt::staticsWindow()->parentWidget(), &window());

    // In front, the statistics window takes File > Close: it hides, and
    // only it.
    bringToFront(tools::qt::staticsWindow());
    choose(M::File_Close);
    EXPECT_FALSE(tools::qt::staticsWindow()->isVisible());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(ToolsInProgram, AShortRunPlaysTheTablesGamesAndTheMeterFollows)
{
    choose(M::Tool_Short);
    tools::qt::Window_Short* w = tools::qt::shortSessionWindow();
    ASSERT_NE(w, nullptr);
    const QImage before = creditMeter();
    setRun(w, "10", "6");

    // During the run a person opens a menu, with the simulator in front
    // and again with the table in front.
    const M heldByTheRun[] = {M::Game_5,         M::Option_VeryFast, M::Option_AutoFast, M::Option_Auto,
                              M::Control_Insert, M::Control_Clear,   M::Tool_ChangePay};
    std::map<std::string, std::map<M, bool>> enabled;
    const auto look = [&](const char* front) {
        menus().EnableMenuItems();
        for (M item : heldByTheRun)
            enabled[front][item] = menus().isEnabled(item);
        for (M item : {M::Option_Animation, M::About, M::File_Close})
            enabled[front][item] = menus().isEnabled(item);
    };
    pump.meanwhile = [&] {
        EXPECT_TRUE(Module1::table().F_Game_Busy);
        look("simulator");
        bringToFront(&window());
        look("table");
        choose(M::Control_Insert);  // refused: the run holds the table
    };
    bringToFront(w);
    w->analyzeButton()->click();

    ASSERT_EQ(enabled.size(), 2u) << "the run never let the events run";
    for (const auto& [front, items] : enabled) {
        SCOPED_TRACE(front);
        for (M item : heldByTheRun)
            EXPECT_FALSE(items.at(item)) << item;
        EXPECT_TRUE(items.at(M::Option_Animation));
        EXPECT_TRUE(items.at(M::About));
        EXPECT_TRUE(items.at(M::File_Close));
    }

    // Sixty real games at one credit each, every one counted once and paid
    // by the table in force.
    const Module1::Table& t = Module1::table();
    EXPECT_EQ(t.N_GamePlayed, 60);
    EXPECT_EQ(w->result(0)->text(), "60");
    double hands = 0;
    double paid = 0;
    for (int r = 1; r <= Module1::rules().N_HandswithReturn; ++r) {
        const double n = t.S0_FREQ[r] + t.S1_FREQ[r] + t.S2_FREQ[r];
        hands += n;
        paid += n * Module1::rules().RHO[r];
    }
    EXPECT_EQ(hands, 60);
    EXPECT_EQ(t.N_Credits, 100 - 60 + static_cast<int>(paid));
    EXPECT_FALSE(t.F_Game_Busy);
    EXPECT_FALSE(t.VeryFast);

    // The meter shows the credits the run left: drawn again, it does not change.
    const QImage after = creditMeter();
    if (t.N_Credits != 100) {
        EXPECT_NE(after, before);
    }
    program->window().table().Show_Credits();
    EXPECT_EQ(creditMeter(), after);

    // The table, still in front, is free again.
    EXPECT_EQ(QApplication::activeWindow(), &window());
    EXPECT_TRUE(menus().isEnabled(M::Game_5));
    EXPECT_TRUE(menus().isEnabled(M::Control_Insert));
}

TEST_F(ToolsInProgram, QuitDuringARunEndsItThenClosesTheProgramOnce)
{
    struct Case {
        const char* how;
        std::function<void(ToolsInProgram&, QWidget*)> quit;
        bool toolCloses;  // rather than going with the program
    };
    const Case cases[] = {
        // File > Quit with the simulator in front: its own Quit.
        {"from the tool window",
         [](ToolsInProgram& t, QWidget* w) {
             bringToFront(w);
             t.choose(M::File_Quit);
         },
         false},
        // The main window's close box.
        {"from the table", [](ToolsInProgram& t, QWidget*) { t.window().close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        play::commands::mainwindowState() = {};
        window().show();
        bringToFront(&window());
        choose(M::Tool_Bankruptcy);
        QPointer<tools::qt::Window_Bankrupt> w = tools::qt::bankruptcyWindow();
        ASSERT_FALSE(w.isNull());
        setRun(w, "50", "1000");
        const int playedBefore = Module1::table().N_GamePlayed;
        ports.log.clear();
        pump.meanwhile = [&] { c.quit(*this, w); };
        w->Analyze();

        // Long before its thousand samples were played.
        EXPECT_LT(Module1::table().N_GamePlayed - playedBefore, 5000);
        EXPECT_FALSE(Module1::table().F_Game_Busy);
        // The table's close comes back once the run is over.
        window().close();
        EXPECT_FALSE(window().isVisible());
        EXPECT_EQ(ports.log.count("files Write_Resume"), 1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w.isNull(), c.toolCloses);
        delete w.data();
    }
}

}  // namespace
