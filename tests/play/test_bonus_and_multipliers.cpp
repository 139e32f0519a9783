// The bonus draw of the bonus-draw games and the random multipliers of the
// multi-times games.

#include "play_fixture.h"

#include "engine/engine_state.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/bonus_draw.h"
#include "play/detail/controller_state.h"
#include "play/detail/draw_step.h"
#include "play/detail/pays.h"
#include "play/detail/win_sounds.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/evaluator.h"
#include "rules/rules_state.h"

namespace play_test {
namespace {

// Fixture for calling the bonus draw directly on a chosen final hand.
class BonusDrawTest : public PlayTest {
protected:
    // A final hand in place, evaluated, with its three extra cards.
    void finalHand(std::vector<int> five, std::vector<int> extra)
    {
        // The five cards go into D_Cards from index 1, and the three extra cards into
        // RowCards[10..12]. The hand is then evaluated and a wager of 1 set, so a win can be
        // computed.
        for (int p = 0; p < 5; ++p)
            Module_Count::shared().D_Cards[p + 1] = five[static_cast<std::size_t>(p)];
        for (int k = 0; k < 3; ++k)
            Module1::rules().RowCards[10 + k] = extra[static_cast<std::size_t>(k)];
        ASSERT_TRUE(Module1::Description_Or_Report());
        Module1::table().N_Wager = 1;
    }
};

// Of the 13 cards, the first five are dealt and the next five replace discards in order. The last
// three, 7h Kd Qd, are the bonus draw's extra cards. Holding the trips draws 3c and 5d, and the
// bonus draw puts 7h and Kd in their places for four of a kind.
TEST_F(BonusDrawTest, ThreeOfAKindEarnsAnExtraDrawForTheOddCards)
{
    setGame(31);  // Bonus Draw Bonus Poker
    Module1::table().N_Credits = 10;
    dealNext("7s 7d 7c 2h 9s 3c 5d 4h 6h 8h 7h Kd Qd");
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    ASSERT_TRUE(Module1::Ctrl_Deal());
    // The bonus-draw game is not analysed by the engine.
    EXPECT_FALSE(play::currentHandAnalysed());
    holdPositions({0, 1, 2});
    ASSERT_TRUE(Module1::Ctrl_Deal());

    EXPECT_EQ(hand(), fiveCards("7s 7d 7c 7h Kd"));
    EXPECT_EQ(Module1::table().BonusDraw_Card[1], cards("3c")[0]);
    EXPECT_EQ(Module1::table().BonusDraw_Card[2], cards("5d")[0]);
    EXPECT_TRUE(log.has("pips 3 " + std::to_string(cards("3c")[0]) + " slot 1"));
    EXPECT_TRUE(log.has("pips 4 " + std::to_string(cards("5d")[0]) + " slot 1"));
    EXPECT_TRUE(log.has("sound Rescue"));
    EXPECT_TRUE(log.has("Show_Msg 11"));
    EXPECT_TRUE(Module1::table().F_Retrigger);
    const int pay = static_cast<int>(Module1::rules().RHO[Module1::rules().InvRH[Module1::rules().HRank]]);
    EXPECT_GT(pay, 3);
    EXPECT_EQ(Module1::table().N_Win, pay);

    ASSERT_TRUE(Module1::Ctrl_Collect());
    // After collecting, the credits are the start minus the bet of 1 plus the four-of-a-kind pay.
    EXPECT_EQ(Module1::table().N_Credits, 10 - 1 + pay);
}

// With F_Retrigger set, the last extra card (4c) replaces the odd 9s instead of the first (2c).
// The 9s is recorded in BonusDraw_Card[3] and shown in slot 2.
TEST_F(BonusDrawTest, ARetriggerTakesTheExtraCardsFromTheOtherEnd)
{
    finalHand(cards("7s 7d 7c 7h 9s"), cards("2c 3c 4c"));
    Module1::table().F_Retrigger = true;
    Module1::Play_BonusDraw();
    EXPECT_EQ(hand(), fiveCards("7s 7d 7c 7h 4c"));
    EXPECT_EQ(Module1::table().BonusDraw_Card[3], cards("9s")[0]);
    EXPECT_TRUE(log.has("pips 4 " + std::to_string(cards("9s")[0]) + " slot 2"));
}

// Codes 53 to 56 are the deuces, so the hand holds three deuces with 7s and 9h, rank 7. The kicker
// draw and then the second draw each play Rescue. The final hand takes the fourth deuce and code
// 33, while code 31 ends up in BonusDraw_Card[3].
TEST_F(BonusDrawTest, FourDeucesAfterTheKickerDrawEarnASecondOne)
{
    setGame(13);  // Bonus Deuces Wild
    Module1::rules().F_KickerBonusDraw = true;
    finalHand({53, 54, 55, 7, 48}, {56, 31, 33});  // three deuces, 7s, 9h; then a deuce, 5c, 7c
    ASSERT_EQ(Module1::rules().HRank, 7);
    play::detail::bonusDrawTriggers(true);
    EXPECT_EQ(log.count("sound Rescue"), 2);
    EXPECT_TRUE(Module1::table().F_Retrigger);
    EXPECT_EQ(hand(), (std::array<int, 5>{53, 54, 55, 56, 33}));
    EXPECT_EQ(Module1::table().BonusDraw_Card[3], 31);
}

// With the notice on, the bonus draw uses exactly one scripted value and leaves the second. No
// flash is shown when no wild card comes next.
TEST_F(BonusDrawTest, TheNoticeDrawsOneNumberAndFlashesOnlyForAComingWildCard)
{
    Module_Animation::options().Notice = true;
    finalHand(cards("7s 7d 7c 2h 9s"), cards("2c 3c 4c"));
    randomNext(0.1);
    randomNext(0.99);  // not for the bonus draw
    Module1::Play_BonusDraw();
    EXPECT_EQ(log.count("Show_Msg 12"), 0);
    EXPECT_EQ(randomLeft(), 1u);

    // In game 8 code 53 is the joker, and it is the first extra card.
    setGame(8);  // one joker, and it comes next
    log.clear();
    platform.random.script.clear();
    finalHand(cards("7s 7d 7c 2h 9s"), {53, 4, 5});
    randomNext(0.1);
    Module1::Play_BonusDraw();
    EXPECT_EQ(log.count("Show_Msg 12"), 1);  // no wild card in the hand yet: one flash
}

// A joker code, the drawn value in [0, 1), and the factor and label that value must give.
struct MultiplierCase {
    int code;
    double r;
    int factor;
    int label;
};

class JokerMultiplierTest : public ::testing::TestWithParam<MultiplierCase> {};

TEST_P(JokerMultiplierTest, TheTableOfEachJoker)
{
    const MultiplierCase c = GetParam();
    const play::Multiplier m = play::jokerMultiplier(c.code, c.r);
    EXPECT_EQ(m.factor, c.factor);
    EXPECT_EQ(m.label, c.label);
}

// The cases sit on both sides of each step in the tables. For code 53, 0.649 still gives 2 and
// 0.65 gives 3. For code 54, 0.499 gives 1 and 0.55 gives 2. Each label rises by one with each
// step of its joker's table.
INSTANTIATE_TEST_SUITE_P(Draws, JokerMultiplierTest,
                         ::testing::Values(MultiplierCase{53, 0.0, 2, 1}, MultiplierCase{53, 0.649, 2, 1},
                                           MultiplierCase{53, 0.65, 3, 2}, MultiplierCase{53, 0.9, 4, 3},
                                           MultiplierCase{53, 0.95, 5, 4}, MultiplierCase{53, 0.99, 10, 5},
                                           MultiplierCase{53, 0.997, 20, 6}, MultiplierCase{53, 0.9995, 30, 7},
                                           MultiplierCase{53, 0.99999, 50, 8}, MultiplierCase{54, 0.499, 1, 0},
                                           MultiplierCase{54, 0.55, 2, 1}, MultiplierCase{54, 0.7, 3, 2},
                                           MultiplierCase{54, 0.95, 4, 3}, MultiplierCase{54, 0.99999, 5, 4}));

// Sweeps 100000 evenly spaced values: code 53 never gives less than 2, and code 54 never more than
// 5.
TEST(JokerMultiplierRange, OnlyTheFirstJokerGoesAboveFiveAndOnlyTheSecondStaysAtOne)
{
    for (int i = 0; i < 100000; ++i) {
        const double r = i / 100000.0;
        EXPECT_GE(play::jokerMultiplier(53, r).factor, 2);
        EXPECT_LE(play::jokerMultiplier(54, r).factor, 5);
    }
}

class MultiTimesTest : public PlayTest {};

// Code 53 sits at position 1, so the label shown is "times 1 s". Drawing x50 multiplies the win of
// 10 into 500. The label counts through steps 0 to 8, and the whole run takes 9 * 18 + 30 = 192
// ticks.
TEST_F(MultiTimesTest, TheLabelCountsUpAndTheWinIsMultiplied)
{
    setGame(41);
    for (int p = 0; p < 5; ++p)
        Module_Count::shared().D_Cards[p + 1] = std::array<int, 5>{2, 53, 20, 33, 9}[p];
    Module1::table().N_Win = 10;
    randomNext(0.99999);  // x50
    const auto start = platform.clock.now;
    Module1::Play_JokerMultiTimes();
    EXPECT_EQ(Module1::table().N_Win, 500);
    EXPECT_EQ(platform.clock.now - start, 9 * 18 + 30);
    for (int s = 0; s <= 8; ++s)
        EXPECT_TRUE(log.has("times 1 " + std::to_string(s)));
    EXPECT_TRUE(log.has("sound Switch"));

    // Without a win the label still counts; the pause after it is left out.
    Module1::table().N_Win = 0;
    // With no win, a factor of 2 takes 22 ticks in all.
    randomNext(0.1);  // x2: two steps of 10 and 12 ticks
    const auto start2 = platform.clock.now;
    Module1::Play_JokerMultiTimes();
    EXPECT_EQ(platform.clock.now - start2, 22);
}

// A dealt hand through Return_Action: the first call bets the last wager of 2 and deals, the
// second draws, and the third collects.
TEST_F(MultiTimesTest, AWholeHandOfMultiTimesDoubleJokers)
{
    setGame(42);
    Module1::table().N_Credits = 50;
    Module1::table().LastWager = 2;
    dealNext("W W Kd 5c 8h");
    ASSERT_TRUE(play::Return_Action());
    holdPositions({0, 1, 2});
    randomNext(0.9);  // the first joker: x4
    randomNext(0.2);  // the second: x1
    ASSERT_TRUE(play::Return_Action());
    // The plain win for a wager of 2 is twice the rank's pay. The jokers' factors of 4 and 1 make
    // it four times that.
    const int plain = 2 * static_cast<int>(Module1::rules().RHO[Module1::rules().InvRH[Module1::rules().HRank]]);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(Module1::table().N_Win, 4 * plain);
    EXPECT_EQ(Module1::table().S2_FREQ[static_cast<std::size_t>(Module1::rules().InvRH[Module1::rules().HRank])], 1.0);
    ASSERT_TRUE(play::Return_Action());
    EXPECT_EQ(Module1::table().N_Credits, 50 - 2 + 4 * plain);
}

// D_Cards holds code 54 at position 0 and code 53 at position 2. They are multiplied from the
// left, so 54 draws first (x2) and 53 second (x3), and 7 * 2 * 3 = 42. The label of position 0
// must appear in the log before that of position 2.
TEST_F(MultiTimesTest, EachJokerMultipliesInTurnFromTheLeft)
{
    setGame(42);
    for (int p = 0; p < 5; ++p)
        Module_Count::shared().D_Cards[p + 1] = std::array<int, 5>{54, 2, 53, 20, 33}[p];
    Module1::table().N_Win = 7;
    randomNext(0.55);  // the 54 on the left first: x2
    randomNext(0.7);   // then the 53: x3
    Module1::Play_JokerMultiTimes();
    EXPECT_EQ(Module1::table().N_Win, 42);
    EXPECT_LT(log.find("times 0 1"), log.find("times 2 2"));
}

}  // namespace
}  // namespace play_test
