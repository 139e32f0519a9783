// The per-hand entry: what it refuses, what it leaves, and the best and
// second hold.

#include "brute_force_fixture.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

using namespace engine_test;
namespace M = Module_Count;

namespace {

class HandAnalysis : public BruteForceEngineTest {
protected:
    // The best of the holds other than `except`, by the tie rule.
    static int bestExcept(int except)
    {
        int best = -1;
        for (int h = 31; h >= 0; --h)
            if (h != except && (best < 0 || eng().C_EV[h] > eng().C_EV[best]))
                best = h;
        return best;
    }
    static void expectNothingLeft()
    {
        EXPECT_FALSE(eng().C_Analysed);
        for (int h = 0; h <= 31; ++h) {
            EXPECT_EQ(eng().C_EV[h], 0.0);
            EXPECT_EQ(eng().C_Hit[h], 0.0);
            EXPECT_EQ(eng().Order[h], 31 - h);
            for (int c = 0; c <= 30; ++c)
                EXPECT_EQ(eng().C_Count[h][c], 0);
        }
        EXPECT_EQ(eng().maxEVstrategy, 0);
        EXPECT_EQ(eng().max2EVstrategy, 0);
        EXPECT_EQ(eng().Predrawhand, "");
        for (int p = 1; p <= 5; ++p)
            EXPECT_FALSE(eng().Hold_EVstrategy[p]);
    }
};

TEST_F(HandAnalysis, RefusesWhatItCannotAnalyse)
{
    using F = M::AnalysisFault;
    struct Case {
        int model;
        std::array<int, 5> cards;
        F fault;
    };
    const Case cases[] = {
        {1, {0, 2, 3, 4, 5}, F::InvalidCard},  // a face-down card
        {1, {-7, 2, 3, 4, 5}, F::InvalidCard},    {1, {1, 2, 3, 4, 57}, F::InvalidCard},
        {1, {1, 2, 3, 4, 1000}, F::InvalidCard},  {1, {1, 2, 3, 4, 53}, F::WildCard},  // a joker in a 52-card game
        {12, {1, 2, 3, 4, 56}, F::WildCard},                                           // a wild deuce
        {14, {1, 2, 3, 53, 54}, F::WildCard},                                          // two jokers
        {14, {1, 2, 3, 4, 55}, F::WildCard},      {1, {1, 2, 3, 4, 1}, F::RepeatedCard},
        {15, {53, 2, 3, 4, 53}, F::RepeatedCard},
    };
    for (const Case& c : cases) {
        install(c.model);
        analyse(hand("As Ks Qs Js Ts"));  // a good hand first, whose results must go
        ASSERT_TRUE(eng().C_Analysed);
        analyse(c.cards);
        EXPECT_EQ(eng().C_AnalysisFault, c.fault) << "model " << c.model << " card " << c.cards[4];
        expectNothingLeft();
        // The texts still describe the hand asked about.
        EXPECT_EQ(eng().Dealthand.size(), 5u);
        EXPECT_EQ(eng().C_Hands[31], eng().Dealthand);
    }
    // A good hand afterwards is analysed as ever.
    install(1);
    analyse(hand("As Ks Qs Js Ts"));
    EXPECT_TRUE(eng().C_Analysed);
    EXPECT_EQ(eng().C_AnalysisFault, F::None);
}

TEST_F(HandAnalysis, RefusesAGameWithoutAModel)
{
    install(12);
    analyse(hand("As Ks Qs Js 9d"));
    ASSERT_TRUE(eng().C_Analysed);
    install(31);  // "BONUS DRAW BONUS POKER" names no model
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_EQ(eng().C_AnalysisFault, M::AnalysisFault::NoModel);
    expectNothingLeft();
    EXPECT_EQ(eng().Dealthand, "AKQJ9");

    // Before any model is installed.
    eng().C_gamekind = 0;
    eng().C_InstalledModel = 0;
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_EQ(eng().C_AnalysisFault, M::AnalysisFault::NoModel);
    expectNothingLeft();
}

TEST_F(HandAnalysis, RefusesAModelWhoseCountersAreMissing)
{
    eng().setCounterFamily(engine::Family::OneJoker, engine::noCounters());
    ASSERT_EQ(eng().counterFamily(engine::Family::OneJoker), nullptr);
    EXPECT_FALSE(engine::hasCounters(eng(), 14));
    EXPECT_TRUE(engine::hasCounters(eng(), 1));
    install(14);
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_EQ(eng().C_AnalysisFault, M::AnalysisFault::NoCounters);
    expectNothingLeft();

    // The engine's own counters again.
    eng().setCounterFamily(engine::Family::OneJoker, nullptr);
    EXPECT_TRUE(engine::hasCounters(eng(), 14));
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_TRUE(eng().C_Analysed);
}

// The hold-all row is found by the dealt hand's code; two categories with one
// code are reported instead of analysed.
TEST_F(HandAnalysis, RefusesAModelWithTwoCategoriesForOneHand)
{
    install(1);
    eng().C_RH[2] = 10;  // as a broken model would
    analyse(hand("As Ks Qs Js Ts"));
    EXPECT_EQ(eng().C_AnalysisFault, M::AnalysisFault::AmbiguousModel);
    expectNothingLeft();
    install(1);
}

TEST_F(HandAnalysis, BestAndSecondHoldAreTheFirstTwoOfTheOrder)
{
    install(1);
    const double pays[] = {0, 800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    for (int k = 1; k <= 10; ++k)
        eng().C_RHO[k] = pays[k];

    analyse(hand("2s 7d 9c Jh 4s"));
    const int earlierBest = eng().maxEVstrategy;

    // A dealt royal flush: keeping it all is best; the second is the best of
    // the rest, not a hold of the hand before.
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_EQ(eng().maxEVstrategy, 31);
    EXPECT_EQ(eng().max2EVstrategy, bestExcept(31));
    EXPECT_NE(eng().max2EVstrategy, earlierBest);
    EXPECT_EQ(eng().C_EV[31], 800.0);
    EXPECT_EQ(eng().C_Hit[31], 1.0);
    EXPECT_EQ(eng().Predrawhand, "Dealt Natural Royal");

    // Four of a kind and its kicker: holding all five and holding the four
    // return the same; the higher index wins.
    analyse(hand("7s 7d 7c 3h 7h"));
    EXPECT_EQ(eng().C_EV[31], eng().C_EV[27]);
    EXPECT_EQ(eng().maxEVstrategy, 31);
    EXPECT_EQ(eng().max2EVstrategy, 27);

    // A pay table of zeros: every return is 0, and the order falls by index.
    for (int k = 1; k <= 10; ++k)
        eng().C_RHO[k] = 0.0;
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_TRUE(eng().C_Analysed);
    EXPECT_EQ(eng().maxEVstrategy, 31);
    EXPECT_EQ(eng().max2EVstrategy, 30);
    EXPECT_EQ(eng().Order[31], 0);
}

TEST_F(HandAnalysis, KickerClassesOfDealtFours)
{
    install(4);
    analyse(hand("7s 7d 7c 7h 3h"));
    EXPECT_EQ(eng().HRank, 27);
    EXPECT_EQ(eng().C_EV[31], eng().C_RHO[7]);
    EXPECT_EQ(eng().C_EV[31], eng().C_EV[26]);
    EXPECT_EQ(eng().maxEVstrategy, 31);
    // A low pair is no category: the hold-all row is "nothing".
    install(1);
    analyse(hand("7s 7d 2c 9h 3h"));
    EXPECT_EQ(eng().C_Count[31][10], 1);
    EXPECT_EQ(eng().C_EV[31], 0.0);
}

TEST_F(HandAnalysis, RunningSumsOfTheBestHold)
{
    install(1);
    M::Initialize_Count_J(eng());
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_EQ(eng().F_Count[1], 1.0);
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_EQ(eng().F_Count[1], 2.0);
    double total = 0;
    for (int k = 1; k <= 10; ++k)
        total += eng().F_Count[k];
    EXPECT_DOUBLE_EQ(total, 2.0);
}

// A hand of a natural model after a hand with the joker is named as a
// natural hand, not from the joker hand's positions.
TEST_F(HandAnalysis, NaturalHandAfterAJokerHand)
{
    install(14);
    analyse(hand("W As 3d 8c 9h"));
    ASSERT_TRUE(eng().C_Analysed);
    EXPECT_EQ(eng().HN_Jokers, 1);
    install(1);
    const double pays[] = {0, 800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    for (int k = 1; k <= 10; ++k)
        eng().C_RHO[k] = pays[k];
    analyse(hand("As 4d 8c 9h Ks"));
    ASSERT_TRUE(eng().C_Analysed);
    EXPECT_EQ(eng().HN_Jokers, 0);
    EXPECT_EQ(eng().Predrawhand.rfind("Wild", 0), std::string::npos) << eng().Predrawhand;
}

// A sanity figure known from the game: four to a royal, ace-king-queen-jack
// suited, in 9/6 Jacks or Better returns 872 / 47.
TEST_F(HandAnalysis, FourToARoyal)
{
    install(1);
    const double pays[] = {0, 800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    for (int k = 1; k <= 10; ++k)
        eng().C_RHO[k] = pays[k];
    analyse(hand("As Ks Qs Js 3d"));
    EXPECT_DOUBLE_EQ(eng().C_EV[26], 872.0 / 47.0);
    EXPECT_EQ(eng().maxEVstrategy, 26);
    EXPECT_EQ(eng().Predrawhand, "4RF 1gap 4Hi (AJQKs)");
}

// Engines share no state: analyses interleaved between engines of different
// models, and run on threads side by side, give what each hand gives in an
// engine of its own.
TEST_F(EngineTest, EnginesKeepTheirOwnState)
{
    const int models[] = {1, 12, 52};
    std::mt19937 random(77);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    std::vector<std::array<int, 5>> hands(60);
    for (auto& h : hands) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), 5, h.begin());
    }
    auto analyseIn = [](Module_Count::Engine& e, const std::array<int, 5>& cards) {
        for (int p = 0; p < 5; ++p)
            e.D_Cards[p + 1] = cards[p];
        Module_Count::COUNT_HANDANALYSIS(e);
        return e.C_EV;
    };
    auto alone = [&](int model, const std::array<int, 5>& cards) {
        Module_Count::Engine e;
        e.C_gamekind = model;
        Module_Count::Set_Rule(e);
        return analyseIn(e, cards);
    };

    std::array<Module_Count::Engine, 3> engines;
    for (int m = 0; m < 3; ++m) {
        engines[m].C_gamekind = models[m];
        Module_Count::Set_Rule(engines[m]);
    }
    for (const auto& h : hands)
        for (int m = 0; m < 3; ++m)
            ASSERT_EQ(analyseIn(engines[m], h), alone(models[m], h)) << "model " << models[m];

    std::array<std::vector<std::array<double, 33>>, 3> seen;
    std::vector<std::thread> threads;
    for (int m = 0; m < 3; ++m)
        threads.emplace_back([&, m] {
            for (const auto& h : hands)
                seen[m].push_back(analyseIn(engines[m], h));
        });
    for (auto& t : threads)
        t.join();
    for (int m = 0; m < 3; ++m)
        for (std::size_t i = 0; i < hands.size(); ++i)
            EXPECT_EQ(seen[m][i], alone(models[m], hands[i])) << "model " << models[m];
}

}  // namespace
