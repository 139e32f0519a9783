// Auto Fast and Very Fast: runs of whole automatic games that hold the step
// guard from start to end, settle the hand first, keep every credit, stop
// on Ctrl, pause on Alt and let events run about once per clock tick.

#include "commands_fixture.h"

#include "play/commands/auto_play.h"
#include "play/commands/fast_play.h"
#include "play/commands/game_switch.h"
#include "play/commands/key_commands.h"
#include "play/commands/menu_commands.h"
#include "play/commands/menu_enabling.h"
#include "play/commands/table_events.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace play_test {
namespace {

using play::commands::FastMode;
using play::commands::runFastPlay;

// A clock that moves one tick every `gamesPerTick` games played, or, for
// games that wait, one tick at every reading.
class GameClock final : public platform::Clock {
public:
    std::int64_t ticks() override { return everyReading ? ++readings : Module1::table().N_GamePlayed / gamesPerTick; }
    long long gamesPerTick = 1;
    bool everyReading = true;
    std::int64_t readings = 0;
};

// Ctrl is held once the games played reach `stopAt`; Alt at the looks
// listed. Each look after a game (the Alt test) runs `atLook`; Alt is up
// whenever the run asks inside a game.
class RunKeys final : public platform::KeyState {
public:
    bool command() override { return Module1::table().N_GamePlayed >= stopAt; }
    bool option() override
    {
        if (Module1::table().GameStatus != Module1::game_status::Ready)
            return false;
        ++looks;
        if (atLook)
            atLook();
        return altAtLook.count(looks) > 0;
    }
    bool shift() override { return false; }
    bool isDown(platform::Key) override { return false; }

    int stopAt = 1;
    int looks = 0;
    std::set<int> altAtLook;
    std::function<void()> atLook;
};

class FastPlayTest : public CommandsTest {
protected:
    FastPlayTest()
    {
        platform::services().clock = &clock;
        platform::services().keys = &keys;
        Module1::table().N_Credits = 1000;
    }
    ~FastPlayTest() override
    {
        platform::services().clock = &platform.clock;
        platform::services().keys = &platform.keys;
    }

    // The credits the games played since the statistics were cleared paid
    // at one credit each, less their wagers.
    static long long netOfGames()
    {
        long long net = -static_cast<long long>(Module1::table().N_GamePlayed);
        for (int row = 1; row <= Module1::rules().N_HandswithReturn; ++row)
            net += static_cast<long long>(Module1::table().S0_FREQ[row] * Module1::rules().RHO[row]);
        return net;
    }

    GameClock clock;
    RunKeys keys;
};

TEST_F(FastPlayTest, VeryFastHoldsTheGuardForTheWholeRunAndKeepsEveryCredit)
{
    keys.stopAt = 400;
    int looksBusy = 0;
    int looksVeryFast = 0;
    keys.atLook = [&] {
        looksBusy += Module1::table().F_Game_Busy ? 1 : 0;
        looksVeryFast += Module1::table().VeryFast && !Module1::table().AutoFast ? 1 : 0;
    };

    EXPECT_EQ(runFastPlay(FastMode::VeryFast), 400);

    EXPECT_EQ(Module1::table().N_GamePlayed, 400);
    EXPECT_EQ(keys.looks, 400);
    EXPECT_EQ(looksBusy, keys.looks);
    EXPECT_EQ(looksVeryFast, keys.looks);
    EXPECT_EQ(Module1::table().N_Credits, 1000 + netOfGames());
    EXPECT_FALSE(Module1::table().VeryFast);
    EXPECT_FALSE(Module1::table().F_Game_Busy);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(platform.messages.messages,
              std::vector<std::string>{"Press Alt-key to pause and press Ctrl-key to stop auto fast play. "});
    // The counter, "WON" when the last game won, the strip of status 0,
    // then the meters and the instruction line as they now stand.
    const std::vector<std::string> end = {"Show_Msg 0", "Show_Wager", "Show_Win", "Show_Credits", "Draw_Instruction"};
    ASSERT_GE(log.lines.size(), end.size() + 1);
    EXPECT_TRUE(std::equal(end.begin(), end.end(), log.lines.end() - 5));
    const auto last = std::find(log.lines.rbegin(), log.lines.rend(), "Draw_GameCounter");
    ASSERT_NE(last, log.lines.rend());
    EXPECT_LE(last - log.lines.rbegin(), 7);
}

TEST_F(FastPlayTest, AutoFastShowsEveryGameUnderItsOwnFlag)
{
    keys.stopAt = 12;
    int looksAutoFast = 0;
    keys.atLook = [&] { looksAutoFast += Module1::table().AutoFast && !Module1::table().VeryFast ? 1 : 0; };

    ASSERT_TRUE(runFastPlay(FastMode::AutoFast));

    EXPECT_EQ(Module1::table().N_GamePlayed, 12);
    EXPECT_EQ(looksAutoFast, keys.looks);
    EXPECT_EQ(log.count("Show_Msg 1"), 12);  // every game's table is reset and shown
    EXPECT_EQ(Module1::table().N_Credits, 1000 + netOfGames());
    EXPECT_FALSE(Module1::table().AutoFast);
}

TEST_F(FastPlayTest, APendingWinIsCollectedAndAnUndealtWagerReturnedBeforeTheFirstGame)
{
    enterStatus(Module1::game_status::WinPending);
    const int withWin = Module1::table().N_Credits + Module1::table().N_Win;
    keys.stopAt = 0;  // Ctrl already held: no game
    EXPECT_EQ(runFastPlay(FastMode::VeryFast), 0);
    EXPECT_EQ(Module1::table().N_Credits, withWin);
    EXPECT_FALSE(Module1::table().VeryFast);
    EXPECT_TRUE(log.has("caption WON"));  // the collected win is shown as won

    Module1::table().N_Credits = 50;
    Module1::Ctrl_1Bet();
    Module1::Ctrl_1Bet();
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
    ASSERT_TRUE(runFastPlay(FastMode::AutoFast));
    EXPECT_EQ(Module1::table().N_Credits, 50);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

// A run shows few of its games (Very Fast) or each one only until the next
// (Auto Fast); when it ends, the table shows the state the run left: the
// last hand's cards face up with their HELD marks and the tutor's box, the
// pay table with the run's one-credit column and the row of that hand, the
// meters, the strip and the instruction line. The next hand's bet then
// marks its own column alone.
TEST_F(FastPlayTest, WhenARunEndsTheTableShowsTheStateItLeft)
{
    using testing_support::differencesFromTheGame;
    using testing_support::differencesFromTheLastHand;
    using Differences = std::vector<std::string>;
    // The drawings of the tutor's box.
    const std::set<std::string> tutorBox = {"tutor Clear_Return", "tutor Draw_StatStrategy", "tutor Show_Return",
                                            "tutor Show_TutorMsg"};
    struct Case {
        FastMode mode;
        const char* lastGame;  // the dealt five and the replacements
        bool lastGameWins;
        bool byMax;                       // the hands by hand bet with Max, else five times Bet One and Return
        int gamesShown;                   // the games played out on the table
        const char* firstGame = nullptr;  // a game of the run before the last one
        int duringVeryFast = 0;           // the pay rows Very Fast shows: 1 to this + 1
    };
    const Case cases[] = {
        {FastMode::VeryFast, "2s 3d 5c 7h 9s Kd Qc 8h Ac 4d", false, false, 0},
        {FastMode::VeryFast, "As Ah Ad 7c 2s Ac 9d", true, false, 0},
        // Jacks kept, nothing drawn to them: a win of exactly the credit bet.
        {FastMode::VeryFast, "Js Jd 4c 7h 9s 2c 5d 8h", true, false, 0},
        {FastMode::AutoFast, "2s 3d 5c 7h 9s Kd Qc 8h Ac 4d", false, false, 0},
        {FastMode::VeryFast, "2s 3d 5c 7h 9s Kd Qc 8h Ac 4d", false, true, 0},
        // Both games shown, four of a kind each: the jacks held in the first
        // four places, then the queens in the middle three.
        {FastMode::VeryFast, "4h Qs Qd Qc 9s Qh 2c", true, false, 2, "Js Jd Jc 4h 9s Jh 2c", 2},
        {FastMode::AutoFast, "4h Qs Qd Qc 9s Qh 2c", true, false, 2, "Js Jd Jc 4h 9s Jh 2c"},
        // Royal flushes alone shown: one dealt, then a straight dealt and
        // broken up for the royal, whose Straight row lights while it is
        // held. The first royal's row is no longer lit then.
        {FastMode::VeryFast, "Ts Js Qs Ks Ad As", true, false, 2, "As Ks Qs Js Ts", 0},
        // A game shown, then the last one not.
        {FastMode::VeryFast, "2s 3d 5c 7h 9s Kd Qc 8h Ac 4d", false, false, 1, "Js Jd Jc 4h 9s Jh 2c", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode == FastMode::VeryFast ? "Very Fast" : "Auto Fast");
        SCOPED_TRACE(c.lastGame);
        SCOPED_TRACE(c.firstGame ? c.firstGame : "a run of one game");
        SCOPED_TRACE(c.byMax ? "by Max" : "by Bet One");
        resetPlayState();
        setGame(1);
        Module1::settings().P_DuringVFPlay = c.duringVeryFast;
        Module1::table().N_Credits = 1000;
        ports.display.shown = {};
        const int bet = c.byMax ? Module1::settings().N_MaxBet : 5;
        const std::map<int, int> betColumn{{c.byMax ? 6 : 5, bet}};

        // By hand: four jacks, collected.
        dealNext("Js Jd Jc Jh 9s 2c");
        if (c.byMax) {
            ASSERT_TRUE(Module1::Ctrl_Ride());
        } else {
            for (int i = 0; i < 5; ++i)
                ASSERT_TRUE(Module1::Ctrl_1Bet());
            ASSERT_TRUE(play::Return_Action());
        }
        for (int p = 0; p < 4; ++p)
            Module_DoubleDown::B_SelectToggle(p);
        ASSERT_TRUE(play::Return_Action());
        ASSERT_TRUE(Module1::Ctrl_Collect());
        ASSERT_EQ(Module1::table().N_Win, 25 * bet);
        ASSERT_EQ(ports.display.shown.litRows.size(), 1u);
        ASSERT_EQ(ports.display.shown.markedColumns, betColumn);

        // A run of one game or two. Every game it shows starts clean: its
        // cards are dealt with the tutor's box cleared, and in its hold
        // phase the table shows the cards dealt, lights the dealt hand's
        // row alone, when it pays, marks the run's one-credit column alone
        // and the held cards alone.
        const int before = Module1::table().N_GamePlayed;
        if (c.firstGame)
            dealNext(c.firstGame);
        dealNext(c.lastGame);
        keys.stopAt = before + (c.firstGame ? 2 : 1);
        std::set<int> holdPhasesSeen;
        Differences holdPhases;
        long gameStart = static_cast<long>(log.lines.size());
        pump.hook = [&] {
            const Module1::Table& t = Module1::table();
            if (t.GameStatus != Module1::game_status::Dealt || !holdPhasesSeen.insert(t.N_GamePlayed).second)
                return;
            const Module1::Rules& rs = Module1::rules();
            const std::set<int> lit =
                t.F_pathand ? std::set<int>{rs.InvRH[static_cast<std::size_t>(rs.HRank)]} : std::set<int>{};
            const std::string game = "game " + std::to_string(t.N_GamePlayed - before) + ": ";
            const long backs = log.find("Deal_5BackCards", gameStart);
            if (backs < 0)
                holdPhases.push_back(game + "dealt over the cards of the game before, not over backs");
            // The last drawing of the tutor's box before the first card is
            // shown face up.
            std::string boxAtDeal = "the game before's box";
            for (long i = gameStart; i < static_cast<long>(log.lines.size()); ++i) {
                const std::string& line = log.lines[static_cast<std::size_t>(i)];
                if (i > backs && line.starts_with("Show_Cardi "))
                    break;
                if (tutorBox.count(line))
                    boxAtDeal = line;
            }
            if (boxAtDeal != "tutor Clear_Return")
                holdPhases.push_back(game + "dealt under " + boxAtDeal + ", not under a cleared tutor's box");
            gameStart = static_cast<long>(log.lines.size());
            if (ports.display.shown.litRows != lit)
                holdPhases.push_back(game + "rows lit other than the dealt hand's");
            if (ports.display.shown.markedColumns != std::map<int, int>{{1, 1}})
                holdPhases.push_back(game + "bet columns marked other than the run's one credit");
            for (std::size_t p = 0; p < 5; ++p) {
                if (ports.display.shown.held[p] != Module_DoubleDown::doubleDown().Btn_Select[p])
                    holdPhases.push_back(game + "HELD mark of card " + std::to_string(p + 1));
                // A discard may be face down already.
                const int card = ports.display.shown.cards[p];
                if (card != rs.RowCards[p] && !(card == 0 && !Module_DoubleDown::doubleDown().Btn_Select[p]))
                    holdPhases.push_back(game + "card " + std::to_string(p + 1) + " not the one dealt");
            }
        };
        ASSERT_TRUE(runFastPlay(c.mode));
        pump.hook = nullptr;
        ASSERT_EQ(Module1::table().N_GamePlayed, keys.stopAt);
        ASSERT_EQ(Module1::table().N_Wager, 1);
        ASSERT_EQ(Module1::table().N_Win > 0, c.lastGameWins);
        EXPECT_EQ(static_cast<int>(holdPhasesSeen.size()), c.gamesShown);
        EXPECT_EQ(holdPhases, Differences{});
        EXPECT_EQ(differencesFromTheGame(ports.display.shown), Differences{});
        EXPECT_EQ(differencesFromTheLastHand(ports.display.shown), Differences{});

        // The next hand by hand bets as the one before the run.
        dealNext("2s 3d 5c 7h 9s");
        ASSERT_TRUE(c.byMax ? Module1::Ctrl_Ride() : play::Return_Action());
        ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
        EXPECT_EQ(ports.display.shown.markedColumns, betColumn);
        EXPECT_EQ(ports.display.shown.litRows, std::set<int>{});
        EXPECT_EQ(ports.display.shown.bet, bet);
    }
}

TEST_F(FastPlayTest, RefusedWithCardsOnTheTableWhileAStepRunsAndInGamesWithoutAnalysis)
{
    for (const Module1::GameStatusCode status : {Module1::game_status::Dealt, Module1::game_status::DoublePick}) {
        resetPlayState();
        setGame(1);
        enterStatus(status);
        EXPECT_FALSE(runFastPlay(FastMode::VeryFast)) << status;
        EXPECT_FALSE(runFastPlay(FastMode::AutoFast)) << status;
        EXPECT_EQ(Module1::table().GameStatus, status);
    }
    resetPlayState();
    {
        play::StepGuard running;
        EXPECT_FALSE(runFastPlay(FastMode::VeryFast));
    }
    for (int kind : {11, 12, 13, 31, 32, 33, 42}) {
        setGame(kind);
        EXPECT_FALSE(runFastPlay(FastMode::VeryFast)) << kind;
    }
    EXPECT_TRUE(platform.messages.messages.empty());
    EXPECT_FALSE(Module1::table().VeryFast);
    EXPECT_FALSE(Module1::table().AutoFast);
    EXPECT_EQ(Module1::table().N_GamePlayed, 0);
}

// Ctrl pressed and let go while a shown game runs its reveals: down only
// while the events run inside a game, up again before the run looks at the
// keys between games. A run that only looked between games would go on, up
// to the 200th game.
class BriefCtrl final : public platform::KeyState, public platform::EventPump {
public:
    void yield() override
    {
        const bool insideGame = Module1::table().GameStatus != Module1::game_status::Ready;
        down = insideGame && pressedInGame == 0;
        if (down)
            pressedInGame = Module1::table().N_GamePlayed;
    }
    bool command() override { return down || Module1::table().N_GamePlayed >= 200; }
    bool option() override { return false; }
    bool shift() override { return false; }
    bool isDown(platform::Key) override { return false; }

    bool down = false;
    long long pressedInGame = 0;
};

TEST_F(FastPlayTest, AShortPressOfCtrlDuringAShownGameEndsTheRunAfterThatGame)
{
    BriefCtrl ctrl;
    platform::services().keys = &ctrl;
    platform::EventPump* before = platform::services().pump;
    platform::services().pump = &ctrl;

    const bool ran = runFastPlay(FastMode::AutoFast).has_value();
    platform::services().pump = before;

    ASSERT_TRUE(ran);
    ASSERT_GT(ctrl.pressedInGame, 0);
    EXPECT_EQ(Module1::table().N_GamePlayed, ctrl.pressedInGame);
    EXPECT_EQ(Module1::table().N_Credits, 1000 + netOfGames());
}

// Alt pressed and let go in the same way while a shown game from the third
// on runs its reveals. A run that only looked between games would never
// pause.
class BriefAlt final : public platform::KeyState, public platform::EventPump, public platform::MessageBox {
public:
    void yield() override
    {
        const Module1::Table& t = Module1::table();
        down = t.GameStatus != Module1::game_status::Ready && t.N_GamePlayed >= 3 && pressedInGame == 0;
        if (down)
            pressedInGame = t.N_GamePlayed;
    }
    bool command() override { return Module1::table().N_GamePlayed >= 8; }
    bool option() override { return down; }
    bool shift() override { return false; }
    bool isDown(platform::Key) override { return false; }
    void show(const std::string& text) override
    {
        if (text == "Paused by user.")
            pausedAfterGame.push_back(Module1::table().N_GamePlayed);
    }

    bool down = false;
    long long pressedInGame = 0;
    std::vector<long long> pausedAfterGame;
};

TEST_F(FastPlayTest, AShortPressOfAltDuringAShownGamePausesAfterThatGame)
{
    BriefAlt alt;
    platform::services().keys = &alt;
    platform::EventPump* pumpBefore = platform::services().pump;
    platform::services().pump = &alt;
    platform::MessageBox* boxBefore = platform::services().messageBox;
    platform::services().messageBox = &alt;

    const bool ran = runFastPlay(FastMode::AutoFast).has_value();
    platform::services().pump = pumpBefore;
    platform::services().messageBox = boxBefore;

    ASSERT_TRUE(ran);
    ASSERT_EQ(alt.pressedInGame, 3);
    EXPECT_EQ(alt.pausedAfterGame, std::vector<long long>{3});
    EXPECT_EQ(Module1::table().N_GamePlayed, 8);  // the run went on after the pause
    EXPECT_EQ(Module1::table().N_Credits, 1000 + netOfGames());
}

TEST_F(FastPlayTest, AltPausesAfterAGameAndTheRunGoesOnInTheSameMode)
{
    keys.stopAt = 10;
    keys.altAtLook = {3};
    ASSERT_TRUE(runFastPlay(FastMode::VeryFast));
    EXPECT_EQ(Module1::table().N_GamePlayed, 10);
    ASSERT_EQ(platform.messages.messages.size(), 2u);
    EXPECT_EQ(platform.messages.messages[1], "Paused by user.");
}

TEST_F(FastPlayTest, EventsRunOncePerClockTickNotOncePerGame)
{
    clock.everyReading = false;
    clock.gamesPerTick = 25;
    keys.stopAt = 2000;
    ASSERT_TRUE(runFastPlay(FastMode::VeryFast));
    EXPECT_GE(Module1::table().N_GamePlayed, 2000);
    EXPECT_LT(Module1::table().N_GamePlayed, 2025);  // Ctrl is seen at the next tick
    EXPECT_GE(pump.yields, 2000 / 25);
    EXPECT_LE(pump.yields, 2025 / 25);
    EXPECT_EQ(keys.looks, pump.yields);

    // A clock that never moves: the events still run every so many yields.
    clock.gamesPerTick = 1LL << 40;
    pump.yields = 0;
    keys.stopAt = Module1::table().N_GamePlayed + 1000;
    ASSERT_TRUE(runFastPlay(FastMode::VeryFast, play::EventPacing{1, 100}));
    EXPECT_GE(pump.yields, 10);
    EXPECT_LE(pump.yields, 20);
}

TEST_F(FastPlayTest, AskingTheMainWindowToCloseEndsTheRun)
{
    keys.stopAt = 1000;
    keys.atLook = [&] {
        if (keys.looks == 5) {
            EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Later);
        }
    };
    ASSERT_TRUE(runFastPlay(FastMode::VeryFast));
    EXPECT_EQ(Module1::table().N_GamePlayed, 5);
    EXPECT_FALSE(log.has("files Write_Resume"));
    EXPECT_EQ(play::commands::Event_Close(), play::commands::CloseAnswer::Close);
    EXPECT_EQ(log.count("files Write_Resume"), 1);
}

TEST_F(FastPlayTest, NoCommandKeyOrClickActsInsideTheRun)
{
    keys.stopAt = 30;
    std::vector<bool> answers;
    std::vector<play::commands::ItemEnabled> menu;
    keys.atLook = [&] {
        if (keys.looks != 3)
            return;
        answers.push_back(play::commands::Game_Action(2));
        answers.push_back(play::commands::Control_Insert_Action());
        answers.push_back(play::commands::Control_Clear_Action());
        answers.push_back(play::commands::Tool_ChangePay_Action());
        answers.push_back(play::commands::Option_Auto_Action());
        answers.push_back(runFastPlay(FastMode::AutoFast).has_value());
        answers.push_back(Module1::Ctrl_1Bet());
        answers.push_back(Module1::Ctrl_Ride());
        answers.push_back(play::Return_Action());
        play::commands::Canvas3_MouseDown();
        play::commands::PaletteButton_Action(play::commands::PaletteButton::Repeat);
        play::commands::Timer1_Action();
        menu = play::commands::menuEnabling(play::commands::currentEnablingFacts());
    };
    const int gamesBefore = Module1::table().N_GamePlayed;
    ASSERT_TRUE(runFastPlay(FastMode::VeryFast));

    EXPECT_EQ(answers, std::vector<bool>(9, false));
    EXPECT_EQ(Module1::rules().gamekind, 1);
    EXPECT_EQ(Module1::table().N_GamePlayed - gamesBefore, 30);
    EXPECT_EQ(Module1::table().N_Credits, 1000 + netOfGames());
    EXPECT_FALSE(Module1::table().OK_AutoPlay);
    EXPECT_FALSE(log.has("open Window_Paytable"));
    using M = play::MenuItem;
    // Besides the games: the Games items without a game, and the commands that
    // change the credits or the pays or start automatic play.
    const std::set<M> refused = {M::Game_18,         M::Game_19,         M::Game_b04,       M::Game_b05,
                                 M::Game_b06,        M::Game_b07,        M::Game_u01,       M::Option_Auto,
                                 M::Option_AutoFast, M::Option_VeryFast, M::Control_Insert, M::Control_Clear,
                                 M::Tool_ChangePay};
    const std::set<M> offered = {M::File_Quit, M::Option_Counter, M::Control_Palette};
    for (const play::commands::ItemEnabled& item : menu) {
        if (play::gameKindOfItem(item.item) != 0 || refused.count(item.item)) {
            EXPECT_FALSE(item.enabled) << item.item;
        }
        if (offered.count(item.item)) {
            EXPECT_TRUE(item.enabled) << item.item;
        }
    }
}

TEST_F(FastPlayTest, TheLastGameWonShowsWon)
{
    dealNext("As Ad Ac Ah 5s");
    keys.stopAt = 1;
    ASSERT_TRUE(runFastPlay(FastMode::VeryFast));
    EXPECT_EQ(Module1::table().N_Win, 25);
    EXPECT_EQ(Module1::table().N_Credits, 1000 - 1 + 25);
    EXPECT_EQ(log.lines[log.lines.size() - 6], "caption WON");
}

}  // namespace
}  // namespace play_test
