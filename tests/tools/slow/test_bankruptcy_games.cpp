// The bankruptcy analysis in every game it is offered for: the return that
// chooses each sample's rule is the return of the automatic game's own
// play, and a run with the default settings ends by itself.

#include "engine/hand_analysis.h"
#include "engine/return_cycle.h"
#include "engine/rule_models.h"
#include "play/analysis_gate.h"
#include "play/automatic_game.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "support/fake_platform.h"
#include "tools/automatic_return.h"
#include "tools/run_observer.h"
#include "tools/simulator_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A game as the simulators may find it: its kind, and what the player
// changed before the run (the pays, the About window's switches).
struct Game {
    std::string name;
    int kind = 1;
    std::function<void()> change;
};

void PrintTo(const Game& game, std::ostream* os) { *os << game.name; }

void bonusDrawOff()
{
    Module1::rules().F_BonusDraw = false;
    Module1::rules().F_KickerBonusDraw = false;
}

// Every game the simulators start in with its factory pays, and the
// bonus-draw games with the bonus draw switched off (the About window's
// switches), which the engine then analyses. The test below checks the list.
std::vector<Game> offeredGames()
{
    std::vector<Game> games;
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 20, 23})
        games.push_back({"kind_" + std::to_string(kind), kind, {}});
    for (int kind : {32, 33})
        games.push_back({"kind_" + std::to_string(kind) + "_bonus_draw_off", kind, bonusDrawOff});
    games.push_back({"kind_41", 41, {}});
    return games;
}

void setPay(int row, double pay)
{
    Module1::rules().RHO[row] = pay;
    Module1::Set_C_RHO();
}

// Games whose automatic game pays otherwise than the engine's pays say: a
// fraction of a pay is not paid at one credit, the doubling joker doubles
// what is paid, and the multi-times switches change nothing in a game the
// table does not show.
std::vector<Game> changedGames()
{
    return {
        {"jacks_two_pair_2_9", 1, [] { setPay(8, 2.9); }},
        {"joker_doubles_trips_1_5", 9, [] { setPay(9, 1.5); }},
        {"multi_times_trips_1_5", 41, [] { setPay(13, 1.5); }},
        {"multi_times_switched_off", 41, [] { Module1::rules().F_JokerMultiTimes = false; }},
        {"joker_wild_multi_times_on", 8, [] { Module1::rules().F_JokerMultiTimes = true; }},
    };
}

class BankruptcyGames : public ::testing::TestWithParam<Game> {
protected:
    BankruptcyGames() : platform(2024)
    {
        static const bool engineReady = [] {
            Module_Count::COUNT_INITIALIZE(play::tableEngine());
            return true;
        }();
        (void)engineReady;
        Module1::table() = {};
        Module1::settings().P_DuringVFPlay = 0;
        Module1::settings().N_DoubleMax = 5000;
        Module1::settings().N_RideMax = 500;
        Module1::rules().gamekind = GetParam().kind;
        Module1::Set_Games();
        if (GetParam().change)
            GetParam().change();
        Module1::table().GameStatus = Module1::game_status::Ready;
        play::tableDecisions().clear();
    }
    ~BankruptcyGames() override { play::tableDecisions().clear(); }

    testing_support::FakePlatform platform;
};

std::string nameOf(const ::testing::TestParamInfo<Game>& info) { return info.param.name; }

// The mean win of 2 million automatic games, the return per credit bet,
// agrees with the figure within five standard errors.
TEST_P(BankruptcyGames, TheFigureIsTheReturnOfTheAutomaticGame)
{
    const std::optional<double> figure = tools::automaticGameReturn();
    ASSERT_TRUE(figure);
    constexpr int kGames = 2000000;
    double sum = 0.0, squares = 0.0;
    {
        tools::SimulatorSession session;
        ASSERT_TRUE(session);
        for (int g = 0; g < kGames; ++g) {
            const int before = Module1::table().N_Credits;
            ASSERT_TRUE(Module1::Play_1Game());
            const double win = Module1::table().N_Credits - before + 1.0;
            sum += win;
            squares += win * win;
        }
    }
    const double mean = sum / kGames;
    const double error = std::sqrt((squares / kGames - mean * mean) / kGames);
    EXPECT_NEAR(mean, *figure, 5 * error);
}

// A default run ends by itself: every sample lost its bankroll when the
// game returns less than its bet, and got ahead otherwise.
TEST_P(BankruptcyGames, ADefaultRunEndsByItself)
{
    tools::LiveTable table;
    const double figure = table.returnFigure();
    tools::SimulatorSession session;
    ASSERT_TRUE(session);
    tools_test::RunObserver observer(session);
    // Ctrl, should the run not end: far more games than any of these games'
    // runs plays.
    observer.onGame = [&] {
        if (Module1::table().N_GamePlayed >= 50000000)
            platform.keys.commandHeld = true;
    };
    int sampleStart = 0;
    observer.onSample = [&](const tools::Histogram&) {
        if (figure >= 1.0)
            EXPECT_GT(Module1::table().N_Credits, sampleStart);
        else
            EXPECT_EQ(Module1::table().N_Credits, sampleStart - 50);
        sampleStart = Module1::table().N_Credits;
    };
    tools::Histogram h(tools::kBankrollScale);
    const tools::RunResult r = tools::runBankruptcy({50, 100}, table, observer, h);
    EXPECT_FALSE(r.broken);
    EXPECT_EQ(r.samplesStopped, 0);
    EXPECT_EQ(h.samples(), 100);
}

INSTANTIATE_TEST_SUITE_P(Offered, BankruptcyGames, ::testing::ValuesIn(offeredGames()), nameOf);
INSTANTIATE_TEST_SUITE_P(Changed, BankruptcyGames, ::testing::ValuesIn(changedGames()), nameOf);

TEST(BankruptcyFigures, TheGamesOfferedAreAllTested)
{
    testing_support::FakePlatform platform;
    std::vector<std::string> offered;
    for (const rules::GameRecord& g : rules::kCatalogue) {
        Module1::rules().gamekind = g.kind;
        Module1::Set_Games();
        const std::string kind = "kind_" + std::to_string(static_cast<int>(g.kind));
        if (play::isTutorEligible()) {
            offered.push_back(kind);
            continue;
        }
        bonusDrawOff();
        if (play::isTutorEligible())
            offered.push_back(kind + "_bonus_draw_off");
    }
    std::vector<std::string> tested;
    for (const Game& g : offeredGames())
        tested.push_back(g.name);
    EXPECT_EQ(tested, offered);
}

// The multi-times game chooses its holds valuing a hand with the joker at
// the multipliers' mean, 2.7 times its pay, but its automatic game pays
// twice the pay: the engine's own figure is far above what it returns.
TEST(BankruptcyFigures, TheMultiTimesGameReturnsLessThanTheEngineValuesIt)
{
    testing_support::FakePlatform platform;
    Module1::rules().gamekind = 41;
    Module1::Set_Games();
    Module_Count::Engine model;
    Module_Count::installModel(model, Module_Count::shared());
    EXPECT_NEAR(*engine::optimalReturn(model, 4), 1.05988037, 1e-8);
    EXPECT_NEAR(*tools::automaticGameReturn(), 0.8771, 0.0001);
}

// The engine's return of one table's best holds priced by another table.
TEST(BankruptcyFigures, HoldsChosenByOnePayTablePricedByAnother)
{
    testing_support::FakePlatform platform;
    Module1::rules().gamekind = 8;
    Module1::Set_Games();
    Module_Count::Engine chooser, payer;
    Module_Count::installModel(chooser, Module_Count::shared());
    Module_Count::installModel(payer, Module_Count::shared());
    // The same pays: optimal play, bit for bit.
    EXPECT_EQ(engine::returnOfBestHolds(chooser, payer, 3), engine::optimalReturn(chooser, 1));

    // Holds chosen for other pays return less than the best holds for these.
    for (int k = 1; k <= chooser.C_N_HandswithReturn; ++k)
        chooser.C_RHOM[k] = 3.0;
    const std::optional<double> mismatched = engine::returnOfBestHolds(chooser, payer, 2);
    ASSERT_TRUE(mismatched);
    EXPECT_LT(*mismatched, *engine::optimalReturn(payer, 2));
    EXPECT_EQ(engine::returnOfBestHolds(chooser, payer, 5), mismatched);  // whatever the threads

    // Two models: nothing to compare.
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
    Module_Count::Engine jacks;
    Module_Count::installModel(jacks, Module_Count::shared());
    EXPECT_FALSE(engine::returnOfBestHolds(jacks, payer));
}

}  // namespace
