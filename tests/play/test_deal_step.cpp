// The deal: hard-hand re-deals, the pat-hand signal, holds set before the
// cards are shown, and the reveal's notice and teasers.

#include "play_fixture.h"

#include "engine/engine.h"
#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/hold_toggles.h"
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
#include "rules/count_shared.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <random>

namespace play_test {
namespace {

class DealStepTest : public PlayTest {
protected:
    // Places a wager of one credit and deals.
    void deal()
    {
        // A failing ASSERT here returns only from this helper, so the calling test goes on and
        // reports its own expectations as well.
        ASSERT_TRUE(Module1::Ctrl_1Bet());
        ASSERT_TRUE(Module1::Ctrl_Deal());
        // Every deal in these tests must leave the table in the Dealt status, ready for holds and
        // the draw.
        ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    }

    // A Jacks or Better hand whose best hold beats the runner-up by 0.1 or
    // less, found with the engine itself.
    static std::array<int, 5> hardHand()
    {
        // A fixed seed makes the search visit the same shuffles on every run, so each call returns
        // the same hand.
        std::mt19937 rng(7);
        // Card codes run from 1 to 52, the same codes that text() turns back into rank and suit
        // letters.
        std::array<int, 52> deck{};
        for (int i = 0; i < 52; ++i)
            deck[i] = i + 1;
        while (true) {
            std::shuffle(deck.begin(), deck.end(), rng);
            // D_Cards is indexed from 1, so the five dealt positions are 1 to 5.
            for (int p = 0; p < 5; ++p)
                Module_Count::shared().D_Cards[p + 1] = deck[p];
            // The loop has no bound; it ends only when the engine analysed the hand and its two
            // best holds differ by 0.1 or less.
            play::analyseOnTable();
            if (play::tableEngine().C_Analysed
                && play::tableEngine().C_EV[play::tableEngine().maxEVstrategy]
                           - play::tableEngine().C_EV[play::tableEngine().max2EVstrategy]
                       <= 0.1)
                return {deck[0], deck[1], deck[2], deck[3], deck[4]};
        }
    }

    // Turns card codes into the text that dealNext reads: rank index (c - 1) % 13 and suit index
    // (c - 1) / 13, so code 1 gives "As", code 14 gives "Ad" and code 52 gives "Kh". Each card is
    // followed by a space.
    std::string text(const std::array<int, 5>& codes)
    {
        std::string t;
        for (int c : codes) {
            const int suit = (c - 1) / 13;
            t += "A23456789TJQK"[(c - 1) % 13];
            t += "sdch"[suit];
            t += ' ';
        }
        return t;
    }
};

TEST_F(DealStepTest, HardHandModeGivesUpAfterOneHundredDeals)
{
    Module1::settings().F_DealMode = true;
    // Queues 101 copies of the same royal flush so that the mode never finds a hard hand and must
    // stop on its own count.
    for (int i = 0; i < 101; ++i)
        dealNext("As Ks Qs Js Ts");
    deal();
    // This leftover count matches one unused queued hand, so after 100 deals the mode keeps the
    // last hand it dealt.
    EXPECT_EQ(randomLeft(), 13u);  // the 101st deal was never made
    EXPECT_EQ(hand(), fiveCards("As Ks Qs Js Ts"));
    // All the re-deals together count as a single game played.
    EXPECT_EQ(Module1::table().N_GamePlayed, 1);
}

TEST_F(DealStepTest, HardHandModeStopsAtTheFirstHardHand)
{
    // The hard hand is found before the mode is switched on, so the search's own analyses happen
    // outside the deal under test.
    const std::array<int, 5> hard = hardHand();
    Module1::settings().F_DealMode = true;
    dealNext("As Ks Qs Js Ts");
    // The easy hand before it is re-dealt, this hand stops the search, and the easy hand after it
    // stays queued.
    dealNext(text(hard));
    dealNext("As Ks Qs Js Ts");
    deal();
    EXPECT_EQ(hand(), hard);
    EXPECT_EQ(randomLeft(), 13u);
}

TEST_F(DealStepTest, HardHandModeDealsOnceInAGameTheEngineDoesNotAnalyse)
{
    // In this game the engine gives no analysis, so hard-hand mode cannot judge the hand and keeps
    // the first deal.
    setGame(11);  // two jokers
    Module1::settings().F_DealMode = true;
    dealNext("As Ks Qs Js Ts");
    dealNext("As Ks Qs Js Ts");
    deal();
    EXPECT_EQ(randomLeft(), 13u);
    EXPECT_FALSE(play::currentHandAnalysed());
}

struct PatCase {
    const char* dealt;
    const char* sound;  // nullptr: no signal
};

class PatHandTest : public DealStepTest, public ::testing::WithParamInterface<PatCase> {};

TEST_P(PatHandTest, ADealtHandThatPaysIsSignalled)
{
    const PatCase c = GetParam();
    // With the full house at exactly 8, the cases below show that pays of 8 or more give Syarapon
    // and pays of 6 or less give Pipipi.
    Module1::rules().RHO[Module1::rules().InvRH[6]] = 8.0;  // a full house pays exactly 8
    dealNext(c.dealt);
    deal();
    // A paying dealt hand sets the pat-hand flag and draws the win table, while a losing one does
    // neither.
    EXPECT_EQ(Module1::table().F_pathand, c.sound != nullptr);
    EXPECT_EQ(log.has("Draw_WinTable"), c.sound != nullptr);
    // Exactly one of the two sounds is played for a paying hand, and neither for a losing one.
    EXPECT_EQ(log.countPrefix("sound Syarapon") + log.countPrefix("sound Pipipi"), c.sound ? 1 : 0);
    if (c.sound)
        EXPECT_TRUE(log.has(std::string("sound ") + c.sound));
}

INSTANTIATE_TEST_SUITE_P(Hands, PatHandTest,
                         ::testing::Values(PatCase{"2h 5h 8h Jh Kh", "Pipipi"},    // flush, 6
                                           PatCase{"5c 6c 7c 8c 9c", "Syarapon"},  // straight flush, 50
                                           PatCase{"5c 5d 5h 8c 8s", "Syarapon"},  // full house, 8
                                           PatCase{"Jc Jd 2h 8c 9s", "Pipipi"},    // jacks, 1
                                           PatCase{"2c 7d 9h Jc Ks", nullptr}));

TEST_F(DealStepTest, HoldsSetBeforeAndDuringTheDealAreShownAtTheHandOver)
{
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    // A hold set after the bet but before the deal is recorded and sounded, but no HELD text is
    // drawn while the cards are still hidden.
    Module_DoubleDown::B_SelectToggle(2);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[2]);
    EXPECT_TRUE(log.has("sound Puwa2"));
    EXPECT_EQ(log.countPrefix("card2 text"), 0);

    bool toggled = false;
    // The hook runs while the deal pumps events; the flag makes it toggle card 4 only once, in the
    // middle of the deal.
    pump.hook = [&] {
        if (!toggled) {
            toggled = true;
            Module_DoubleDown::B_SelectToggle(4);
        }
    };
    ASSERT_TRUE(Module1::Ctrl_Deal());
    // Clearing the hook keeps later pumping from toggling anything.
    pump.hook = nullptr;
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[2]);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[4]);
    // Both holds are drawn exactly once, when the hand is shown, whichever moment they were set.
    EXPECT_EQ(log.count("card2 text \"HELD\" 30,179 wrap 120"), 1);
    EXPECT_EQ(log.count("card4 text \"HELD\" 30,179 wrap 120"), 1);
}

struct NoticeCase {
    const char* dealt;
    // r is the random draw that decides whether the notice is shown, and flashes is the expected
    // count of Show_Msg 6.
    double r;
    int flashes;
};

class WildCardNoticeTest : public DealStepTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(WildCardNoticeTest, FlashesOnceMoreThanTheWildCardsDealt)
{
    const NoticeCase c = GetParam();
    setGame(8);  // Joker Wild
    Module_Animation::options().Notice = true;
    dealNext(c.dealt);
    // The cases place the threshold between 0.19 and 0.2: at 0.19 one dealt joker gives two
    // flashes, and at 0.2 there are none. The draw is consumed either way.
    randomNext(c.r);
    deal();
    EXPECT_EQ(log.count("Show_Msg 6"), c.flashes);
    EXPECT_EQ(randomLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Chances, WildCardNoticeTest,
                         ::testing::Values(NoticeCase{"W 2s 5d 9c Kh", 0.19, 2}, NoticeCase{"W 2s 5d 9c Kh", 0.2, 0}));

TEST_F(DealStepTest, ATeasedFourthCardMakesTheFifthSpin)
{
    // Teasers need both Animation and Notice to be on.
    Module_Animation::options().Animation = true;
    Module_Animation::options().Notice = true;
    // With three sevens, a draw of 0.5 spins the fourth card (index 3), and that spin makes the
    // fifth (index 4) spin as well, with no face-down pause.
    dealNext("7s 7d 7c 2h 9s");
    randomNext(0.5);   // the fourth card's spin
    randomNext(0.99);  // left for later: no other teaser draws
    deal();
    EXPECT_EQ(log.count("spin 3"), 1);
    EXPECT_EQ(log.count("spin 4"), 1);
    EXPECT_FALSE(log.has("Show_Cardi 3 0"));
    EXPECT_EQ(randomLeft(), 1u);
}

TEST_F(DealStepTest, APausedFourthCardPausesTheFifthToo)
{
    Module_Animation::options().Animation = true;
    Module_Animation::options().Notice = true;
    // Four of a kind takes a second draw for the face-down pause, which reaches the fifth card too
    // and doubles each spin.
    dealNext("7s 7d 7c 7h 9s");
    randomNext(0.5);  // spin
    randomNext(0.5);  // four of a kind: the face-down pause
    randomNext(0.99);
    deal();
    EXPECT_EQ(log.count("Show_Cardi 3 0"), 1);
    EXPECT_EQ(log.count("Show_Cardi 4 0"), 1);
    EXPECT_EQ(log.count("spin 3"), 2);
    EXPECT_EQ(log.count("spin 4"), 2);
    EXPECT_EQ(randomLeft(), 1u);
}

TEST_F(DealStepTest, WithoutAnimationThereIsNoTeaserAndNoTurn)
{
    // With Animation off, the queued draw is never used, so nothing spins or turns.
    Module_Animation::options().Notice = true;
    dealNext("7s 7d 7c 7h 9s");
    randomNext(0.5);
    deal();
    EXPECT_EQ(log.countPrefix("spin"), 0);
    EXPECT_EQ(log.countPrefix("open"), 0);
    EXPECT_EQ(randomLeft(), 1u);
}

TEST_F(DealStepTest, AChangedHandIsAnalysedOnlyWhereTheEngineCan)
{
    dealNext("2c 7d 9h Jc Ks");
    deal();
    // The hand is changed after the deal without a new deal, the way an editor of the dealt cards
    // would do it.
    const std::array<int, 5> palette = fiveCards("As Ks Qs Js Ts");
    for (int p = 0; p < 5; ++p)
        Module_Count::shared().D_Cards[p + 1] = palette[p];
    play::analyseCurrentHand();
    EXPECT_TRUE(play::currentHandAnalysed());
    EXPECT_EQ(Module1::rules().HRank, 10);
    EXPECT_EQ(play::tableEngine().maxEVstrategy, 31);

    // After the game switch the same cards no longer count as analysed, since the engine cannot
    // handle this game.
    setGame(11);  // two jokers: the engine's last results are not this hand's
    play::analyseCurrentHand();
    EXPECT_FALSE(play::currentHandAnalysed());
}

// The rules only record the model and pays a game asks for; the table's
// engine takes them before the next analysis, so a game switch and edited
// pays reach it without a call of their own.
TEST_F(DealStepTest, TheTablesEngineFollowsTheGameAndItsPays)
{
    const std::array<int, 5> quads = fiveCards("9s 9d 9c 9h 2s");
    // A failing ASSERT inside the lambda returns only from the lambda.
    auto analyse = [&](const std::array<int, 5>& cards) {
        for (int p = 0; p < 5; ++p)
            Module_Count::shared().D_Cards[p + 1] = cards[p];
        play::analyseCurrentHand();
        ASSERT_TRUE(play::currentHandAnalysed());
    };
    // The reference is held across game switches, so each check reads the engine as the last
    // analysis left it.
    const Module_Count::Engine& e = play::tableEngine();

    setGame(4);  // Double Double Bonus: model 4
    analyse(quads);
    EXPECT_EQ(e.C_InstalledModel, 4);
    EXPECT_EQ(e.C_RHO, Module_Count::shared().C_RHO);
    EXPECT_DOUBLE_EQ(e.C_EV[26], 50.0);  // the four nines kept, the deuce drawn again

    // Four 5s to 10s (row 7) pay 50; a pay editor makes them pay 100.
    Module1::rules().RHO[7] = 100.0;
    // Set_C_RHO copies the edited pays into the shared C_RHO, which the next analysis hands to the
    // table's engine.
    Module1::Set_C_RHO();
    analyse(quads);
    // Doubling the pay for four nines doubles this hold's value, from 50 to 100.
    EXPECT_DOUBLE_EQ(e.C_EV[26], 100.0);

    setGame(14);  // Aces and Eights: model 51 with its qualified ranks
    analyse(quads);
    EXPECT_EQ(e.C_InstalledModel, 51);
    // Game 14 needs its qualified quads as well as its model, and the engine copies them from the
    // shared state.
    EXPECT_EQ(e.qualifiedquads, Module_Count::shared().qualifiedquads);
}

TEST_F(DealStepTest, CommandSkipsThePerCardWaitsOnly)
{
    Module1::settings().P_DealSpeed = 3;
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    const auto start = platform.clock.now;
    ASSERT_TRUE(Module1::Ctrl_Deal());
    const auto normal = platform.clock.now - start;

    // Setting the status back to Ready by hand starts a second game without finishing the first.
    Module1::table().GameStatus = Module1::game_status::Ready;
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    platform.keys.commandHeld = true;
    const auto start2 = platform.clock.now;
    ASSERT_TRUE(Module1::Ctrl_Deal());
    const auto quick = platform.clock.now - start2;
    // Holding Command saves 3 * speed + 3 clock units on each of the five cards, here 5 * 12 = 60,
    // and no other wait changes.
    EXPECT_EQ(normal - quick, 5 * (3 * 3 + 3));
}

}  // namespace
}  // namespace play_test
