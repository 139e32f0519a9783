// Game switching from the Games menu: every game installed with its default
// pays and a fresh pay table, no credit lost on the way, refused while it
// would cut into a hand or a step.

#include "commands_fixture.h"

#include "play/commands/game_switch.h"
#include "play/commands/menu_commands.h"
#include "play/double/double_state.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/rules_state.h"

#include <optional>
#include <set>

namespace play_test {
namespace {

using play::commands::Game_Action;
using M = play::MenuItem;

// The Games menu item of a game of the catalogue.
M itemOf(const rules::GameRecord& game)
{
    // gameMenuItem gives no item for a kind without one; the failure is recorded and the fallback
    // M::Game selects kind 0 (checked further down), so a missing item fails the later kind check
    // instead of crashing on an empty optional.
    const std::optional<M> item = play::gameMenuItem(game.kind);
    EXPECT_TRUE(item) << "game " << game.kind;
    return item.value_or(M::Game);
}

TEST_F(CommandsTest, EveryGameItemSelectsItsGameAndTheOthersNone)
{
    std::set<M> items;
    for (const rules::GameRecord& game : rules::kCatalogue) {
        const M item = itemOf(game);
        EXPECT_EQ(play::gameKindOfItem(item), game.kind) << item;
        // insert reports false when an earlier game already took this item, so no two catalogue
        // games may share a menu item.
        EXPECT_TRUE(items.insert(item).second) << item;
    }
    // Every menu item that selects any game counts here, catalogued or not, so an extra selecting
    // item changes the total of 26.
    int selecting = 0;
    for (M item : play::allMenuItems())
        selecting += play::gameKindOfItem(item) != 0;
    EXPECT_EQ(selecting, 26);
    // The number in the item's name, or 31..33, 41, 42 for the bonus-draw
    // and multi-times items.
    EXPECT_EQ(play::gameKindOfItem(M::Game_17), 17);
    EXPECT_EQ(play::gameKindOfItem(M::Game_b02), 32);
    EXPECT_EQ(play::gameKindOfItem(M::Game_m02), 42);
    // Kind 0 and kind 18 have no item, though the menu holds a Game_18 item that selects nothing.
    EXPECT_FALSE(play::gameMenuItem(0));
    EXPECT_FALSE(play::gameMenuItem(18));
    for (M none : {M::Game_18, M::Game_19, M::Game_b04, M::Game_b05, M::Game_b06, M::Game_b07, M::Game_u01,
                   M::Game_More, M::Game}) {
        EXPECT_EQ(play::gameKindOfItem(none), 0) << none;
        // runCommand returns false for an item that selects no game, so these items run no switch.
        EXPECT_FALSE(play::commands::runCommand(none)) << none;
    }
    // The refused items left game 1 in force and wrote nothing to the log.
    EXPECT_EQ(Module1::rules().gamekind, 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CommandsTest, SwitchingThroughAllGamesKeepsTheCreditsAndInstallsEachGamesDefaultPays)
{
    Module1::table().N_Credits = 500;
    // The loop starts from the game in force and skips choosing it again, since choosing the game
    // in force only enables the menus and resets nothing.
    int previous = Module1::rules().gamekind;
    for (const rules::GameRecord& game : rules::kCatalogue) {
        if (game.kind == previous)
            continue;
        // Each switch finds a wager placed and some games counted.
        Module1::Ctrl_1Bet();
        Module1::Ctrl_1Bet();
        ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Wagered);
        // Cleared so the order checks below see only the switch's own lines.
        log.clear();

        const M item = itemOf(game);
        ASSERT_TRUE(play::commands::runCommand(item)) << item;

        EXPECT_EQ(Module1::rules().gamekind, game.kind);
        EXPECT_EQ(play::commands::mainwindowState().gamekind_new, game.kind);
        EXPECT_EQ(Module1::table().N_Credits, 500) << item;
        EXPECT_EQ(Module1::table().N_Wager, 0);
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
        EXPECT_EQ(Module1::table().N_GamePlayed, 0);  // the statistics start afresh
        EXPECT_EQ(Module1::rules().Rule_Name, game.ruleName);
        EXPECT_EQ(Module1::rules().N_HandswithReturn_Main, game.table.rows);
        for (int row = 1; row <= game.table.rows; ++row)
            EXPECT_EQ(Module1::rules().RHO[row], static_cast<int>(game.kind) * 1000.0 + row) << item << " row " << row;
        // The pay table drawn afresh, then the tutor box, then the menus.
        const long drawn = log.find("Draw_HandsTable");
        EXPECT_GE(drawn, 0) << item;
        EXPECT_GT(log.find("Draw_OddsTable", drawn), drawn);
        EXPECT_GT(log.find("Draw_Instruction", drawn), drawn);
        EXPECT_GE(log.find("tutor Draw_StatBox"), 0);
        EXPECT_GE(log.find("tutor Clear_Return"), 0);
        // Enabling the menus is the last thing the switch does.
        EXPECT_EQ(log.lines.back(), "window EnableMenuItems");
        EXPECT_FALSE(Module1::table().F_Game_Busy);
        previous = game.kind;
    }
}

TEST_F(CommandsTest, TheDefaultPaysReachTheEngineAndAGameWithoutStoredDefaultsKeepsItsFactoryPays)
{
    // Game 1 is already in force and choosing it again installs nothing, so a detour through game
    // 2 makes the switch to 1 install its pays.
    ASSERT_TRUE(Game_Action(2));
    ASSERT_TRUE(Game_Action(1));
    // Jacks or Better prices its nine paying categories from rows 1..9.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(Module_Count::shared().C_RHO[k], 1000.0 + k) << k;

    // Without stored defaults, game 17 must take each row's pay from its catalogue record.
    pays.stored = false;
    ASSERT_TRUE(Game_Action(17));
    const rules::GameRecord& quads = *rules::findGame(17);
    for (int row = 1; row <= quads.table.rows; ++row)
        EXPECT_EQ(Module1::rules().RHO[row], quads.table.row[row].pay) << row;
}

TEST_F(CommandsTest, APendingWinIsCollectedBeforeTheSwitch)
{
    // The fixture's pending win is 3 credits, collected by the switch before it installs game 4.
    enterStatus(Module1::game_status::WinPending);
    const int credits = Module1::table().N_Credits;
    ASSERT_TRUE(Game_Action(4));
    EXPECT_EQ(Module1::table().N_Credits, credits + 3);
    EXPECT_EQ(Module1::rules().gamekind, 4);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

TEST_F(CommandsTest, TheSwitchIsRefusedWithCardsInTheHoldPhaseInTheDoubleUpPickAndWhileAStepRuns)
{
    for (const Module1::GameStatusCode status : {Module1::game_status::Dealt, Module1::game_status::DoublePick}) {
        // Each status starts from a reset table with game 1 in force and an empty random script.
        resetPlayState();
        setGame(1);
        platform.random.script.clear();
        enterStatus(status);
        const int credits = Module1::table().N_Credits;
        EXPECT_FALSE(Game_Action(2)) << status;
        EXPECT_EQ(Module1::rules().gamekind, 1);
        EXPECT_EQ(Module1::table().GameStatus, status);
        EXPECT_EQ(Module1::table().N_Credits, credits);
        EXPECT_FALSE(log.has("Draw_HandsTable"));
    }
    resetPlayState();
    setGame(1);
    {
        // While the guard lives a step counts as running; the switch is refused inside its scope.
        play::StepGuard running;
        EXPECT_FALSE(Game_Action(2));
    }
    EXPECT_EQ(Module1::rules().gamekind, 1);

    // Chosen from inside a running deal.
    Module1::table().N_Credits = 10;
    dealNext("Js Jd 4c 7h 9s");
    bool answered = true;
    // The hook runs during the deal's waits; it keeps trying the switch until one is refused and
    // then stops, so a false answer shows a refusal happened inside the deal.
    pump.hook = [&] {
        if (answered)
            answered = Game_Action(3);
    };
    ASSERT_TRUE(play::Return_Action());
    pump.hook = nullptr;
    EXPECT_FALSE(answered);
    EXPECT_EQ(Module1::rules().gamekind, 1);
    // The deal still ended with the cards in the hold phase under game 1.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
}

TEST_F(CommandsTest, ChoosingTheGameInForceOnlyRunsTheEnabling)
{
    Module1::table().N_GamePlayed = 7;
    ASSERT_TRUE(Game_Action(1));
    // The log holds only the enabling and the played-games count is untouched: no statistics
    // reset.
    EXPECT_EQ(log.lines, std::vector<std::string>{"window EnableMenuItems"});
    EXPECT_EQ(Module1::table().N_GamePlayed, 7);
}

TEST_F(CommandsTest, AfterALostDoubleUpTheSwitchLeavesTheDoubleUpViewUntilTheNextGame)
{
    enterStatus(Module1::game_status::WinPending);
    // A lost round with status Ready and no win is the state after a lost double-up.
    Module_DoubleDown::doubleDown().DD_TryLuck = 1;  // a round was played and lost
    Module1::table().GameStatus = Module1::game_status::Ready;
    Module1::table().N_Win = 0;
    log.clear();

    ASSERT_TRUE(Game_Action(2));
    EXPECT_EQ(Module1::rules().gamekind, 2);
    EXPECT_EQ(Module1::rules().N_HandswithReturn_Main, rules::findGame(2)->table.rows);
    // The double-up view stays, so the new pay table is not drawn yet, though its rows are
    // installed.
    EXPECT_FALSE(log.has("Draw_HandsTable"));
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 1);

    // The next game gives the table back to the new game.
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 0);
    EXPECT_TRUE(log.has("Draw_HandsTable"));
    EXPECT_EQ(Module1::rules().Rule_Name, rules::findGame(2)->ruleName);
}

}  // namespace
}  // namespace play_test
