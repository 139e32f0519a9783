// The per-hand entry: what it refuses, what it leaves, and the best and
// second hold.

#include "engine_fixture.h"
#include "support/brute_force_family.h"

using namespace engine_test;
namespace M = Module_Count;

namespace {

class HandAnalysis : public EngineTest {
protected:
    testing_support::UseBruteForce bruteForce;
    void TearDown() override
    {
        EngineTest::TearDown();
        for (const auto& v : bruteForce.family.violations) ADD_FAILURE() << v;
    }
    // The best of the holds other than `except`, by the tie rule.
    static int bestExcept(int except)
    {
        int best = -1;
        for (int h = 31; h >= 0; --h)
            if (h != except && (best < 0 || M::C_EV[h] > M::C_EV[best])) best = h;
        return best;
    }
    static void expectNothingLeft()
    {
        EXPECT_FALSE(M::C_Analysed);
        for (int h = 0; h <= 31; ++h) {
            EXPECT_EQ(M::C_EV[h], 0.0);
            EXPECT_EQ(M::C_Hit[h], 0.0);
            EXPECT_EQ(M::Order[h], 31 - h);
            for (int c = 0; c <= 30; ++c) EXPECT_EQ(M::C_Count[h][c], 0);
        }
        EXPECT_EQ(M::maxEVstrategy, 0);
        EXPECT_EQ(M::max2EVstrategy, 0);
        EXPECT_EQ(M::Predrawhand, "");
        for (int p = 1; p <= 5; ++p) EXPECT_FALSE(M::Hold_EVstrategy[p]);
    }
};

TEST_F(HandAnalysis, RefusesWhatItCannotAnalyse)
{
    using F = M::AnalysisFault;
    struct Case { int model; std::array<int, 5> cards; F fault; };
    const Case cases[] = {
        {1, {0, 2, 3, 4, 5}, F::InvalidCard},      // a face-down card
        {1, {-7, 2, 3, 4, 5}, F::InvalidCard},
        {1, {1, 2, 3, 4, 57}, F::InvalidCard},
        {1, {1, 2, 3, 4, 1000}, F::InvalidCard},
        {1, {1, 2, 3, 4, 53}, F::WildCard},        // a joker in a 52-card game
        {12, {1, 2, 3, 4, 56}, F::WildCard},       // a wild deuce
        {14, {1, 2, 3, 53, 54}, F::WildCard},      // two jokers
        {14, {1, 2, 3, 4, 55}, F::WildCard},
        {1, {1, 2, 3, 4, 1}, F::RepeatedCard},
        {15, {53, 2, 3, 4, 53}, F::RepeatedCard},
    };
    for (const Case& c : cases) {
        install(c.model);
        analyse(hand("As Ks Qs Js Ts"));  // a good hand first, whose results must go
        ASSERT_TRUE(M::C_Analysed);
        analyse(c.cards);
        EXPECT_EQ(M::C_AnalysisFault, c.fault) << "model " << c.model << " card " << c.cards[4];
        expectNothingLeft();
        // The texts still describe the hand asked about.
        EXPECT_EQ(M::Dealthand.size(), 5u);
        EXPECT_EQ(M::C_Hands[31], M::Dealthand);
    }
    // A good hand afterwards is analysed as ever.
    install(1);
    analyse(hand("As Ks Qs Js Ts"));
    EXPECT_TRUE(M::C_Analysed);
    EXPECT_EQ(M::C_AnalysisFault, F::None);
}

TEST_F(HandAnalysis, RefusesAGameWithoutAModel)
{
    install(12);
    analyse(hand("As Ks Qs Js 9d"));
    ASSERT_TRUE(M::C_Analysed);
    install(31);  // "BONUS DRAW BONUS POKER" names no model
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_EQ(M::C_AnalysisFault, M::AnalysisFault::NoModel);
    expectNothingLeft();
    EXPECT_EQ(M::Dealthand, "AKQJ9");

    // Before any model is installed.
    M::C_gamekind = 0;
    M::C_InstalledModel = 0;
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_EQ(M::C_AnalysisFault, M::AnalysisFault::NoModel);
    expectNothingLeft();
}

TEST_F(HandAnalysis, RefusesAModelWhoseCountersAreMissing)
{
    engine::setCounterFamily(engine::Family::OneJoker, engine::noCounters());
    ASSERT_EQ(engine::counterFamily(engine::Family::OneJoker), nullptr);
    EXPECT_FALSE(engine::hasCounters(14));
    EXPECT_TRUE(engine::hasCounters(1));
    install(14);
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_EQ(M::C_AnalysisFault, M::AnalysisFault::NoCounters);
    expectNothingLeft();

    // The default counters again.
    engine::setCounterFamily(engine::Family::OneJoker, nullptr);
    EXPECT_TRUE(engine::hasCounters(14));
    analyse(hand("As Ks Qs Js 9d"));
    EXPECT_TRUE(M::C_Analysed);
}

// The hold-all row is found by the dealt hand's code; two categories with one
// code are reported instead of analysed.
TEST_F(HandAnalysis, RefusesAModelWithTwoCategoriesForOneHand)
{
    install(1);
    M::C_RH[2] = 10;  // as a broken model would
    analyse(hand("As Ks Qs Js Ts"));
    EXPECT_EQ(M::C_AnalysisFault, M::AnalysisFault::AmbiguousModel);
    expectNothingLeft();
    install(1);
}

TEST_F(HandAnalysis, BestAndSecondHoldAreTheFirstTwoOfTheOrder)
{
    install(1);
    const double pays[] = {0, 800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    for (int k = 1; k <= 10; ++k) M::C_RHO[k] = pays[k];

    analyse(hand("2s 7d 9c Jh 4s"));
    const int earlierBest = M::maxEVstrategy;

    // A dealt royal flush: keeping it all is best; the second is the best of
    // the rest, not a hold of the hand before.
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_EQ(M::maxEVstrategy, 31);
    EXPECT_EQ(M::max2EVstrategy, bestExcept(31));
    EXPECT_NE(M::max2EVstrategy, earlierBest);
    EXPECT_EQ(M::C_EV[31], 800.0);
    EXPECT_EQ(M::C_Hit[31], 1.0);
    EXPECT_EQ(M::Predrawhand, "Dealt Natural Royal");

    // Four of a kind and its kicker: holding all five and holding the four
    // return the same; the higher index wins.
    analyse(hand("7s 7d 7c 3h 7h"));
    EXPECT_EQ(M::C_EV[31], M::C_EV[27]);
    EXPECT_EQ(M::maxEVstrategy, 31);
    EXPECT_EQ(M::max2EVstrategy, 27);

    // A pay table of zeros: every return is 0, and the order falls by index.
    for (int k = 1; k <= 10; ++k) M::C_RHO[k] = 0.0;
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_TRUE(M::C_Analysed);
    EXPECT_EQ(M::maxEVstrategy, 31);
    EXPECT_EQ(M::max2EVstrategy, 30);
    EXPECT_EQ(M::Order[31], 0);
}

TEST_F(HandAnalysis, KickerClassesOfDealtFours)
{
    install(4);
    analyse(hand("7s 7d 7c 7h 3h"));
    EXPECT_EQ(M::HRank, 27);
    EXPECT_EQ(M::C_EV[31], M::C_RHO[7]);
    EXPECT_EQ(M::C_EV[31], M::C_EV[26]);
    EXPECT_EQ(M::maxEVstrategy, 31);
    // A low pair is no category: the hold-all row is "nothing".
    install(1);
    analyse(hand("7s 7d 2c 9h 3h"));
    EXPECT_EQ(M::C_Count[31][10], 1);
    EXPECT_EQ(M::C_EV[31], 0.0);
}

TEST_F(HandAnalysis, RunningSumsOfTheBestHold)
{
    install(1);
    M::Initialize_Count_J();
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_EQ(M::F_Count[1], 1.0);
    analyse(hand("Ts Js Qs Ks As"));
    EXPECT_EQ(M::F_Count[1], 2.0);
    double total = 0;
    for (int k = 1; k <= 10; ++k) total += M::F_Count[k];
    EXPECT_DOUBLE_EQ(total, 2.0);
}

// A hand of a natural model after a hand with the joker is named as a
// natural hand, not from the joker hand's positions.
TEST_F(HandAnalysis, NaturalHandAfterAJokerHand)
{
    install(14);
    analyse(hand("W As 3d 8c 9h"));
    ASSERT_TRUE(M::C_Analysed);
    EXPECT_EQ(M::HN_Jokers, 1);
    install(1);
    const double pays[] = {0, 800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    for (int k = 1; k <= 10; ++k) M::C_RHO[k] = pays[k];
    analyse(hand("As 4d 8c 9h Ks"));
    ASSERT_TRUE(M::C_Analysed);
    EXPECT_EQ(M::HN_Jokers, 0);
    EXPECT_EQ(M::Predrawhand.rfind("Wild", 0), std::string::npos) << M::Predrawhand;
}

// A sanity figure known from the game: four to a royal, ace-king-queen-jack
// suited, in 9/6 Jacks or Better returns 872 / 47.
TEST_F(HandAnalysis, FourToARoyal)
{
    install(1);
    const double pays[] = {0, 800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    for (int k = 1; k <= 10; ++k) M::C_RHO[k] = pays[k];
    analyse(hand("As Ks Qs Js 3d"));
    EXPECT_DOUBLE_EQ(M::C_EV[26], 872.0 / 47.0);
    EXPECT_EQ(M::maxEVstrategy, 26);
    EXPECT_EQ(M::Predrawhand, "4RF 1gap 4Hi (AJQKs)");
}

}  // namespace
