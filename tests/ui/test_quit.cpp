// Quitting from every state of the program. Every way of quitting (the Quit
// command, the close box, a signal from the session) is the main window's
// close: the hand is settled and the resume file written once. Whatever
// runs when it comes ends within a second of the program's time (the fake
// clock moves one tick per pass of the event loop), a run after the game
// under way: no wait for the clock, a sound or a click stands in the way.
// The close then comes back by itself.

#include "program_fixture.h"

#include "platform/qt/qt_services.h"
#include "play/animation_options.h"
#include "play/commands/mainwindow_state.h"
#include "play/double/double_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"
#include "rules/rules_test_support.h"
#include "storage/data_lines.h"
#include "storage/resume_file.h"
#include "tools/qt/simulator_window.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_short.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using M = play::MenuItem;
namespace game_status = Module1::game_status;

constexpr std::int64_t kOneSecond = 60;  // ticks of the program's clock
// However loaded the machine, a close that comes back by itself does so
// long before this (it is asked again every 50 ms).
constexpr int kGenerousMs = 60000;

// Closes whatever modal window is still up after a minute, so that a close
// that fails to end a message or a dialog fails the test instead of hanging
// it.
class Watchdog {
public:
    Watchdog()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            while (QWidget* modal = QApplication::activeModalWidget()) {
                fired = true;
                modal->close();
                if (QApplication::activeModalWidget() == modal)
                    break;
            }
        });
        timer_.start(kGenerousMs);
    }
    bool fired = false;

private:
    QTimer timer_;
};

// The program's own files, counting the writes of the resume file.
class CountedFiles final : public play::ports::FilesPort {
public:
    explicit CountedFiles(play::ports::FilesPort& files) : files_(files) {}
    void Read_Preferences() override { files_.Read_Preferences(); }
    void Read_Records() override { files_.Read_Records(); }
    void Write_Records() override { files_.Write_Records(); }
    void Read_DefaultPay() override { files_.Read_DefaultPay(); }
    void Read_Resume() override { files_.Read_Resume(); }
    void Write_Resume() override
    {
        ++resumeWrites;
        files_.Write_Resume();
    }
    play::ports::LocalTime now() override { return files_.now(); }
    int resumeWrites = 0;

private:
    play::ports::FilesPort& files_;
};

class QuitTest : public ui_test::ProgramFixture {
protected:
    QuitTest() { restart(); }

    // A fresh program on the screen: Jacks or Better, 100 credits, the
    // slowest deal, card turns and count-up, the tutor's modes as at a
    // first start. None of it is left to the tests that ran before.
    void restart()
    {
        ports.files.resumeKind = 1;
        startProgram();
        window().show();
        Module_StatStrategy::modes() = {};
        Module1::settings().P_DealSpeed = 3;
        Module1::settings().P_FlipSpeed = 2;
        Module1::settings().P_PayoutSpeed = 3;
        Module_Animation::options().Animation = true;
        Module1::table().N_Credits = 100;
        asked = false;
        ports.log.clear();
        platform.messages.messages.clear();
    }

    // The Quit command (or `quit`), at the first pass of the event loop at
    // which `when` holds; the clock and the games played are noted then.
    void quitWhen(std::function<bool()> when, std::function<void()> quit = {})
    {
        if (!quit)
            quit = [this] { choose(M::File_Quit); };
        platform.pump.hook = [this, when, quit] {
            if (asked || !when())
                return;
            asked = true;
            askedAt = platform.clock.now;
            gamesAtQuit = Module1::table().N_GamePlayed;
            messagesAtQuit = platform.messages.messages.size();
            quit();
        };
    }
    void quitAtPass(long pass, std::function<void()> quit = {})
    {
        const long at = platform.pump.yields + pass;
        quitWhen([this, at] { return platform.pump.yields >= at; }, std::move(quit));
    }
    std::int64_t ticksSinceQuit() const { return platform.clock.now - askedAt; }

    // The close came back by itself once nothing ran: the window is gone
    // and the resume file was written once.
    void expectClosedOnce()
    {
        platform.pump.hook = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window().isVisible(); }, kGenerousMs));
        EXPECT_EQ(ports.log.count("files Write_Resume"), 1);
        EXPECT_TRUE(play::commands::mainwindowState().closed);
    }

    bool asked = false;
    std::int64_t askedAt = 0;
    int gamesAtQuit = 0;
    std::size_t messagesAtQuit = 0;
};

TEST_F(QuitTest, IdleWithAWinPendingTheQuitPaysItAtOnceAndCloses)
{
    Module1::table().GameStatus = game_status::WinPending;
    Module1::table().N_Win = 4000;
    const std::int64_t before = platform.clock.now;
    choose(M::File_Quit);
    EXPECT_FALSE(window().isVisible());
    EXPECT_LE(platform.clock.now - before, kOneSecond);
    EXPECT_EQ(Module1::table().N_Credits, 4100);
    EXPECT_EQ(Module1::table().GameStatus, game_status::Ready);
    EXPECT_EQ(ports.log.count("files Write_Resume"), 1);
}

TEST_F(QuitTest, DuringACountUpTheRestOfTheWinIsPaidAtOnce)
{
    struct Case {
        const char* what;
        int win;
        bool fanfare;
    };
    // A win above the double maximum (5000) first waits for its fanfare.
    for (const Case& c : {Case{"count-up", 4000, false}, Case{"fanfare, then count-up", 40000, true}}) {
        SCOPED_TRACE(c.what);
        restart();
        Module1::table().GameStatus = game_status::WinPending;
        Module1::table().N_Win = c.win;
        if (c.fanfare)
            ports.sound.playing = {play::ports::Sound::Fanfare};  // until stopped
        quitAtPass(10);
        const auto hook = platform.pump.hook;
        platform.pump.hook = [&, hook] {
            hook();
            if (platform.pump.yields > 10000)
                ports.sound.playing.clear();  // a fanfare waited on for ever fails, not hangs
        };
        window().PushButton1()->click();  // collects
        EXPECT_TRUE(asked);
        EXPECT_LE(ticksSinceQuit(), kOneSecond);
        EXPECT_EQ(Module1::table().N_Credits, 100 + c.win);
        EXPECT_EQ(Module1::table().GameStatus, game_status::Ready);
        expectClosedOnce();
    }
}

// Every moment of a double-or-nothing hand: four jacks won 25 credits at a
// bet of one (99 credits left), and the win is doubled against the dealer's
// nine. Whatever the moment of the quit, the credits saved are those the
// hand had earned: a round that waits for its pick is called off and the
// win at stake collected, as Collect would have paid it just before the
// round began; a pick once made is played out and its win collected. The
// best records see the same: a round called off before its pick was never
// played, so a quit at the first pick collects a win of the main game, and
// one at a later pick a double-up's win, at the counter of the rounds
// played out before it (two for each round won or pushed).
TEST_F(QuitTest, AtEveryMomentOfADoubleUpTheWinEarnedIsCollected)
{
    struct Case {
        const char* moment;
        int pickBefore;     // the card picked in a round played before the quit (-1: none)
        bool doubleAgain;   // and the win of that round doubled again
        int pickAtTheQuit;  // the card whose pick the quit comes into (-1: none)
        bool bySignal;
        int credits;
        // The best records then, from 0 each: the best win without a
        // double-up, the best win after one, and its double-up counter.
        int bestMainWin;
        int bestDoubleWin;
        int doubleCounter;
    };
    // The player's five in every round: 2c Kd 4h 9c 6s; K beats the nine,
    // 9 pushes, 2 loses.
    const Case cases[] = {
        {"waiting for the first pick, Quit", -1, false, -1, false, 124, 25, 0, 0},
        {"waiting for the first pick, a signal", -1, false, -1, true, 124, 25, 0, 0},
        {"during the reveal of a won pick", -1, false, 1, false, 149, 0, 50, 2},
        {"during the reveal of a lost pick", -1, false, 0, true, 99, 0, 0, 0},
        {"between rounds, after a won round", 1, false, -1, false, 149, 0, 50, 2},
        {"waiting for the second pick", 1, true, -1, true, 149, 0, 50, 2},
        {"after a push", 3, false, -1, true, 124, 0, 25, 2},
        {"after a lost round", 0, false, -1, false, 99, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        restart();
        Module_Records::Records& records = Module_Records::records();
        records = {};
        for (Module_Records::Record* r :
             {&records.MaxWins_MainorFG, &records.MaxWins_Doublegame, &records.MaxSucceeds_Doublegame})
            *r = {"0", "before the hand"};
        deal("Js Jd Jc Jh 8s");
        for (int p = 0; p < 4; ++p)
            window().Canvas1_MouseDown(p);
        window().PushButton1()->click();  // draws
        ASSERT_EQ(Module1::table().GameStatus, game_status::WinPending);
        ASSERT_EQ(Module1::table().N_Win, 25);
        ASSERT_EQ(Module1::table().N_Credits, 99);

        // A round, its cards put in place of those drawn as the card
        // palette puts a hand: the dealer's nine and the player's five
        // face down, which make no special hand.
        const auto doubleUp = [&] {
            window().Canvas6_MouseDown();  // the pay table doubles
            ASSERT_EQ(Module1::table().GameStatus, game_status::DoublePick);
            const std::vector<int> cards = rules_test::cards("9s 2c Kd 4h 9c 6s");
            Module_DoubleDown::doubleDown().DD_DealerCard = cards[0];
            std::copy(cards.begin() + 1, cards.end(), Module1::rules().RowCards.begin());
            Module_DoubleDown::doubleDown().DD_HRank = 0;
        };
        doubleUp();
        if (c.pickBefore >= 0) {
            window().Canvas1_MouseDown(c.pickBefore);
            ASSERT_NE(Module1::table().GameStatus, game_status::DoublePick);
            if (c.doubleAgain)
                doubleUp();
        }

        std::function<void()> signal = [this] { window().close(); };
        if (c.pickAtTheQuit >= 0) {
            quitAtPass(3, c.bySignal ? signal : nullptr);
            window().Canvas1_MouseDown(c.pickAtTheQuit);
            EXPECT_TRUE(asked);
        } else if (c.bySignal) {
            signal();
        } else {
            choose(M::File_Quit);
        }
        expectClosedOnce();
        EXPECT_EQ(Module1::table().N_Credits, c.credits);
        EXPECT_EQ(Module1::table().GameStatus, game_status::Ready);
        EXPECT_EQ(Module1::table().N_Wager, 1);
        EXPECT_EQ(records.MaxWins_MainorFG[0], std::to_string(c.bestMainWin));
        EXPECT_EQ(records.MaxWins_Doublegame[0], std::to_string(c.bestDoubleWin));
        EXPECT_EQ(records.MaxSucceeds_Doublegame[0], std::to_string(c.doubleCounter));
    }
}

TEST_F(QuitTest, DuringTheDealTheCardsTurnWithoutWaiting)
{
    quitAtPass(3);
    window().PushButton1()->click();  // bets one and deals
    EXPECT_TRUE(asked);
    EXPECT_LE(ticksSinceQuit(), kOneSecond);
    EXPECT_EQ(Module1::table().GameStatus, game_status::Dealt);
    expectClosedOnce();
    EXPECT_EQ(Module1::table().N_Credits, 99);  // the hold phase keeps the wager spent
}

TEST_F(QuitTest, TheTutorsWarningOpenAtTheQuitIsAnsweredAsARetry)
{
    Module_StatStrategy::modes().F_StopOnMiss = true;
    deal("Js Jd 4c 7h 9s");  // holding nothing throws the pair of jacks away
    QString seen;
    QTimer::singleShot(0, &window(), [&] {
        if (QWidget* modal = QApplication::activeModalWidget())
            seen = modal->windowTitle();
        window().close();  // as a signal from the session does
    });
    Watchdog watchdog;
    window().PushButton1()->click();  // the draw stops at the warning
    EXPECT_EQ(seen, "Statistical Warning");
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(Module1::table().GameStatus, game_status::Dealt);  // nothing drawn
    expectClosedOnce();
}

TEST_F(QuitTest, AMessageOpenAtTheQuitClosesAsWithOk)
{
    // Auto Play's question with Ctrl held, in a real box.
    platform::qt::QtMessageBox box;
    platform::services().messageBox = &box;
    Module1::table().OK_AutoPlay = true;
    platform.keys.commandHeld = true;
    QString seen;
    QTimer::singleShot(0, &window(), [&] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            seen = message->text();
        window().close();
    });
    Watchdog watchdog;
    window().Timer1_Action();
    EXPECT_EQ(seen, "Click OK to terminate Auto Play.");
    EXPECT_FALSE(watchdog.fired);
    EXPECT_FALSE(Module1::table().OK_AutoPlay);
    expectClosedOnce();
    platform::services().messageBox = &platform.messages;
}

// The table's menu keys wait while a message has the keyboard; the Quit
// key does not.
TEST_F(QuitTest, TheQuitKeyIsHeardWhileAMessageHasTheKeyboard)
{
    platform::qt::QtMessageBox box;
    platform::services().messageBox = &box;
    Module1::table().OK_AutoPlay = true;
    platform.keys.commandHeld = true;
    bool typed = false;
    QTimer::singleShot(0, &window(), [&] {
        if (QWidget* message = QApplication::activeModalWidget()) {
            QTest::keyClick(message, Qt::Key_Q, Qt::ControlModifier);
            typed = true;
        }
    });
    Watchdog watchdog;
    window().Timer1_Action();
    EXPECT_TRUE(typed);
    EXPECT_FALSE(watchdog.fired);
    expectClosedOnce();
    platform::services().messageBox = &platform.messages;
}

TEST_F(QuitTest, AQuitDuringTheStartUpsMessageWaitsForTheStartUpAndKeepsTheResumeFile)
{
    stopProgram();
    // The program's own files: a DefaultPay it cannot read and a Resume of
    // 777 credits with a wrong line 3, each reported in a message.
    storage::ResumeState resume;
    resume.N_Credits = 777;
    std::vector<std::string> lines = storage::resumeLines(resume);
    lines[2] = "999";
    std::ofstream(platform.dir.path() / "Resume") << storage::fileText(lines);
    std::ofstream(platform.dir.path() / "DefaultPay") << "1,abc,def\n";
    platform::qt::QtMessageBox box;
    platform::services().messageBox = &box;
    play::ports::ports().files = nullptr;
    program = std::make_unique<ui::Program>(resources);
    CountedFiles counted(play::ports::files());
    play::ports::ports().files = &counted;

    QStringList seen;
    QTimer::singleShot(0, &window(), [&] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            seen << message->text();
        window().close();
    });
    Watchdog watchdog;
    program->start();
    EXPECT_FALSE(watchdog.fired);
    ASSERT_EQ(seen.size(), 1);  // the Resume's message goes to standard error
    EXPECT_TRUE(seen[0].startsWith("DefaultPay file maybe wrong.")) << seen[0].toStdString();
    EXPECT_EQ(Module1::table().N_Credits, 777);
    EXPECT_EQ(counted.resumeWrites, 0);  // not before the start-up had read it

    EXPECT_TRUE(QTest::qWaitFor([&] { return counted.resumeWrites > 0; }, kGenerousMs));
    EXPECT_EQ(counted.resumeWrites, 1);
    std::ifstream written(platform.dir.path() / "Resume");
    std::string credits;
    std::getline(written, credits);
    EXPECT_EQ(credits, "777");
    platform::services().messageBox = &platform.messages;
    stopProgram();
}

TEST_F(QuitTest, AutoFastAndVeryFastEndAfterTheGameUnderWayWithoutPausing)
{
    for (const M mode : {M::Option_AutoFast, M::Option_VeryFast}) {
        SCOPED_TRACE(play::menuItemName(mode));
        restart();
        platform.keys.optionHeld = true;  // Alt: every look at the keys pauses
        quitWhen([] { return Module1::table().N_GamePlayed >= 3; });
        choose(mode);
        ASSERT_TRUE(asked);
        EXPECT_LE(Module1::table().N_GamePlayed, gamesAtQuit + 1);
        EXPECT_LE(ticksSinceQuit(), kOneSecond);
        // No "Paused by user." waits for a click once the quit is asked.
        EXPECT_EQ(platform.messages.messages.size(), messagesAtQuit);
        EXPECT_FALSE(Module1::table().AutoFast);
        EXPECT_FALSE(Module1::table().VeryFast);
        expectClosedOnce();
    }
}

// A clock one tick further at every look, so that a simulator's run lets
// the events through every few games.
class AdvancingClock final : public platform::Clock {
public:
    std::int64_t ticks() override { return ++now; }
    std::int64_t now = 0;
};

TEST_F(QuitTest, ASimulatorRunEndsAfterTheGameUnderWay)
{
    AdvancingClock clock;
    platform::services().clock = &clock;
    struct Case {
        M item;
        bool bySignal;  // the main window's close, else the Quit command of the window in front
    };
    for (const Case& c : {Case{M::Tool_Short, false}, Case{M::Tool_Short, true}, Case{M::Tool_Bankruptcy, false},
                          Case{M::Tool_Bankruptcy, true}}) {
        SCOPED_TRACE(std::string(play::menuItemName(c.item)) + (c.bySignal ? ", by a signal" : ", by Quit"));
        restart();
        choose(c.item);
        tools::qt::SimulatorWindow* simulator =
            c.item == M::Tool_Short ? static_cast<tools::qt::SimulatorWindow*>(tools::qt::shortSessionWindow())
                                    : tools::qt::bankruptcyWindow();
        ASSERT_NE(simulator, nullptr);
        // Sessions of 100 games, or samples that last until 20 credits are
        // lost; 100 of either.
        simulator->settingField(0)->setText(c.item == M::Tool_Short ? "100" : "20");
        std::function<void()> signal = [this] { window().close(); };
        quitWhen([] { return Module1::table().N_GamePlayed >= 5; }, c.bySignal ? signal : nullptr);
        simulator->Analyze();
        ASSERT_TRUE(asked);
        EXPECT_LE(Module1::table().N_GamePlayed, gamesAtQuit + 1);
        EXPECT_FALSE(simulator->running());
        EXPECT_TRUE(platform.messages.messages.empty());
        expectClosedOnce();
    }
    platform::services().clock = &platform.clock;
}

}  // namespace
