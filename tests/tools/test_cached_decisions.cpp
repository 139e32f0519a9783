// The automatic game with the engine's decisions taken from its table plays
// exactly the games the full analysis plays: the same holds, the same
// hard-hand deals, the same statistics, and afterwards the same results of
// the last analysis.

#include "live_game.h"

#include "engine/analysis_cache.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "tutor/current_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// What one automatic game did, and what the tutor would have recorded.
struct Game {
    unsigned held = 0;
    int finalRank = 0;
    int credits = 0;
    int best = 0;
    int second = 0;
    double bestReturn = 0.0;
    double secondReturn = 0.0;
    double bestHit = 0.0;
    bool operator==(const Game&) const = default;
};

struct Played {
    std::vector<Game> games;
    std::array<double, 41> s0{}, s1{}, s2{};
    std::array<double, 71> sums{};
    int played = 0;
    // The last analysis as a reader after the run sees it.
    std::array<double, 33> ev{}, hit{};
    std::array<int, 33> order{};
    std::array<std::string, 33> holds;
    std::string dealt, phrase;
    bool operator==(const Played&) const = default;
};

class CachedDecisions : public tools_test::LiveGameTest {
protected:
    Played play(int games, bool cached, std::uint64_t seed, bool clearTable)
    {
        tools_test::resetGameState();
        Module1::settings().F_DealMode = hardHands;
        reseed(seed);
        if (clearTable)
            play::tableDecisions().clear();
        const Module_Count::Engine& e = play::tableEngine();
        const Module1::Table& t = Module1::table();
        Played run;
        {
            std::optional<engine::CachedAnalysisScope> scope;
            if (cached)
                scope.emplace(play::tableDecisions());
            for (int i = 0; i < games; ++i) {
                EXPECT_TRUE(Module1::Play_1Game());
                Game g;
                for (int p = 0; p < 5; ++p)
                    if (Module_DoubleDown::doubleDown().Btn_Select[p])
                        g.held |= 1u << p;
                g.finalRank = Module1::rules().HRank;
                g.credits = t.N_Credits;
                g.best = e.maxEVstrategy;
                g.second = e.max2EVstrategy;
                g.bestReturn = e.C_EV[e.maxEVstrategy];
                g.secondReturn = e.C_EV[e.max2EVstrategy];
                g.bestHit = e.C_Hit[e.maxEVstrategy];
                run.games.push_back(g);
            }
        }
        run.s0 = t.S0_FREQ;
        run.s1 = t.S1_FREQ;
        run.s2 = t.S2_FREQ;
        run.sums = e.F_Count;
        run.played = t.N_GamePlayed;
        run.ev = e.C_EV;
        run.hit = e.C_Hit;
        run.order = e.Order;
        run.holds = e.C_Hands;
        run.dealt = e.Dealthand_long;
        run.phrase = e.Predrawhand;
        return run;
    }

    void expectSameGames(int kind, int games, std::uint64_t seed)
    {
        setGame(kind);
        const Played full = play(games, false, seed, true);
        const Played cold = play(games, true, seed, true);
        const auto coldCounts = play::tableDecisions().counts();
        const Played warm = play(games, true, seed, false);
        const auto warmCounts = play::tableDecisions().counts();
        ASSERT_EQ(full.games.size(), static_cast<std::size_t>(games));
        for (int i = 0; i < games; ++i) {
            ASSERT_EQ(cold.games[i], full.games[i]) << "kind " << kind << ", game " << i + 1 << " (empty table)";
            ASSERT_EQ(warm.games[i], full.games[i]) << "kind " << kind << ", game " << i + 1 << " (full table)";
        }
        EXPECT_TRUE(cold == full) << "kind " << kind;
        EXPECT_TRUE(warm == full) << "kind " << kind;
        // The second run took nearly every decision from the table.
        EXPECT_GT(warmCounts.fromTable - coldCounts.fromTable, games * 9 / 10) << "kind " << kind;
    }

    bool hardHands = false;
};

TEST_F(CachedDecisions, JacksOrBetter) { expectSameGames(1, 1500, 20240611); }

TEST_F(CachedDecisions, HardHandDeals)
{
    hardHands = true;
    expectSameGames(1, 300, 77);
}

TEST_F(CachedDecisions, KickerQualifiedAndNinesAndSixesGames)
{
    for (int kind : {2, 4, 5, 14, 23})
        expectSameGames(kind, 400, 1000 + kind);
}

// The one-joker games: Joker Wild, the same model with other joker
// multipliers (Joker Doubles), and the deluxe model with and without the
// multi-times feature.
TEST_F(CachedDecisions, OneJokerGames)
{
    for (int kind : {8, 9, 20, 41})
        expectSameGames(kind, 400, 2000 + kind);
}

// A pay changed between two runs empties the table: the second run plays as
// the full analysis does under the new pays.
TEST_F(CachedDecisions, ChangedPaysNeverLeaveAStaleDecision)
{
    setGame(1);
    play(800, true, 9, true);
    const std::int64_t classes = play::tableDecisions().counts().classes;
    EXPECT_GT(classes, 0);
    Module1::rules().RHO[9] = 0.0;  // jacks or better no longer pay
    Module1::rules().RHO[1] = 4000.0;
    Module1::Set_C_RHO();
    const Played full = play(800, false, 9, false);
    const Played cached = play(800, true, 9, false);
    EXPECT_TRUE(cached == full);
    EXPECT_LE(play::tableDecisions().counts().classes, classes);
}

// The tutor reads the analysis while the automatic game chooses its hold
// and when it records the decision at the hand's end: reading changes
// nothing, the hold read is the full analysis's best one, and the returns
// and chances recorded are the full analysis's, a decision from the table
// as much as a hand analysed.
class ReadingTutor final : public play::ports::TutorPort {
public:
    void Auto_Hold() override
    {
        const tutor::HandAnalysis hand = read();
        if (hand.usable())
            holds.push_back(hand.best);
        TutorPort::Auto_Hold();
    }
    void Record_Return() override
    {
        const tutor::HandAnalysis hand = read();
        if (hand.usable())
            recorded.emplace_back(hand.ev[hand.best], hand.hit[hand.best]);
    }
    bool unchanged = true;
    std::vector<int> holds;
    std::vector<std::pair<double, double>> recorded;

private:
    tutor::HandAnalysis read()
    {
        const Module_Count::Engine& e = play::tableEngine();
        const auto sums = e.F_Count;
        const auto ev = e.C_EV;
        const auto hit = e.C_Hit;
        const int rank = e.HRank;
        const tutor::HandAnalysis hand = tutor::currentAnalysis();
        unchanged = unchanged && e.F_Count == sums && e.C_EV == ev && e.C_Hit == hit && e.HRank == rank;
        return hand;
    }
};

TEST_F(CachedDecisions, ReadingTheTutorsAnalysisChangesNothing)
{
    setGame(1);
    const play::ports::Ports before = play::ports::ports();
    ReadingTutor full, cold, warm;
    play::ports::ports().tutor = &full;
    play(600, false, 5, true);
    play::ports::ports().tutor = &cold;
    play(600, true, 5, true);
    play::ports::ports().tutor = &warm;
    play(600, true, 5, false);
    play::ports::ports() = before;
    EXPECT_GT(play::tableDecisions().counts().fromTable, 500);
    ASSERT_EQ(full.holds.size(), 600u);
    ASSERT_EQ(full.recorded.size(), 600u);
    for (const ReadingTutor* run : {&cold, &warm}) {
        EXPECT_EQ(run->holds, full.holds);
        EXPECT_EQ(run->recorded, full.recorded);
        EXPECT_TRUE(run->unchanged);
    }
    EXPECT_TRUE(full.unchanged);
}

}  // namespace
