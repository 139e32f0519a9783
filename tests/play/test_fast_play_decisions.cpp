// Auto Very Fast and Auto Fast take the best hold of a deal whose class was
// seen before from the engine's decision table. They must play exactly the
// games the full analysis plays: the same holds, draws, wins, credits,
// frequency rows, running sums and decisions the tutor records, through
// the table's fills and hits, game switches and edited pays. Whatever
// reads the engine between or inside the games (the events, a shown game's
// tutor box) finds the full analysis of the hand.

#include "commands_fixture.h"

#include "engine/engine.h"
#include "engine/rule_models.h"
#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/automatic_game.h"
#include "play/commands/fast_play.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace play_test {
namespace {

// What one game did, as the tutor sees it when it records the decision.
struct Game {
    std::array<int, 13> cards{};
    unsigned held = 0;
    int finalRank = 0;
    int win = 0;
    int best = 0;
    int second = 0;
    double bestReturn = 0.0;
    double secondReturn = 0.0;
    double bestHit = 0.0;
    double yourReturn = 0.0;
    double yourHit = 0.0;
    bool operator==(const Game&) const = default;
};

// What a run left behind.
struct Played {
    std::vector<Game> games;
    std::array<double, 41> s0{}, s1{}, s2{};
    std::array<double, 71> sums{}, jokerSums{};
    int credits = 0;
    int played = 0;
    int lastRank = 0;
    // The last analysis as a reader after the run sees it.
    std::array<double, 33> ev{}, hit{};
    std::array<int, 33> order{};
    std::array<std::string, 33> holds;
    std::string phrase;
    bool operator==(const Played&) const = default;
};

// The full analysis of the dealt five of the last deal, with an engine of
// its own under the model and pays of the table's engine (which takes those
// of the game in force at each deal).
struct FullAnalysis {
    std::array<double, 33> ev{}, hit{};
    std::array<int, 33> order{};
    int best = 0, second = 0;
    std::array<std::string, 33> holds;
    std::string phrase;
    bool operator==(const FullAnalysis&) const = default;

    static FullAnalysis of(const Module_Count::Engine& e)
    {
        return {e.C_EV, e.C_Hit, e.Order, e.maxEVstrategy, e.max2EVstrategy, e.C_Hands, e.Predrawhand};
    }
    static FullAnalysis ofDealtHand()
    {
        Module_Count::Engine e;
        Module_Count::installModel(e, play::tableEngine());
        for (int p = 0; p < 5; ++p)
            e.D_Cards[p + 1] = Module1::rules().RowCards[p];
        Module_Count::COUNT_HANDANALYSIS(e);
        return of(e);
    }
};

// The tutor's port as the table's tutor uses the engine: the automatic
// hold, and at each decision the returns and chances of the hold played
// and of the best hold. A shown game's box is checked against the full
// analysis of its deal.
class DecisionsTutor final : public play::ports::TutorPort {
public:
    void Record_Return() override
    {
        const Module_Count::Engine& e = play::tableEngine();
        const int your = Calc_YourPlay();
        Game g;
        std::copy_n(Module1::rules().RowCards.begin(), 13, g.cards.begin());
        for (int p = 0; p < 5; ++p)
            if (Module_DoubleDown::doubleDown().Btn_Select[p])
                g.held |= 1u << p;
        g.finalRank = Module1::rules().HRank;
        g.win = Module1::table().N_Win;
        g.best = e.maxEVstrategy;
        g.second = e.max2EVstrategy;
        g.bestReturn = e.C_EV[g.best];
        g.secondReturn = e.C_EV[g.second];
        g.bestHit = e.C_Hit[g.best];
        g.yourReturn = e.C_EV[your];
        g.yourHit = e.C_Hit[your];
        games.push_back(g);
    }
    void Draw_StatStrategy() override
    {
        ++boxes;
        if (FullAnalysis::of(play::tableEngine()) != FullAnalysis::ofDealtHand())
            ++staleBoxes;
    }

    std::vector<Game> games;
    int boxes = 0;
    int staleBoxes = 0;
};

// Ctrl is held once the games played reach `stopAt`.
class StopKeys final : public platform::KeyState {
public:
    bool command() override { return Module1::table().N_GamePlayed >= stopAt; }
    bool option() override { return false; }
    bool shift() override { return false; }
    bool isDown(platform::Key) override { return false; }
    int stopAt = 0;
};

// A tick every fifth reading: the run lets its events run every few games,
// and the waits of a shown game end.
class ReadingClock final : public platform::Clock {
public:
    std::int64_t ticks() override { return ++readings_ / 5; }

private:
    std::int64_t readings_ = 0;
};

class FastPlayDecisionsTest : public CommandsTest {
protected:
    FastPlayDecisionsTest()
    {
        static const bool engineReady = [] {
            Module_Count::COUNT_INITIALIZE(play::tableEngine());
            return true;
        }();
        (void)engineReady;
        play::ports::ports().tutor = &tutor;
        platform::services().keys = &keys;
        platform::services().clock = &clock;
        Module1::settings().P_DuringVFPlay = 0;
        Module1::settings().P_PayoutSpeed = 0;
        play::tableDecisions().clear();
    }
    ~FastPlayDecisionsTest() override
    {
        play::tableDecisions().clear();
        play::ports::ports().tutor = &ports.tutor;
        platform::services().keys = &platform.keys;
        platform::services().clock = &platform.clock;
        platform::services().random = &platform.random;
    }

    // `games` games from a fresh table state and seed, by Very Fast (or
    // Auto Fast) play, or game by game with the full analysis.
    Played play(int games, std::uint64_t seed, bool fastPlay, bool autoFast = false)
    {
        Module1::Table& t = Module1::table();
        t.N_Credits = 100000;
        t.N_GamePlayed = 0;
        t.S0_FREQ = {};
        t.S1_FREQ = {};
        t.S2_FREQ = {};
        t.GameStatus = Module1::game_status::Ready;
        play::tableEngine().F_Count = {};
        play::tableEngine().F_Count_J = {};
        platform::SeededRandom random(seed);
        platform::services().random = &random;
        tutor.games.clear();
        if (fastPlay) {
            keys.stopAt = games;
            pump.hook = [this] {
                // The events find the whole analysis of the last deal.
                ++events;
                const auto& rows = Module1::rules().RowCards;
                if (std::equal(rows.begin(), rows.begin() + 5, checkedDeal.begin()))
                    return;
                std::copy_n(rows.begin(), 5, checkedDeal.begin());
                if (FullAnalysis::of(play::tableEngine()) != FullAnalysis::ofDealtHand())
                    ++staleEvents;
            };
            EXPECT_TRUE(play::commands::runFastPlay(autoFast ? play::commands::FastMode::AutoFast
                                                             : play::commands::FastMode::VeryFast));
            pump.hook = nullptr;
        } else {
            t.VeryFast = !autoFast;
            t.AutoFast = autoFast;
            for (int i = 0; i < games; ++i)
                EXPECT_TRUE(Module1::Play_1Game());
            t.VeryFast = t.AutoFast = false;
        }
        platform::services().random = &platform.random;

        Played run;
        run.games = tutor.games;
        run.s0 = t.S0_FREQ;
        run.s1 = t.S1_FREQ;
        run.s2 = t.S2_FREQ;
        const Module_Count::Engine& e = play::tableEngine();
        run.sums = e.F_Count;
        run.jokerSums = e.F_Count_J;
        run.credits = t.N_Credits;
        run.played = t.N_GamePlayed;
        run.lastRank = t.lastgameHRank;
        run.ev = e.C_EV;
        run.hit = e.C_Hit;
        run.order = e.Order;
        run.holds = e.C_Hands;
        run.phrase = e.Predrawhand;
        return run;
    }

    // The same games by both ways, game for game. (A run looks at Ctrl only
    // when its events have run, so it may play a game more than asked.)
    void expectSameGames(const std::string& what, int games, std::uint64_t seed)
    {
        fromTable = 0;
        const auto before = play::tableDecisions().counts();
        const Played fast = play(games, seed, true);
        const auto after = play::tableDecisions().counts();
        fromTable = after.fromTable - before.fromTable;
        ASSERT_GE(fast.played, games) << what;
        const Played full = play(fast.played, seed, false);
        ASSERT_EQ(fast.games.size(), static_cast<std::size_t>(fast.played)) << what;
        ASSERT_EQ(full.games.size(), fast.games.size()) << what;
        for (std::size_t i = 0; i < full.games.size(); ++i)
            ASSERT_EQ(fast.games[i], full.games[i]) << what << ", game " << i + 1;
        EXPECT_TRUE(fast == full) << what;
    }

    DecisionsTutor tutor;
    StopKeys keys;
    ReadingClock clock;
    long events = 0;
    long staleEvents = 0;
    std::array<int, 5> checkedDeal{};
    std::int64_t fromTable = 0;
};

// The games the engine analyses in play (not those of two jokers or a bonus
// draw, where the automatic play is not offered), each with a game of
// another rule model whose decisions fill the table before it.
struct EngineGame {
    int kind = 0;
    int before = 0;
    std::string name;
};

void PrintTo(const EngineGame& game, std::ostream* os) { *os << game.name << " (kind " << game.kind << ")"; }

std::vector<EngineGame> engineGames()
{
    std::vector<EngineGame> games;
    for (const rules::GameRecord& g : rules::kCatalogue)
        if (Module_Count::isEngineModel(g.engineModel) && g.jokers < 2 && !g.flags.F_BonusDraw
            && !g.flags.F_KickerBonusDraw) {
            const int before = g.engineModel == rules::findGame(1)->engineModel ? 4 : 1;
            std::string name;
            for (char c : g.caption)
                if (std::isalnum(static_cast<unsigned char>(c)))
                    name += c;
            games.push_back({g.kind, before, name});
        }
    return games;
}

class FastPlayEveryGameTest : public FastPlayDecisionsTest, public ::testing::WithParamInterface<EngineGame> {};

// Every way of the table in each game: a switch from another game's table
// starts it afresh, the game's first run fills it, the same deals again
// come from it, and an edited pay table empties it (no decision priced for
// the old pays is reused) before it fills again.
TEST_P(FastPlayEveryGameTest, VeryFastPlaysTheGamesOfTheFullAnalysis)
{
    constexpr int kGames = 200;
    const EngineGame& game = GetParam();
    const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(game.kind);

    setGame(game.before);
    expectSameGames("the game before", kGames / 2, seed + 1);
    setGame(game.kind);
    ASSERT_TRUE(play::isTutorEligible());
    expectSameGames("after a switch", kGames, seed);
    EXPECT_LT(fromTable, kGames / 10);  // not the other game's decisions
    expectSameGames("the same deals again", kGames, seed);
    EXPECT_GT(fromTable, kGames * 9 / 10);

    // The pay editor: the lowest win pays three times as much.
    Module1::Rules& rs = Module1::rules();
    int lowest = 0;
    for (int row = 1; row <= rs.N_HandswithReturn; ++row)
        if (rs.RHO[row] > 0.0)
            lowest = row;
    ASSERT_GT(lowest, 0);
    const auto enginePays = Module_Count::shared().C_RHO;
    rs.RHO[lowest] *= 3.0;
    Module1::Set_C_RHO();
    ASSERT_NE(Module_Count::shared().C_RHO, enginePays);
    expectSameGames("edited pays", kGames, seed);
    EXPECT_LT(fromTable, kGames / 10);  // not the decisions priced for the old pays
    expectSameGames("edited pays, the same deals again", kGames, seed);
    EXPECT_GT(fromTable, kGames * 9 / 10);

    EXPECT_GT(events, 20);
    EXPECT_EQ(staleEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(EngineGames, FastPlayEveryGameTest, ::testing::ValuesIn(engineGames()),
                         [](const ::testing::TestParamInfo<EngineGame>& info) { return info.param.name; });

// Games of the same rule model whose decisions differ: Joker Doubles pays
// hands made with the joker twice, and the multi-times game has the pays
// of Bonus Joker Wild and only another multiplier for those hands.
TEST_F(FastPlayDecisionsTest, SameModelOtherJokerMultiplier)
{
    constexpr int kGames = 300;

    setGame(8);
    expectSameGames("Joker Wild", kGames, 13);
    setGame(9);
    expectSameGames("Joker Doubles after Joker Wild", kGames, 13);
    EXPECT_LT(fromTable, kGames / 10);

    setGame(20);
    expectSameGames("Bonus Joker Wild", kGames, 14);
    const auto pays = Module1::rules().RHO;
    const auto enginePays = Module_Count::shared().C_RHO;
    setGame(41);
    Module1::rules().RHO = pays;
    Module1::Set_C_RHO();
    ASSERT_EQ(Module_Count::shared().C_RHO, enginePays);
    expectSameGames("Multi-times Joker Poker with the pays of Bonus Joker Wild", kGames, 14);
    EXPECT_LT(fromTable, kGames / 10);
    EXPECT_EQ(staleEvents, 0);
}

// The hard-hand deal mode deals again while the best hold is clearly ahead
// of the runner-up: the returns of both come from the table.
TEST_F(FastPlayDecisionsTest, HardHandDeals)
{
    Module1::settings().F_DealMode = true;
    setGame(4);
    expectSameGames("Double Double Bonus, hard hands", 60, 21);
    expectSameGames("Double Double Bonus, hard hands again", 60, 21);
    EXPECT_GT(fromTable, 60);  // more than one deal a game
    EXPECT_EQ(staleEvents, 0);
}

// Auto Fast shows every win with the tutor's box of the full analysis.
TEST_F(FastPlayDecisionsTest, AutoFastShowsTheFullAnalysisOfEveryShownGame)
{
    Module_StatStrategy::modes().F_ShowEV = true;
    Module_StatStrategy::modes().F_ShowBestPlay = true;
    for (int kind : {1, 8}) {
        setGame(kind);
        play(40, 31, true, true);  // fills the table
        tutor.boxes = tutor.staleBoxes = 0;
        const Played fast = play(40, 31, true, true);
        const Played full = play(fast.played, 31, false, true);
        EXPECT_TRUE(fast == full) << "kind " << kind;
        EXPECT_GT(tutor.boxes, 5) << "kind " << kind;
        EXPECT_EQ(tutor.staleBoxes, 0) << "kind " << kind;
    }
    EXPECT_EQ(staleEvents, 0);
}

}  // namespace
}  // namespace play_test
